#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# notices_test.sh NOTICES MAP BUILD: every library that the linker's map MAP shows linked into
# ohmrix.exe from outside the build folder BUILD has its entry in the third-party notices
# NOTICES ("Enthalten in:" names it), and every entry carries a licence and its text. The
# notices are UTF-8 with a byte-order mark and CRLF line ends, as Notepad reads them.
set -euo pipefail
notices="$1" map="$2" build="$(realpath "$3")"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

[[ -s "$notices" ]] || { echo "FAIL: no notices at $notices"; exit 1; }
text="$(mktemp)"
trap 'rm -f "$text"' EXIT
# Without the mark and the carriage returns, for reading.
tail -c +4 "$notices" | tr -d '\r' >"$text"
[[ "$(head -c 3 "$notices" | od -An -tx1 | tr -d ' ')" == efbbbf ]] ||
    fail "the notices do not begin with UTF-8's byte-order mark"
[[ "$(tr -cd '\n' <"$notices" | wc -c)" == "$(tr -cd '\r' <"$notices" | wc -c)" ]] ||
    fail "the notices have lines without CRLF"

# What the map says was linked: archives that gave members, and objects loaded.
linked="$( {
    sed -n 's/^\([^ (]*\.a\)(.*/\1/p' "$map"
    sed -n 's/^LOAD \([^ ]*\.o\(bj\)\?\)$/\1/p' "$map"
} | while read -r path; do realpath "$path"; done | sort -u)"
[[ -n "$linked" ]] || fail "the map names no linked library"
count=0
while read -r path; do
    [[ "$path" == "$build"/* ]] && continue
    count=$((count + 1))
    name="$(basename "$path")"
    grep -q "^Enthalten in: .*\b${name//./\\.}\b" "$text" ||
        fail "$name (from $path) is linked but has no entry in the notices"
done <<<"$linked"
echo "libraries and objects linked from outside the build: $count"
for wanted in libQt6Core.a libQt6Gui.a libQt6Widgets.a libQt6BundledFreetype.a \
    libQt6BundledHarfbuzz.a libQt6BundledLibpng.a libQt6BundledPcre2.a libQt6BundledZLIB.a \
    libstdc++.a libgcc.a libmingwex.a; do
    grep -q "^Enthalten in: .*\b${wanted//./\\.}\b" "$text" || fail "no entry names $wanted"
done

# Every entry: a title, what holds it, a licence, and a text of some length.
rule="$(printf -- '─%.0s' {1..78})"
awk -v RS="$rule"$'\n' 'NR > 1 {
        n = split($0, line, "\n")
        if (line[2] !~ /^Enthalten in: ./ || line[3] !~ /^Lizenz: ./ || length($0) < 300)
            { print "FAIL: entry \"" line[1] "\" lacks what holds it, its licence or its text"; bad++ }
        entries++
    }
    END { print entries " entries"; exit bad > 0 }' "$text" || failures=$((failures + 1))
grep -q "^Enthalten in: .*\blib\(win\)\?pthread\.a\b" "$text" || fail "no entry names winpthreads"
grep -q "^Efficient Binary-Decimal and Decimal-Binary Conversion Routines" "$text" ||
    fail "no entry of double-conversion, which Qt Core carries"

((failures == 0)) && echo "ok: every linked library has its notice"
((failures == 0))

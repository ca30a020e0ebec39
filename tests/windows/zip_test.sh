#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# zip_test.sh ZIP EXE LICENSE DATE NOTICES: the Windows zip holds exactly the program, the
# licence, the third-party notices and the read-me, in that order, the first three as built and
# the read-me as every Notepad reads it (UTF-8 with a byte-order mark, CRLF); each member with
# its permissions, the time SOURCE_DATE_EPOCH gives (else midnight UTC of DATE), and no extra
# field that would carry the builder's user, group or another time.
set -euo pipefail
zip="$1" exe="$2" license="$3" date="$4" notices="$5"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

names="$(zipinfo -1 "$zip" | tr '\n' ' ')"
[[ "$names" == "ohmrix.exe LICENSE.txt LIZENZEN-DRITTER.txt LIESMICH.txt " ]] ||
    fail "members are '$names'"
unzip -p "$zip" ohmrix.exe | cmp -s - "$exe" || fail "ohmrix.exe is not the program built"
unzip -p "$zip" LICENSE.txt | cmp -s - "$license" || fail "LICENSE.txt is not the licence"
unzip -p "$zip" LIZENZEN-DRITTER.txt | cmp -s - "$notices" ||
    fail "LIZENZEN-DRITTER.txt is not the notices built"
readme="$(mktemp)"
trap 'rm -f "$readme"' EXIT
unzip -p "$zip" LIESMICH.txt >"$readme"
[[ "$(head -c 3 "$readme" | od -An -tx1 | tr -d ' ')" == efbbbf ]] ||
    fail "LIESMICH.txt does not begin with UTF-8's byte-order mark"
lf_only="$(grep -c $'[^\r]$\|^$' "$readme" || true)"
((lf_only == 0)) || fail "LIESMICH.txt has $lf_only line(s) without CRLF"
iconv -f UTF-8 -t UTF-8 "$readme" >/dev/null || fail "LIESMICH.txt is not UTF-8"
for name in LICENSE.txt LIZENZEN-DRITTER.txt; do
    grep -q "$name" "$readme" || fail "LIESMICH.txt does not name $name"
done

if [[ -n "${SOURCE_DATE_EPOCH:-}" ]]; then
    expected="$(TZ=UTC date -d "@$SOURCE_DATE_EPOCH" '+%Y%m%d.%H%M%S')"
else
    expected="$(date -d "$date" '+%Y%m%d').000000"
fi
# zipinfo -T: "-rwxr-xr-x  3.0 unx 20545536 bx defN 20261216.000000 ohmrix.exe"
while read -r mode _ _ _ _ _ time name; do
    case "$name" in
        ohmrix.exe) want="-rwxr-xr-x" ;;
        *) want="-rw-r--r--" ;;
    esac
    [[ "$mode" == "$want" ]] || fail "$name has mode $mode, not $want"
    # A DOS time has two-second steps.
    [[ "${time:0:13}" == "${expected:0:13}" ]] || fail "$name has time $time, not $expected"
done < <(TZ=UTC zipinfo -T "$zip" | grep -E '^[-d]r')

extra="$(zipinfo -v "$zip" | grep -c 'length of extra field: *[1-9]' || true)"
((extra == 0)) || fail "$extra member(s) carry extra fields (owner, group or times of the builder)"

((failures == 0)) && echo "ok: $names"
((failures == 0))

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# changelog_version_test.sh SOURCE OUT VERSION: the build's check that the newest entry of
# debian/changelog names the project's version, on small changelogs: only an entry naming
# exactly that version passes; any other refuses with a message that names both.
set -euo pipefail
source_dir="$1"
out="$2"
project_version="$3"  # the project's, as CMake has it
rm -rf "$out"
mkdir -p "$out"
failures=0

entry() {  # entry VERSION: one changelog entry
    printf 'ohmrix (%s) unstable; urgency=medium\n\n  * Changes.\n\n -- A <a@example.org>  Wed, 16 Dec 2026 00:00:00 +0000\n\n' "$1"
}

# case NAME VERSION EXPECTED(pass|refuse) CHANGELOG-TEXT
check() {
    local name="$1" version="$2" expected="$3" text="$4"
    local file="$out/$name.changelog"
    if [[ "$text" != "<missing>" ]]; then printf '%s' "$text" >"$file"; fi
    local status=0
    cmake -DCHANGELOG="$file" -DVERSION="$version" \
        -P "$source_dir/cmake/changelog_version.cmake" >"$out/$name.log" 2>&1 || status=$?
    if [[ $expected == pass && $status -ne 0 ]]; then
        echo "FAIL: $name: refused"; cat "$out/$name.log"; failures=$((failures + 1))
    elif [[ $expected == refuse && $status -eq 0 ]]; then
        echo "FAIL: $name: passed"; failures=$((failures + 1))
    elif [[ $expected == refuse ]] && ! grep -q "$version" "$out/$name.log"; then
        echo "FAIL: $name: the message does not name $version"; cat "$out/$name.log"
        failures=$((failures + 1))
    else
        echo "ok: $name"
    fi
}

check same-version 0.1.0 pass "$(entry 0.1.0)"
check after-blank-lines 0.1.0 pass "$(printf '\n\n')$(entry 0.1.0)"
check newer-changelog 0.1.0 refuse "$(entry 0.2.0)$(entry 0.1.0)"
check older-changelog 0.2.0 refuse "$(entry 0.1.0)"
check only-an-older-entry-names-it 0.1.0 refuse "$(entry 0.1.1)$(entry 0.1.0)"
check debian-revision 0.1.0 refuse "$(entry 0.1.0-1)"
check shorter-version 0.1 refuse "$(entry 0.1.0)"
check not-a-changelog 0.1.0 refuse "Ohmrix 0.1.0"
check missing 0.1.0 refuse "<missing>"
# The project's own changelog names the project's version.
check project "$project_version" pass "$(cat "$source_dir/debian/changelog")"

((failures == 0))

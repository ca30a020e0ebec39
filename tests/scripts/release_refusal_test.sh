#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# release_refusal_test.sh SOURCE OUT: ./scripts/release refuses, before it installs or builds
# anything and with a message that says why, to release what no commit holds: a tree with a
# changed or a new file, a commit whose debian/changelog names another version than the
# project, a commit that does not exist. Each case runs in a clone of SOURCE's commit.
set -euo pipefail
source_dir="$1"
out="$2"
rm -rf "$out"
mkdir -p "$out"
failures=0

# refused NAME EXPECTED-MESSAGE [ARGS...]: runs the release in $out/NAME and wants exit 1, the
# message, and no dist/.
refused() {
    local name="$1" message="$2"; shift 2
    local status=0
    (cd "$out/$name" && timeout 60 ./scripts/release "$@") >"$out/$name.log" 2>&1 || status=$?
    if [[ $status -ne 1 ]]; then
        echo "FAIL: $name: exit status $status, not 1"; cat "$out/$name.log"
        failures=$((failures + 1))
    elif ! grep -q -- "$message" "$out/$name.log"; then
        echo "FAIL: $name: no '$message' in:"; cat "$out/$name.log"
        failures=$((failures + 1))
    elif [[ -e "$out/$name/dist" || -e "$out/$name/build-release" ]]; then
        echo "FAIL: $name: it wrote dist/ or build-release/"
        failures=$((failures + 1))
    else
        echo "ok: $name"
    fi
}

# The tree as it is, committed or not, so that the clones hold the scripts under test.
commit="$("$source_dir/scripts/lib/tree-commit" "$source_dir")"
clone() {
    git clone -q --no-checkout "$source_dir" "$out/$1"
    git -C "$out/$1" fetch -q "$source_dir" "$commit"
    git -C "$out/$1" checkout -q --detach FETCH_HEAD
    git -C "$out/$1" -c user.name=Test -c user.email=test@example.org commit -q --allow-empty -m base
}

clone changed-file
echo "// changed" >>"$out/changed-file/core/number_text.cpp"
refused changed-file "changes that are not committed"

clone new-file
echo "new" >"$out/new-file/NOTES"
refused new-file "?? NOTES"

clone other-changelog-version
sed -i '1s/(\([^)]*\))/(9.9.9)/' "$out/other-changelog-version/debian/changelog"
git -C "$out/other-changelog-version" -c user.name=Test -c user.email=test@example.org \
    commit -q -am "changelog for 9.9.9"
refused other-changelog-version "does not name version"

clone no-such-commit
refused no-such-commit "no commit" --commit 0123456789abcdef0123456789abcdef01234567

((failures == 0))

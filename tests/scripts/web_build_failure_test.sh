#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# web_build_failure_test.sh SOURCE OUT: a failed step of a build is a failure of the build, also
# where the caller runs it with set -e off (as the condition of an "if"): the configure rule
# returns a failed CMake run without writing its settings down, and the web build stops at its
# first failed step and says so, where the steps after it would succeed on what an older build
# left behind. CMake and the package installer are stand-ins that write down what they were
# asked to do.
set -euo pipefail
source "$1/scripts/lib/setup.sh"
source "$1/scripts/lib/web-setup.sh"
out="$2"
rm -rf "$out"
mkdir -p "$out"
steps="$out/steps"
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

ohmrix_need_packages() { :; }
cmake() {
    echo "cmake $*" >>"$steps"
    return 3
}
if ohmrix_configure "$out/folder" -DX=1; then
    fail "a failed configure succeeds"
fi
if [[ -e "$out/folder/ohmrix-configure.args" ]]; then
    fail "a failed configure writes its settings down as if it had succeeded"
fi

ohmrix_configure() { echo "configure $*" >>"$steps"; }
cmake() {
    echo "cmake $*" >>"$steps"
    # The build of the programs that run while building fails.
    [[ "$*" != *"--target ohmrix_generate_bitmaps"* ]]
}
status=0
ohmrix_web_build "$out/web" 2>"$out/stderr" || status=$?
if ((status != 1)); then
    fail "a failed step ends the web build with $status, not 1"
fi
if grep -q "ohmrix_site" "$steps"; then
    fail "the web build went on after a failed step: $(cat "$steps")"
fi
if ! grep -q "Building the web page failed" "$out/stderr"; then
    fail "the failure is not reported: $(cat "$out/stderr")"
fi

((failures == 0)) || exit 1
echo "a failed configure and a failed step of the web build are failures"

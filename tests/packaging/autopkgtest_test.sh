#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# autopkgtest_test.sh SOURCE_DIR DEB_WORK OUT: runs the package's autopkgtest (debian/tests) the
# way Debian's CI runs it: autopkgtest with the source and the .deb that packaging.deb built
# into DEB_WORK (its .changes names both), in a fresh Debian 12 testbed (autopkgtest-virt-
# unshare from a tarball made once per machine), brought up to date first (-U). The testbed
# has nothing but what debian/control and debian/tests/control declare, so a dependency that
# either leaves out fails here.
set -euo pipefail

source_dir="$1"
deb_work="$2"
out="$3"
source "$source_dir/scripts/lib/setup.sh"
source "$source_dir/scripts/lib/autopkgtest-setup.sh"

arch="$(dpkg --print-architecture)"
changes="$(find "$deb_work" -maxdepth 1 -name "ohmrix_*_$arch.changes" | head -n 1)"
if [[ -z $changes ]]; then
    echo "FAIL: no .changes in $deb_work: packaging.deb builds the package first" >&2
    exit 1
fi
# The testbed's users are mapped onto subordinate ids of this user.
if [[ $(id -u) -eq 0 ]]; then
    ohmrix_need_subids
elif ! grep -qs "^$(id -un):" /etc/subuid || ! grep -qs "^$(id -un):" /etc/subgid; then
    echo "FAIL: $(id -un) has no subordinate ids in /etc/subuid and /etc/subgid;" \
        "./scripts/test gives them" >&2
    exit 1
fi
# The testbed mounts a /proc of its own in a new user namespace and binds the machine's
# /dev/console into itself. A sandbox that covers parts of its /proc read-only (bubblewrap does)
# or has no console cannot hold such a testbed; there the test says why and is skipped.
if ! unshare --map-root-user --user --mount --pid --fork --mount-proc true 2>/dev/null; then
    echo "SKIP: this machine cannot give a testbed a /proc of its own in a user namespace" \
        "(a sandbox that covers parts of /proc read-only)"
    exit 77
fi
if [[ ! -e /dev/console ]]; then
    echo "SKIP: this machine has no /dev/console, which the testbed binds into itself"
    exit 77
fi
tarball="$(ohmrix_debian_testbed)"
# The testbed binds the machine's /dev/console into itself. A container's /dev may have none
# (it has no console); an empty file stands in there, which nothing in the testbed writes to.
if [[ ! -e /dev/console && -w /dev ]]; then
    touch /dev/console
fi

rm -rf "$out"
mkdir -p "$out"
start=$SECONDS
status=0
autopkgtest --apt-upgrade --output-dir "$out/output" --summary "$out/summary" \
    "$changes" -- unshare --release bookworm --arch "$arch" --tarball "$tarball" \
    >"$out/autopkgtest.log" 2>&1 || status=$?
echo "autopkgtest took $((SECONDS - start)) s, status $status"
echo "summary:"
sed 's/^/  /' "$out/summary" 2>/dev/null || true
if ((status != 0)); then
    # 2: a test was skipped, 4: one failed, 8: none ran, 12: the package could not be
    # installed, 16: the testbed failed.
    tail -n 80 "$out/autopkgtest.log" >&2
    echo "FAIL: autopkgtest exited with $status; the whole log is $out/autopkgtest.log" >&2
    exit 1
fi
# Every test ran and passed, none was skipped or left out.
for test in $(sed -n 's/^Tests: *//p' "$source_dir/debian/tests/control"); do
    grep -qE "^$test +PASS" "$out/summary" || { echo "FAIL: $test did not pass" >&2; exit 1; }
done
echo "the autopkgtest passes in a fresh Debian 12 testbed"

# SPDX-License-Identifier: GPL-3.0-or-later
# The testbed that Debian's CI runs a package's autopkgtest in, here: autopkgtest-virt-unshare
# from a Debian 12 tarball, made once per machine by mmdebstrap and kept in the same cache as
# the static Qt for Windows. Sourced after setup.sh, not run.

# ohmrix_need_subids: the unshare testbed maps its users onto subordinate ids of the user who
# starts it; a fresh Debian 12 gives root none. Adds a range of 65536 for this user to
# /etc/subuid and /etc/subgid where the user has none, after the highest range already given.
ohmrix_need_subids() {
    local user sudo="" file start
    user="$(id -un)"
    if [[ $(id -u) -ne 0 ]]; then sudo="sudo"; fi
    for file in /etc/subuid /etc/subgid; do
        if grep -qs "^$user:" "$file"; then
            continue
        fi
        start="$(awk -F: 'BEGIN { end = 100000 } $2 + $3 > end { end = $2 + $3 } END { print end }' \
            "$file" 2>/dev/null || echo 100000)"
        echo "Giving $user the subordinate ids $start to $((start + 65535)) in $file"
        echo "$user:$start:65536" | $sudo tee -a "$file" >/dev/null
    done
}

# ohmrix_debian_testbed: prints the path of the Debian 12 tarball for autopkgtest-virt-unshare,
# made first if the cache has none: the apt variant (essential packages and apt), with
# bookworm's updates and security archives. Whoever tests with it brings its packages up to
# date (autopkgtest -U), so an older tarball serves as well as a new one.
ohmrix_debian_testbed() {
    local tarball="$OHMRIX_CACHE/debian-bookworm-$(dpkg --print-architecture).tar"
    mkdir -p "$OHMRIX_CACHE"
    (
        flock 9
        if [[ ! -s "$tarball" ]]; then
            local start=$SECONDS
            echo "Making the Debian 12 testbed $tarball (once per machine)" >&2
            # mmdebstrap writes the format that the name's ending says.
            local partial="${tarball%.tar}.partial.tar"
            rm -rf "$partial"
            # In a user namespace, as the testbed itself runs: that works where root may not
            # mount (in a container), and for a user who is not root.
            mmdebstrap --quiet --mode=unshare --variant=apt bookworm "$partial" >&2 || exit 1
            mv "$partial" "$tarball"
            echo "mmdebstrap took $((SECONDS - start)) s" >&2
        fi
    ) 9>"$OHMRIX_CACHE/testbed.lock" || return 1
    echo "$tarball"
}

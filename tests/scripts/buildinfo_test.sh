#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# buildinfo_test.sh SOURCE OUT: the build information of a release, made here by
# scripts/lib/release-buildinfo for a small stand-in of the static Qt, lists every package the
# release needs and everything they depend on in the version dpkg has installed, and
# scripts/check-buildinfo finds it the same as this machine; then each kind of difference a
# rebuilder can meet, made in a copy, must be named and fail the check.
set -euo pipefail
source_dir="$1"
out="$2"
rm -rf "$out"
mkdir -p "$out"
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

source "$source_dir/scripts/lib/setup.sh"
source "$source_dir/scripts/lib/windows-setup.sh"
roots=(g++-mingw-w64-x86-64-posix nsis zip xz-utils git dpkg-dev)

# A static Qt of two libraries, which only their checksums matter for.
export OHMRIX_CACHE="$out/cache"
qt="$OHMRIX_CACHE/qt-6.4.2-win64-static-0123456789ab"
mkdir -p "$qt/lib" "$qt/plugins/platforms"
echo core >"$qt/lib/libQt6Core.a"
echo windows >"$qt/plugins/platforms/libqwindows.a"
touch "$qt/.complete"

release="$out/release"
mkdir -p "$release"
SOURCE_DATE_EPOCH=1797430454 "$source_dir/scripts/lib/release-buildinfo" 0.1.0 \
    c87f9fff27efa90dc2f6be11ef0ace34c918e12c "$qt" "${roots[@]}" >"$release/ohmrix-0.1.0.buildinfo"
(cd "$release" && echo "0000  ohmrix-0.1.0.tar.xz" >SHA256SUMS &&
    sha256sum ohmrix-0.1.0.buildinfo >>SHA256SUMS)
info="$release/ohmrix-0.1.0.buildinfo"

for line in "Commit: c87f9fff27efa90dc2f6be11ef0ace34c918e12c" "Source-Date-Epoch: 1797430454" \
    "Version: 0.1.0" "Windows-Qt: qt-6.4.2-win64-static-0123456789ab" \
    " $(sha256sum "$qt/lib/libQt6Core.a" | cut -d' ' -f1)  lib/libQt6Core.a" \
    " $(sha256sum "$qt/plugins/platforms/libqwindows.a" | cut -d' ' -f1)  plugins/platforms/libqwindows.a"; do
    grep -qxF -- "$line" "$info" || fail "the build information has no line '$line'"
done

# Each listed package against dpkg: installed, in that version, and every installed package
# it depends on (any alternative) listed too.
listed="$(sed -n '/^Installed-Build-Depends:/,/^[^ ]/s/^ \([^ ]*\) (= \(.*\)),\?$/\1 \2/p' "$info")"
while read -r problem; do
    fail "$problem"
done < <(
    { dpkg-query -W -f='installed\t${Package}\t${db:Status-Abbrev}\t${Version}\t${Pre-Depends}, ${Depends}\n'
      sed 's/ /\t/; s/^/listed\t/' <<<"$listed"; } |
    awk -F'\t' '
        $1 == "installed" && $3 == "ii " { version[$2] = $4; depends[$2] = $5; next }
        $1 == "listed" { listed[$2] = $3 }
        END {
            for (pkg in listed) {
                if (version[pkg] != listed[pkg]) {
                    print pkg " is listed as " listed[pkg] ", dpkg has \x27" version[pkg] "\x27"
                }
                count = split(depends[pkg], dep, /[,|]/)
                for (i = 1; i <= count; i++) {
                    name = dep[i]; sub(/^ +/, "", name); sub(/[ (:].*$/, "", name)
                    if ((name in version) && !(name in listed)) {
                        print pkg " depends on " name ", which is installed but not listed"
                    }
                }
            }
        }'
)
# The packages asked for, build-essential, essential ones (which nothing else asks for), and
# what each of them needs, directly and further down.
for pkg in "${roots[@]}" build-essential coreutils bash gcc-mingw-w64-x86-64-posix-runtime \
    mingw-w64-x86-64-dev binutils-mingw-w64-x86-64 libc6 libstdc++6 nsis-common perl-base; do
    grep -q "^$pkg " <<<"$listed" || fail "$pkg is not listed"
done

if "$source_dir/scripts/check-buildinfo" "$release" >"$out/same.log" 2>&1; then
    echo "ok: the release's build information matches this machine"
else
    fail "check-buildinfo finds differences on the machine that wrote it:"
    cat "$out/same.log"
fi

# differs NAME EXPECTED-MESSAGE EDIT [SUMS]: EDIT, a shell command run in a copy of the release
# folder (INFO the build information in it, QT the Qt folder in a copy of the cache), must make
# check-buildinfo fail with the message. SHA256SUMS then lists the edited file, as a release of
# it would, unless SUMS is "as edited".
differs() {
    local name="$1" message="$2" edit="$3" sums="${4:-}"
    local case_dir="$out/$name"
    mkdir -p "$case_dir"
    cp -r "$release" "$case_dir/release"
    cp -r "$OHMRIX_CACHE" "$case_dir/cache"
    (cd "$case_dir/release" && INFO=ohmrix-0.1.0.buildinfo QT="$case_dir/cache/${qt##*/}" &&
        eval "$edit")
    if [[ "$sums" != "as edited" ]]; then relist "$case_dir/release"; fi
    local status=0
    OHMRIX_CACHE="$case_dir/cache" "$source_dir/scripts/check-buildinfo" "$case_dir/release" \
        >"$case_dir.log" 2>&1 || status=$?
    if [[ $status -ne 1 ]]; then
        fail "$name: exit status $status, not 1"; cat "$case_dir.log"
    elif ! grep -qF -- "$message" "$case_dir.log"; then
        fail "$name: no '$message' in:"; cat "$case_dir.log"
    else
        echo "ok: $name"
    fi
}
# relist DIR: DIR/SHA256SUMS with the checksum of DIR's build information as it is now.
relist() {
    (cd "$1" && sed -i '/ohmrix-0.1.0.buildinfo$/d' SHA256SUMS &&
        sha256sum ohmrix-0.1.0.buildinfo >>SHA256SUMS)
}
make_version="$(dpkg-query -W -f='${Version}' make)"

differs other-version "package make: the release had 0.1-1, here $make_version" \
    'sed -i "s/^ make (= .*)/ make (= 0.1-1)/" "$INFO"'
differs not-installed "package ohmrix-nothing: the release had 1.0, here it is not installed" \
    'sed -i "s/^Installed-Build-Depends:\$/&\n ohmrix-nothing (= 1.0),/" "$INFO"'
differs unreadable-line "unreadable line in Installed-Build-Depends: make $make_version" \
    'sed -i "s/^ make (= \(.*\))/ make \1/" "$INFO"'
differs no-packages "lists no packages" \
    'sed -i "/^ .* (= .*)/d" "$INFO"'
differs not-in-sums "ohmrix-0.1.0.buildinfo is not listed in" \
    'sed -i "/ohmrix-0.1.0.buildinfo\$/d" SHA256SUMS' "as edited"
differs changed-after-sums "does not have the checksum that SHA256SUMS lists" \
    'echo "Comment: added" >>"$INFO"' "as edited"
differs other-qt-library "static Qt: lib/libQt6Core.a is not the same as the release's" \
    'echo changed >>"$QT/lib/libQt6Core.a"'
differs missing-qt-library "static Qt: plugins/platforms/libqwindows.a is missing" \
    'rm "$QT/plugins/platforms/libqwindows.a"'
differs unlisted-qt-library "lib/libQt6Extra.a is not listed" \
    'echo extra >"$QT/lib/libQt6Extra.a"'
differs no-qt "names no static Qt for Windows" \
    'sed -i "/^Windows-Qt:/d" "$INFO"'
differs qt-as-path "names no static Qt for Windows" \
    'sed -i "s|^Windows-Qt: |&/elsewhere/|" "$INFO"'

# A Qt this machine has not built yet is not a difference: the release builds it.
if OHMRIX_CACHE="$out/no-qt-yet" "$source_dir/scripts/check-buildinfo" "$release" \
    >"$out/no-qt-yet.log" 2>&1 &&
    grep -q "Static Qt: not checked" "$out/no-qt-yet.log"; then
    echo "ok: no-qt-yet"
else
    fail "no-qt-yet: a Qt not built yet should be named, not fail:"; cat "$out/no-qt-yet.log"
fi

((failures == 0))

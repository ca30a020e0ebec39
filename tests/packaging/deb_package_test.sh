#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# deb_package_test.sh SOURCE_DIR WORK_DIR APP_ID VERSION: builds the Debian package the way
# Debian does (dpkg-buildpackage with debian/, Debian's build and hardening flags) from a copy
# of the tracked tree in WORK_DIR, so that nothing from the tree's own build is reused and
# nothing lands beside the tree. Then it runs lintian, unpacks the package and checks what a
# desktop and a software centre read, the hardening of the program and the dependencies.
set -euo pipefail

source_dir="$1"
work="$2"
app_id="$3"
version="$4"

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# dpkg-buildpackage writes its results into the parent of the tree it builds.
rm -rf "$work"
mkdir -p "$work/ohmrix"
if ! git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "FAIL: $source_dir is not a git checkout; the package is built from its tracked files" >&2
    exit 1
fi
# The files of the working tree that git tracks or would track (not what .gitignore leaves
# out, such as build folders), changes not yet committed included.
(cd "$source_dir" && git ls-files -z --cached --others --exclude-standard | tar --null -T - --ignore-failed-read -cf -) |
    tar -xf - -C "$work/ohmrix"

start=$SECONDS
if ! (cd "$work/ohmrix" && DEB_BUILD_OPTIONS="parallel=$(nproc)" dpkg-buildpackage -us -uc) \
    >"$work/build.log" 2>&1; then
    tail -n 60 "$work/build.log" >&2
    echo "FAIL: dpkg-buildpackage failed; the whole log is $work/build.log" >&2
    exit 1
fi
echo "dpkg-buildpackage took $((SECONDS - start)) s"

changes="$work/ohmrix_${version}_$(dpkg --print-architecture).changes"
deb="$work/ohmrix_${version}_$(dpkg --print-architecture).deb"
[[ -f $changes ]] || { echo "FAIL: no $changes (is debian/changelog at $version?)" >&2; exit 1; }
[[ -f $deb ]] || { echo "FAIL: no $deb" >&2; exit 1; }

# lintian on the source, the binary packages and the build information; every tag is shown,
# any error or warning fails.
lintian_status=0
lintian --info --display-info --pedantic --fail-on error,warning "$changes" \
    >"$work/lintian.log" 2>&1 || lintian_status=$?
echo "lintian:"
sed 's/^/  /' "$work/lintian.log"
((lintian_status == 0)) || fail "lintian reports errors or warnings (status $lintian_status)"

root="$work/root"
dpkg -x "$deb" "$root"

# The project's addresses in debian/ (the package's Homepage, the upstream metadata, the watch
# file) are those of the build settings the package was built with: under OHMRIX_WEB_ADDRESS,
# and the watch file's the download folder OHMRIX_DOWNLOAD_ADDRESS.
setting() { sed -n "s|^$1:STRING=||p" "$work"/ohmrix/obj-*/CMakeCache.txt; }
web_address="$(setting OHMRIX_WEB_ADDRESS)"
download_address="$(setting OHMRIX_DOWNLOAD_ADDRESS)"
if [[ -z $web_address || -z $download_address ]]; then
    fail "the package's build names no OHMRIX_WEB_ADDRESS or OHMRIX_DOWNLOAD_ADDRESS"
else
    homepage="$(dpkg-deb --field "$deb" Homepage)"
    [[ $homepage == "$web_address" ]] || fail "Homepage is '$homepage', the web address '$web_address'"
    for file in debian/upstream/metadata debian/watch; do
        under="$web_address"
        [[ $file != debian/watch ]] || under="$download_address"
        addresses="$(grep -v '^#' "$work/ohmrix/$file" | grep -o 'https\?://[^ ]*' || true)"
        [[ -n $addresses ]] || fail "$file names no address"
        for address in $addresses; do
            [[ $address == "$under"* ]] || fail "$file: $address is not under $under"
        done
    done
    for field in Repository Bug-Database Documentation; do
        grep -q "^$field: " "$work/ohmrix/debian/upstream/metadata" ||
            fail "debian/upstream/metadata has no $field"
    done
fi

# The files are there, where a desktop looks for them.
desktop="$root/usr/share/applications/$app_id.desktop"
metainfo="$root/usr/share/metainfo/$app_id.metainfo.xml"
icons="$root/usr/share/icons/hicolor"
for file in usr/bin/ohmrix usr/share/man/man1/ohmrix.1.gz usr/share/doc/ohmrix/copyright \
    "${desktop#"$root"/}" "${metainfo#"$root"/}" usr/share/icons/hicolor/scalable/apps/ohmrix.svg; do
    [[ -s $root/$file ]] || fail "$file is missing or empty"
done
[[ -x $root/usr/bin/ohmrix ]] || fail "usr/bin/ohmrix is not executable"

# Each theme size holds a PNG of exactly that size: the signature, then IHDR with width and
# height.
for size in 16 22 24 32 48 64 128 256; do
    icon="$icons/${size}x$size/apps/ohmrix.png"
    if [[ ! -s $icon ]]; then
        fail "no ${size} px icon"
        continue
    fi
    header="$(od -An -tx1 -N24 "$icon" | tr -d ' \n')"
    [[ $header == 89504e470d0a1a0a0000000d49484452* ]] || fail "the $size px icon is not a PNG"
    printf -v expected '%08x%08x' "$size" "$size"
    [[ ${header:32:16} == "$expected" ]] || fail "the $size px icon is not $size x $size pixels"
done

# The desktop entry: valid, German texts, the categories, it starts the installed program and
# names the class the window carries.
if [[ -s $desktop ]]; then
    desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the desktop entry"
    entry() { sed -n "s/^$1=//p" "$desktop"; }
    [[ $(entry Name) == Ohmrix ]] || fail "Name is '$(entry Name)'"
    [[ $(entry Comment) == *Vorwiderstand* ]] || fail "Comment is not the German one: '$(entry Comment)'"
    [[ $(entry Categories) == "Utility;Electronics;" ]] || fail "Categories is '$(entry Categories)'"
    [[ -x $root/usr/bin/$(entry Exec) ]] || fail "Exec '$(entry Exec)' is not the installed program"
    [[ $(entry Icon) == ohmrix ]] || fail "Icon is '$(entry Icon)', the theme holds ohmrix.png"
    [[ $(entry StartupWMClass) == Ohmrix ]] || fail "StartupWMClass is '$(entry StartupWMClass)'"
fi

# The metainfo: no remark of the validator even in its pedantic mode, and the installed tree
# composes into a catalogue entry with an icon of at least 64 px.
if [[ -s $metainfo ]]; then
    remarks="$(appstreamcli validate --pedantic --no-net --no-color "$metainfo" 2>&1 |
        grep -v '^✔ Validation was successful' || true)"
    [[ -z $remarks ]] || fail "appstreamcli validate --pedantic remarks: $remarks"
    appstreamcli validate-tree --no-net "$root" >/dev/null || fail "appstreamcli rejects the tree"
    # This release, on the day that debian/changelog gives it.
    day="$(date -u -d "$(dpkg-parsechangelog -l "$work/ohmrix/debian/changelog" -S Date)" +%F)"
    grep -q "<release version=\"$version\" date=\"$day\"" "$metainfo" ||
        fail "the metainfo has no release $version of $day"

    compose="$work/compose"
    appstreamcli compose --no-net --no-color --origin=ohmrix --prefix=/usr \
        --result-root="$compose" "$root" >"$work/compose.log" 2>&1 ||
        fail "appstreamcli compose failed: $(cat "$work/compose.log")"
    catalogue="$(find "$compose" -name 'ohmrix.xml.gz' | head -n 1)"
    if [[ -z $catalogue ]]; then
        fail "appstreamcli compose wrote no catalogue: $(cat "$work/compose.log")"
    else
        xml="$(gzip -dc "$catalogue")"
        grep -q "<id>$app_id</id>" <<<"$xml" || fail "the catalogue lacks $app_id: $(cat "$work/compose.log")"
        widths="$(grep -o '<icon type="cached" width="[0-9]*"' <<<"$xml" | grep -o '[0-9]*' || true)"
        largest="$(sort -n <<<"$widths" | tail -n 1)"
        ((${largest:-0} >= 64)) || fail "the composed entry's largest icon is '${largest:-none}' px"
        [[ -n "$(find "$compose" -path "*/64x64/*ohmrix*.png")" ]] || fail "compose stored no 64 px icon"
    fi
    if grep -qiE '^ *(E|W):|error|warning' "$work/compose.log"; then
        fail "appstreamcli compose reports: $(cat "$work/compose.log")"
    fi
fi

# Debian's hardening: position-independent, stack protector, full RELRO with BIND_NOW, fortified
# libc calls.
binary="$root/usr/bin/ohmrix"
# Read whole before grep -q: a reader cut off by grep's early exit would fail the pipe.
elf_header="$(readelf -h "$binary")"
elf_dynamic="$(readelf -d "$binary")"
elf_segments="$(readelf -lW "$binary")"
elf_symbols="$(readelf --dyn-syms -W "$binary")"
grep -q 'Type:.*DYN' <<<"$elf_header" || fail "the program is not position-independent"
grep -qE 'FLAGS.*BIND_NOW|FLAGS_1.*NOW' <<<"$elf_dynamic" || fail "the program lacks BIND_NOW"
grep -q GNU_RELRO <<<"$elf_segments" || fail "the program lacks RELRO"
grep -q '__stack_chk_fail' <<<"$elf_symbols" || fail "the program has no stack protector"
# The program calls no libc function whose size a fortified variant could check, so the binary
# cannot show _FORTIFY_SOURCE; the compile line of its main file does.
main_compile="$(grep -E ' -c [^ ]*/ui/main\.cpp$' "$work/build.log" || true)"
[[ $main_compile == *-D_FORTIFY_SOURCE=2* ]] || fail "ui/main.cpp was not compiled with _FORTIFY_SOURCE"

# Depends: the libraries it links, the design font and Qt's translations; nothing else (no SVG
# library: the window's icons are PNGs). Recommends: the Wayland platform plugin.
[[ $(dpkg-deb --field "$deb" Version) == "$version" ]] || fail "the package's version is not $version"
depends="$(dpkg-deb --field "$deb" Depends)"
echo "Depends: $depends"
echo "Recommends: $(dpkg-deb --field "$deb" Recommends)"
names="$(tr ',|' '\n\n' <<<"$depends" | sed 's/(.*)//; s/[[:space:]]//g' | sed '/^$/d')"
for name in $names; do
    case "$name" in
    libqt6core6 | libqt6gui6 | libqt6widgets6 | libc6 | libstdc++6 | libgcc-s1) ;;
    fonts-liberation | qt6-translations-l10n) ;;
    *) fail "unexpected dependency $name" ;;
    esac
done
for needed in libqt6widgets6 libqt6gui6 libqt6core6 fonts-liberation qt6-translations-l10n; do
    grep -qx "$needed" <<<"$names" || fail "Depends lacks $needed"
done
[[ $(dpkg-deb --field "$deb" Recommends) == qt6-wayland ]] || fail "Recommends is not qt6-wayland"

if ((failures > 0)); then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "package $(basename "$deb") passes"

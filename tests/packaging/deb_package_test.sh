#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# deb_package_test.sh BUILD_DIR APP_ID: installs the built tree into a temporary folder,
# packs that with the tree's CPack configuration into a .deb, unpacks it with dpkg -x and checks
# the installed files, the desktop entry, the AppStream metainfo and the package's dependencies.
# CPack is handed the installed folder rather than the build tree, so that it builds nothing
# while other tests run the tree's programs.
set -euo pipefail

build_dir="$1"
app_id="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

if ! cmake --install "$build_dir" --prefix "$work/stage/usr" --strip >"$work/install.log" 2>&1; then
    cat "$work/install.log" >&2
    echo "FAIL: cmake --install failed" >&2
    exit 1
fi
if ! cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$work/out" \
    -D CPACK_INSTALL_CMAKE_PROJECTS= -D "CPACK_INSTALLED_DIRECTORIES=$work/stage/usr;usr" \
    >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    echo "FAIL: cpack did not build the package" >&2
    exit 1
fi
debs=("$work"/out/*.deb)
if [[ ${#debs[@]} -ne 1 || ! -f ${debs[0]} ]]; then
    echo "FAIL: expected one .deb, found: ${debs[*]}" >&2
    exit 1
fi
deb="${debs[0]}"
root="$work/root"
dpkg -x "$deb" "$root"

# The files are there, where a desktop looks for them.
desktop="$root/usr/share/applications/$app_id.desktop"
metainfo="$root/usr/share/metainfo/$app_id.metainfo.xml"
icon="$root/usr/share/icons/hicolor/32x32/apps/ohmrix.png"
[[ -x $root/usr/bin/ohmrix ]] || fail "usr/bin/ohmrix is missing or not executable"
for file in "$desktop" "$metainfo" "$icon"; do
    [[ -s $file ]] || fail "${file#"$root"/} is missing or empty"
done

# The icon is a 32 x 32 PNG: the signature, then the IHDR chunk with width and height.
if [[ -s $icon ]]; then
    header="$(od -An -tx1 -N24 "$icon" | tr -d ' \n')"
    [[ $header == 89504e470d0a1a0a0000000d49484452* ]] || fail "the icon is not a PNG"
    [[ ${header:32:16} == 0000002000000020 ]] || fail "the icon is not 32 x 32 pixels"
fi

# The desktop entry: valid, German texts, the categories, and it starts the installed program.
if [[ -s $desktop ]]; then
    desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the desktop entry"
    entry() { sed -n "s/^$1=//p" "$desktop"; }
    [[ $(entry Name) == Ohmrix ]] || fail "Name is '$(entry Name)'"
    [[ $(entry Comment) == *Vorwiderstand* ]] || fail "Comment is not the German one: '$(entry Comment)'"
    [[ $(entry Categories) == "Utility;Electronics;" ]] || fail "Categories is '$(entry Categories)'"
    [[ -x $root/usr/bin/$(entry Exec) ]] || fail "Exec '$(entry Exec)' is not the installed program"
    [[ $(entry Icon) == ohmrix ]] || fail "Icon is '$(entry Icon)', the theme holds ohmrix.png"
fi

# The metainfo: valid on its own, and together with the desktop entry and icon it points at.
if [[ -s $metainfo ]]; then
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects the metainfo"
    appstreamcli validate-tree --no-net "$root" || fail "appstreamcli rejects the installed tree"
    grep -q "<id>$app_id</id>" "$metainfo" || fail "the metainfo's id is not $app_id"
    grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
        fail "the metainfo does not launch $app_id.desktop"
fi

# Depends names the Qt 6 runtime it needs and the C/C++ runtimes, nothing else.
depends="$(dpkg-deb --field "$deb" Depends)"
echo "Depends: $depends"
names="$(tr ',|' '\n\n' <<<"$depends" | sed 's/(.*)//; s/[[:space:]]//g' | sed '/^$/d')"
# A sanitizer build (scripts/test-sanitizers) links the sanitizers' runtimes as well; such a
# build is no package to ship, but everything else about it is checked the same.
instrumented=false
if readelf -d "$root/usr/bin/ohmrix" 2>/dev/null | grep -qE 'lib(a|ub)san'; then
    instrumented=true
fi
for name in $names; do
    case "$name" in
    libqt6core6 | libqt6gui6 | libqt6widgets6 | libc6 | libstdc++6 | libgcc-s1) ;;
    libasan* | libubsan*) $instrumented || fail "unexpected dependency $name" ;;
    *) fail "unexpected dependency $name" ;;
    esac
done
for needed in libqt6widgets6 libqt6gui6 libqt6core6; do
    grep -qx "$needed" <<<"$names" || fail "Depends lacks $needed"
done

if ((failures > 0)); then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "package $(basename "$deb") passes"

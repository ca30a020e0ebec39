#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# exe_test.sh OHMRIX.EXE VERSION APP_ID AUTHOR: checks the Windows program as a file: a stripped
# 64-bit GUI program without a link time stamp, loaded at a random address with data that never
# runs, that imports only DLLs of Windows itself, with its icon at every size, its version
# information and a well-formed manifest among its resources.
set -uo pipefail
# objdump prints the time stamp in the local time zone; "no time stamp" is 1970 in UTC.
export TZ=UTC

exe="$1"
version="$2"
app_id="$3"
author="$4"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

x86_64-w64-mingw32-objdump -p "$exe" >"$work/headers" || { echo "not a PE file: $exe" >&2; exit 1; }
x86_64-w64-mingw32-objdump -h "$exe" >"$work/sections"

grep -q "^Magic[[:space:]]*020b" "$work/headers" || fail "not a 64-bit program (PE32+)"
grep -q "^Subsystem[[:space:]]*00000002" "$work/headers" || fail "not a GUI program: $(grep ^Subsystem "$work/headers")"
grep -q "^Time/Date[[:space:]]*Thu Jan  1 00:00:00 1970" "$work/headers" ||
    fail "a link time stamp: $(grep ^Time/Date "$work/headers")"
if grep -q "\.debug_\|\.stab" "$work/sections"; then
    fail "not stripped: it has debug sections"
fi
symbols="$(x86_64-w64-mingw32-nm "$exe" 2>&1 | grep -vc "no symbols")"
[[ "$symbols" == 0 ]] || fail "not stripped: $symbols symbols"

# What Windows' loader and its security settings expect of a current program.
characteristics="$(sed -n 's/^DllCharacteristics[[:space:]]*\([0-9a-fA-F]*\).*/\1/p' "$work/headers")"
declare -A flags=([HIGH_ENTROPY_VA]=0x0020 [DYNAMIC_BASE]=0x0040 [NX_COMPAT]=0x0100
                  [TERMINAL_SERVICE_AWARE]=0x8000)
for flag in "${!flags[@]}"; do
    (( (0x${characteristics:-0} & ${flags[$flag]}) != 0 )) ||
        fail "DllCharacteristics 0x$characteristics lacks $flag"
done
# Address space layout randomisation needs the relocations that let the loader move it.
grep -q '\.reloc' "$work/sections" || fail "no .reloc section: the program cannot be moved"

# DLLs that every Windows 10 and 11 has in System32; MinGW's C runtime is msvcrt.dll, which
# Windows has carried since Windows 2000.
# The api-ms-win-core-* names are API sets, which the loader of Windows 8 and later resolves.
system_dlls=" advapi32.dll authz.dll comdlg32.dll d2d1.dll d3d9.dll d3d11.dll dwmapi.dll dwrite.dll
 dxgi.dll gdi32.dll imm32.dll kernel32.dll mpr.dll msvcrt.dll netapi32.dll ole32.dll oleaut32.dll
 setupapi.dll shcore.dll shell32.dll shlwapi.dll user32.dll userenv.dll uxtheme.dll version.dll
 winmm.dll ws2_32.dll wtsapi32.dll api-ms-win-core-synch-l1-2-0.dll
 api-ms-win-core-winrt-l1-1-0.dll api-ms-win-core-winrt-string-l1-1-0.dll "
system_dlls="$(echo $system_dlls)"
system_dlls=" $system_dlls "
imports="$(sed -n 's/^[[:space:]]*DLL Name: //p' "$work/headers" | tr 'A-Z' 'a-z' | sort -u)"
[[ -n "$imports" ]] || fail "no import table found"
for dll in $imports; do
    [[ "$system_dlls" == *" $dll "* ]] || fail "imports $dll, which is not part of Windows"
done
echo "imports: $(echo $imports)"

# Resources: the icon group with its images, the version information, the manifest.
wrestool -x --type=14 "$exe" >"$work/group.ico" 2>/dev/null
[[ -s "$work/group.ico" ]] || fail "no icon among the resources"
wrestool -x --type=14 --output="$work" "$exe" 2>/dev/null
icon="$(find "$work" -name '*.ico' ! -name group.ico | head -n 1)"
if [[ -n "$icon" ]]; then
    icotool -l "$icon" >"$work/icons"
    for size in 16 20 24 32 40 48 64 256; do
        grep -q -- "--width=$size --height=$size --bit-depth=32" "$work/icons" ||
            fail "no $size x $size icon in 32-bit colour"
    done
    grep -q -- "--width=32 --height=32 --bit-depth=4 --palette-size=16" "$work/icons" ||
        fail "no 32 x 32 icon of 16 colours"
    sed 's/^/icon: /' "$work/icons"
fi

wrestool -x --raw --type=16 "$exe" >"$work/version" 2>/dev/null
# The version block as a tree of keys, one "path=value" a line: each value under its own key.
perl -e '
    use strict; use warnings; use Encode;
    local $/; my $data = <STDIN>;
    sub utf16z { my ($at) = @_; my $end = $at;
        $end += 2 while $end < length($data) && substr($data, $end, 2) ne "\0\0";
        return (decode("UTF-16LE", substr($data, $at, $end - $at)), $end + 2); }
    sub node { my ($at, $path) = @_;
        my ($length, $value_length, $type) = unpack("v3", substr($data, $at, 6));
        my ($key, $next) = utf16z($at + 6);
        $next = ($next + 3) & ~3;
        my $name = $path eq "" ? $key : "$path/$key";
        if ($type == 1 && $value_length > 0) {
            my ($text) = utf16z($next);
            print encode("UTF-8", "$name=$text\n");
            $next += 2 * $value_length;
        } elsif ($value_length > 0) {
            print "$name=" . unpack("H*", substr($data, $next, $value_length)) . "\n"
                if $key ne "VS_VERSION_INFO";
            $next += $value_length;
        }
        while ((($next + 3) & ~3) < $at + $length) { $next = node(($next + 3) & ~3, $name); }
        return $at + $length; }
    node(0, "") if length($data) >= 6;' <"$work/version" >"$work/version.txt"
sed 's/^/version: /' "$work/version.txt"
strings_key="VS_VERSION_INFO/StringFileInfo/040704B0"
while IFS='|' read -r key expected; do
    actual="$(sed -n "s|^$strings_key/$key=||p" "$work/version.txt")"
    [[ "$actual" == $expected ]] || fail "version information: $key is '$actual', expected '$expected'"
done <<EOF
ProductName|Ohmrix
FileDescription|Ohmrix
Comments|LED-Vorwiderstand und Farbcode von Widerständen
CompanyName|$author
LegalCopyright|Copyright © 20[0-9][0-9] $author
FileVersion|$version
ProductVersion|$version
InternalName|ohmrix
OriginalFilename|ohmrix.exe
EOF
# German (0x0407) in Unicode (1200 = 0x04b0), as the strings' block is named.
grep -qx "VS_VERSION_INFO/VarFileInfo/Translation=0704b004" "$work/version.txt" ||
    fail "version information: no translation German, Unicode"

wrestool -x --raw --type=24 "$exe" >"$work/manifest" 2>/dev/null
for wanted in "name=\"$app_id\"" 'level="asInvoker"' '>PerMonitorV2<' '>UTF-8<' \
    'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"' \
    'supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"'; do
    grep -qF "$wanted" "$work/manifest" || fail "manifest lacks $wanted"
done
xmllint --noout "$work/manifest" 2>"$work/xmllint" ||
    fail "the manifest is not well-formed XML: $(head -n 3 "$work/xmllint")"

if ((failures > 0)); then
    exit 1
fi
echo "ohmrix.exe: $(stat -c %s "$exe") bytes, GUI, stripped, no time stamp, system DLLs only"

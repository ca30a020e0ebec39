#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# installer_test.sh SETUP.EXE VERSION CLOSE_WINDOW OUT: in a fresh Wine prefix, installs
# silently, finds the program, its Start-menu entry and its uninstall entry, starts the
# installed program, then uninstalls silently and finds every file and registry key as
# before the installation.
set -uo pipefail

setup="$1"
version="$2"
close_window="$3"
out="$4"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/wine_prefix.sh"
rm -rf "$out"
mkdir -p "$out"
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
pids=()
cleanup() {
    wineserver -k 2>/dev/null || true
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
}
trap cleanup EXIT

wine_fresh_prefix "$out/prefix"
# One X server for the whole run: Wine's desktop process, started with the first program,
# serves every later one with the display it found.
wine_xvfb "$out"
pids+=("$XVFB_PID")
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Ohmrix'
program_dir="$WINEPREFIX/drive_c/Program Files/Ohmrix"
start_menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"

# What the prefix holds before: its files (Wine's own temporary and log files aside) and the
# software keys of the registry.
snapshot() {
    (cd "$WINEPREFIX/drive_c" && find . -path ./users -prune -o -print | sort) >"$out/$1.files"
    wine reg export 'HKLM\Software' "$out/$1.hklm.reg" /y >/dev/null 2>&1 </dev/null
    wine reg export 'HKCU\Software' "$out/$1.hkcu.reg" /y >/dev/null 2>&1 </dev/null
    timeout 60 wineserver --wait
}
snapshot before

wine "$setup" /S </dev/null >"$out/setup.log" 2>&1
timeout 120 wineserver --wait || fail "the installer did not end"
for file in ohmrix.exe LICENSE.txt LIESMICH.txt uninstall.exe; do
    [[ -f "$program_dir/$file" ]] || fail "installed: no Program Files\\Ohmrix\\$file"
done
[[ -f "$start_menu/Ohmrix.lnk" ]] || fail "installed: no Start-menu entry Ohmrix"
wine reg query "$key" >"$out/uninstall-key.txt" 2>/dev/null </dev/null
tr -d '\r' <"$out/uninstall-key.txt" >"$out/uninstall-key"
value() {
    sed -n "s/^[[:space:]]*$1[[:space:]]\+REG_[A-Z_]*[[:space:]]\+//p" "$out/uninstall-key"
}
expect_value() {
    local actual
    actual="$(value "$1")"
    [[ "$actual" == $2 ]] || fail "uninstall entry: $1 is '$actual', expected $2"
}
expect_value DisplayName "Ohmrix"
expect_value DisplayVersion "$version"
expect_value Publisher "?*"
expect_value DisplayIcon '"C:\\Program Files\\Ohmrix\\ohmrix.exe",0'
expect_value UninstallString '"C:\\Program Files\\Ohmrix\\uninstall.exe"'
expect_value QuietUninstallString '"C:\\Program Files\\Ohmrix\\uninstall.exe" /S'
expect_value NoModify "0x1"
expect_value NoRepair "0x1"
size="$(value EstimatedSize)"
exe_kb=$(($(stat -c %s "$program_dir/ohmrix.exe") / 1024))
if [[ ! "$size" =~ ^0x[0-9a-f]+$ ]] || ((size < exe_kb)); then
    fail "uninstall entry: EstimatedSize $size is not the installed size (the program alone is $exe_kb KB)"
fi
echo "uninstall entry:"
cat "$out/uninstall-key"

# The installed program starts and shows its window.
wine "$program_dir/ohmrix.exe" </dev/null >"$out/ohmrix.log" 2>&1 &
pids+=($!)
window="$(timeout 60 xdotool search --sync --onlyvisible --name '^Ohmrix @' 2>/dev/null | head -n 1)"
if [[ -z "$window" ]]; then
    fail "the installed program showed no window"
else
    echo "installed program's window: $(xdotool getwindowname "$window")"
    "$close_window" "$window"
fi
timeout 60 wineserver --wait || { fail "the installed program did not end"; wineserver --kill; }

wine "$program_dir/uninstall.exe" /S </dev/null >"$out/uninstall.log" 2>&1
# The uninstaller runs on from a copy of itself; wait for it to end.
timeout 120 wineserver --wait || fail "the uninstaller did not end"
snapshot after
if ! diff -u "$out/before.files" "$out/after.files"; then
    fail "files left behind or removed by the uninstallation (above)"
fi
for hive in hklm hkcu; do
    if ! diff -u <(iconv -f UTF-16LE -t UTF-8 "$out/before.$hive.reg" | tr -d '\r') \
        <(iconv -f UTF-16LE -t UTF-8 "$out/after.$hive.reg" | tr -d '\r'); then
        fail "registry keys of $hive left behind or changed by the uninstallation (above)"
    fi
done

if ((failures > 0)); then
    exit 1
fi
echo "installed, started and uninstalled without a trace"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# installer_test.sh SETUP.EXE VERSION CLOSE_WINDOW OUT [WINGET_INSTALLER_MANIFEST]: the installer
# as an administrator meets it, in a fresh Wine prefix of Windows 10, every exit code checked:
# - on Windows 7 it refuses (1150) and installs nothing;
# - silent install into Program Files: the program, its licence, the third-party notices and the
#   read-me, the Start-menu entry, the entry under "Apps" with the size of what it installed;
# - while the installed program runs, a silent reinstall and a silent uninstall both end with
#   32 and leave the program and its entry as they were; closed, it uninstalls without a trace;
# - /D= with a blank and an umlaut installs there, and a reinstall without /D= goes to the same
#   folder: one copy, one entry;
# - what the winget manifest says winget finds of the installed program (the uninstall key's
#   name as ProductCode, DisplayName, Publisher, DisplayVersion) is what the installer wrote.
set -uo pipefail

setup="$1"
version="$2"
close_window="$3"
out="$4"
winget_manifest="${5:-}"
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
drive_c="$WINEPREFIX/drive_c"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Ohmrix'
user_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Ohmrix'
program_dir="$drive_c/Program Files/Ohmrix"
start_menu="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
installed_files=(ohmrix.exe LICENSE.txt LIZENZEN-DRITTER.txt LIESMICH.txt uninstall.exe)
# The installer from a folder without blanks, whatever the build folder's name.
cp "$setup" "$drive_c/ohmrix-setup.exe"

# run_windows COMMAND-LINE: runs a command line as Windows gets it, unquoted, through a batch
# file (Wine quotes an argument with a blank, and NSIS takes /D= and _?= only unquoted); prints
# the whole exit code, which a Linux exit status would cut to eight bits.
run_windows() {
    # cmd reads a batch file in the OEM code page; both usual ones write ü as 0x81.
    printf '@%s\r\n@echo %%errorlevel%%>C:\\exit-code.txt\r\n' "$1" |
        iconv -f UTF-8 -t CP437 >"$drive_c/run.bat"
    rm -f "$drive_c/exit-code.txt"
    wine cmd /c 'C:\run.bat' </dev/null >>"$out/commands.log" 2>&1
    tr -d '\r\n ' <"$drive_c/exit-code.txt" 2>/dev/null || echo "none"
}
# expect_exit WHAT EXPECTED ACTUAL
expect_exit() {
    [[ "$3" == "$2" ]] || fail "$1: exit code $3, expected $2"
}

# snapshot NAME [running]: what the prefix holds: its files (the users' folders aside, where
# Wine keeps its temporary files) and the software keys of the registry. Unless a program
# runs, waits until Wine has written everything.
snapshot() {
    (cd "$drive_c" && find . -path ./users -prune -o -path ./run.bat -prune \
        -o -path ./exit-code.txt -prune -o -print | sort) >"$out/$1.files"
    wine reg export 'HKLM\Software' "$out/$1.hklm.reg" /y >/dev/null 2>&1 </dev/null
    wine reg export 'HKCU\Software' "$out/$1.hkcu.reg" /y >/dev/null 2>&1 </dev/null
    [[ "${2:-}" == running ]] || timeout 60 wineserver --wait
}
# registry_keys FILE: an exported hive as text, without Wine's own bookkeeping (Software\Wine:
# the system parameters a program's start touched), which no installer writes.
registry_keys() {
    iconv -f UTF-16LE -t UTF-8 "$1" | tr -d '\r' |
        awk '/^\[/ { skip = index($0, "[HKEY_CURRENT_USER\\Software\\Wine") == 1 } !skip'
}
# expect_same BEFORE AFTER WHAT: the files and keys of two snapshots are the same.
expect_same() {
    if ! diff -u "$out/$1.files" "$out/$2.files"; then
        fail "$3: files differ (above)"
    fi
    local hive
    for hive in hklm hkcu; do
        if ! diff -u <(registry_keys "$out/$1.$hive.reg") <(registry_keys "$out/$2.$hive.reg"); then
            fail "$3: registry keys of $hive differ (above)"
        fi
    done
}
# entry KEY: the uninstall entry's values, one "Name Value" a line, or nothing.
entry() {
    wine reg query "$1" 2>/dev/null </dev/null | iconv -f CP437 -t UTF-8 | tr -d '\r' |
        sed -n 's/^[[:space:]]*\([A-Za-z]*\)[[:space:]]\+REG_[A-Z_]*[[:space:]]\+/\1 /p'
}
value() {
    entry "$key" | sed -n "s/^$1 //p"
}
expect_value() {
    local actual
    actual="$(value "$1")"
    [[ "$actual" == $2 ]] || fail "uninstall entry: $1 is '$actual', expected $2"
}
# wait_for_uninstaller_copy: the uninstaller runs on from a copy of itself in the temporary
# folder and returns at once; waits until that copy has ended.
wait_for_uninstaller_copy() {
    local tries
    sleep 1
    for tries in $(seq 60); do
        pgrep -f 'Un_A\.exe' >/dev/null || return 0
        sleep 1
    done
    fail "the uninstaller's copy did not end"
}

# Older than Windows 10: refused, nothing installed.
wine winecfg /v win7 </dev/null >/dev/null 2>&1
snapshot before-old-windows
expect_exit "install on Windows 7" 1150 "$(run_windows 'C:\ohmrix-setup.exe /S')"
snapshot after-old-windows
expect_same before-old-windows after-old-windows "install on Windows 7"
wine winecfg /v win10 </dev/null >/dev/null 2>&1
timeout 60 wineserver --wait

snapshot before
expect_exit "silent install" 0 "$(run_windows 'C:\ohmrix-setup.exe /S')"
for file in "${installed_files[@]}"; do
    [[ -f "$program_dir/$file" ]] || fail "installed: no Program Files\\Ohmrix\\$file"
done
[[ -f "$start_menu/Ohmrix.lnk" ]] || fail "installed: no Start-menu entry Ohmrix"
entry "$key" >"$out/uninstall-key"
echo "uninstall entry:"
sed 's/^/  /' "$out/uninstall-key"
expect_value DisplayName "Ohmrix"
expect_value DisplayVersion "$version"
expect_value Publisher "?*"
expect_value InstallLocation 'C:\\Program Files\\Ohmrix'
expect_value DisplayIcon '"C:\\Program Files\\Ohmrix\\ohmrix.exe",0'
expect_value UninstallString '"C:\\Program Files\\Ohmrix\\uninstall.exe"'
expect_value QuietUninstallString '"C:\\Program Files\\Ohmrix\\uninstall.exe" /S'
expect_value NoModify "0x1"
expect_value NoRepair "0x1"
# winget matches an installed program by its uninstall key's name (the NSIS installer's
# ProductCode) and the key's values; the manifest's are those the installer wrote. Each of its
# installers, ProductCode and entries alike, one "Field Value" a line.
if [[ -n $winget_manifest ]]; then
    /usr/bin/python3 - "$winget_manifest" >"$out/winget-entries" <<'EOF_PY'
import sys
import yaml
with open(sys.argv[1], encoding="utf-8") as text:
    manifest = yaml.safe_load(text)
for installer in manifest["Installers"]:
    if installer.get("InstallerType", manifest.get("InstallerType")) != "nullsoft":
        continue
    print("ProductCode", installer.get("ProductCode", manifest.get("ProductCode")))
    for entry in installer.get("AppsAndFeaturesEntries", manifest.get("AppsAndFeaturesEntries", [])):
        for field in ("ProductCode", "DisplayName", "Publisher", "DisplayVersion"):
            print(field, entry.get(field))
EOF_PY
    [[ -s "$out/winget-entries" ]] || fail "the winget manifest holds no NSIS installer"
    key_name="${key##*\\}"
    while read -r field wanted; do
        case "$field" in
        ProductCode)
            [[ $wanted == "$key_name" ]] ||
                fail "winget manifest: ProductCode '$wanted', the installer's key is '$key_name'"
            ;;
        *)
            actual="$(value "$field")"
            [[ $wanted == "$actual" ]] ||
                fail "winget manifest: $field '$wanted', the installer wrote '$actual'"
            ;;
        esac
    done <"$out/winget-entries"
    echo "winget manifest names: $(sort -u "$out/winget-entries" | paste -sd ";" -)"
fi
# The size of what the installer put there, in KB rounded up, not of the whole folder.
echo "a file of the user's" >"$program_dir/Notizen.txt"
bytes=0
for file in "${installed_files[@]}"; do
    bytes=$((bytes + $(stat -c %s "$program_dir/$file")))
done
expect_value EstimatedSize "$(printf '0x%x' $(((bytes + 1023) / 1024)))"
rm -f "$program_dir/Notizen.txt"

# The installed program starts and shows its window.
wine "$program_dir/ohmrix.exe" </dev/null >"$out/ohmrix.log" 2>&1 &
pids+=($!)
window="$(timeout 60 xdotool search --sync --onlyvisible --name '^Ohmrix @' 2>/dev/null | head -n 1)"
if [[ -z "$window" ]]; then
    fail "the installed program showed no window"
else
    echo "installed program's window: $(xdotool getwindowname "$window")"
    # While it runs, neither a reinstall nor an uninstall touches anything.
    snapshot running running
    expect_exit "silent reinstall while the program runs" 32 \
        "$(run_windows 'C:\ohmrix-setup.exe /S')"
    # The uninstaller itself, told its folder, runs in place and so gives its exit code.
    cp "$program_dir/uninstall.exe" "$drive_c/uninstall-copy.exe"
    expect_exit "silent uninstall while the program runs" 32 \
        "$(run_windows 'C:\uninstall-copy.exe /S _?=C:\Program Files\Ohmrix')"
    rm -f "$drive_c/uninstall-copy.exe"
    # And as Windows starts it, from a copy of itself.
    wine "$program_dir/uninstall.exe" /S </dev/null >>"$out/commands.log" 2>&1
    wait_for_uninstaller_copy
    snapshot running-after running
    expect_same running running-after "reinstall and uninstall while the program runs"
    "$close_window" "$window"
fi
timeout 60 wineserver --wait || { fail "the installed program did not end"; wineserver --kill; }

wine "$program_dir/uninstall.exe" /S </dev/null >"$out/uninstall.log" 2>&1
expect_exit "silent uninstall (the first, short-lived process)" 0 "$?"
wait_for_uninstaller_copy
snapshot after
expect_same before after "install and uninstall"

# A folder of the administrator's choice, with a blank and an umlaut; a later install without
# /D= keeps it.
custom='C:\Werkzeuge Müller\Ohmrix'
custom_dir="$drive_c/Werkzeuge Müller/Ohmrix"
expect_exit "silent install with /D=" 0 "$(run_windows "C:\\ohmrix-setup.exe /S /D=$custom")"
expect_exit "silent reinstall without /D=" 0 "$(run_windows 'C:\ohmrix-setup.exe /S')"
for file in "${installed_files[@]}"; do
    [[ -f "$custom_dir/$file" ]] || fail "installed with /D=: no $custom\\$file"
done
[[ ! -e "$program_dir" ]] || fail "a reinstall after /D= made a second copy in Program Files"
expect_value InstallLocation "${custom//\\/\\\\}"
[[ -z "$(entry "$user_key")" ]] || fail "a second uninstall entry for the current user"
wine "$custom_dir/uninstall.exe" /S </dev/null >>"$out/commands.log" 2>&1
wait_for_uninstaller_copy
[[ ! -e "$custom_dir" ]] || fail "uninstalling from $custom left its folder"
[[ -z "$(entry "$key")" ]] || fail "uninstalling from $custom left its entry"

if ((failures > 0)); then
    exit 1
fi
echo "refused on Windows 7; installed, kept while running, uninstalled without a trace; /D= kept"

# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the Wine tests: a fresh Wine prefix of the test's own, and an X server of its own
# for what Wine shows.

# wine_fresh_prefix DIR: makes DIR a new, empty Wine prefix (64-bit) and exports WINEPREFIX.
wine_fresh_prefix() {
    rm -rf "$1"
    export WINEPREFIX="$(realpath -m "$1")" WINEARCH=win64 WINEDEBUG="${WINEDEBUG:--all}"
    # No Mono or Gecko installer dialogs: the program needs neither. No menu entries of the
    # host desktop for Start-menu shortcuts: Wine's menu builder would write them into the
    # home folder and note them in the prefix, where an uninstallation cannot reach them.
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    DISPLAY= wineboot --init </dev/null >/dev/null 2>&1
    wineserver --wait
}

# wine_xvfb OUT: starts an Xvfb of 1024x768 on a free display and exports DISPLAY; its pid is
# in XVFB_PID.
wine_xvfb() {
    local fifo="$1/display.fifo"
    rm -f "$fifo"
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" 2>"$1/xvfb.log" &
    XVFB_PID=$!
    local display
    read -r -t 20 display <"$fifo" || { echo "Xvfb did not start" >&2; exit 1; }
    rm -f "$fifo"
    export DISPLAY=":$display"
}

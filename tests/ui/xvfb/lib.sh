# SPDX-License-Identifier: GPL-3.0-or-later
# Functions for the window tests in a real X server: sourced by each case script.
# A case script is run as: CASE.sh OHMRIX PROBE OUT_DIR (the program, the geometry probe
# built beside it, a folder for screenshots and logs). It calls ohmrix_start, acts on the
# window, takes screenshots with ohmrix_screenshot, checks pixels and ends with ohmrix_finish.
set -euo pipefail

OHMRIX_BIN="$1"
OHMRIX_PROBE="$2"
OHMRIX_OUT="$3"
OHMRIX_BITMAPS="$OHMRIX_OUT/bitmaps"
mkdir -p "$OHMRIX_OUT" "$OHMRIX_BITMAPS"
# The bitmaps exactly as the program carries them, to compare the screen with.
"$OHMRIX_PROBE" --bitmaps "$OHMRIX_BITMAPS"
OHMRIX_FAILURES=0
OHMRIX_PIDS=()

ohmrix_cleanup() {
    local pid
    for pid in "${OHMRIX_PIDS[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
}
trap ohmrix_cleanup EXIT

ohmrix_fail() {
    echo "FAIL: $*" >&2
    OHMRIX_FAILURES=$((OHMRIX_FAILURES + 1))
}

# Starts an X server of our own on a free display and the program in it; sets WINDOW_X and
# WINDOW_Y to the screen position of the window's client area, WINDOW_W and WINDOW_H to its
# size (device pixels). The screen is 1024x768 unless OHMRIX_SCREEN gives another size; the
# program runs with the case's environment, QT_SCALE_FACTOR included.
ohmrix_start() {
    local fifo="$OHMRIX_OUT/display.fifo"
    rm -f "$fifo"
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 "${OHMRIX_SCREEN:-1024x768}x24" -nolisten tcp 3>"$fifo" \
        2>"$OHMRIX_OUT/xvfb.log" &
    OHMRIX_PIDS+=($!)
    local display
    read -r -t 20 display <"$fifo" || { echo "Xvfb did not start" >&2; exit 1; }
    rm -f "$fifo"
    export DISPLAY=":$display"
    unset QT_QPA_PLATFORM
    export XDG_RUNTIME_DIR="$OHMRIX_OUT/runtime"
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
    # OHMRIX_LAUNCHER, when set, starts the program (Wine for the Windows build).
    ${OHMRIX_LAUNCHER:+"$OHMRIX_LAUNCHER"} "$OHMRIX_BIN" >"$OHMRIX_OUT/ohmrix.log" 2>&1 &
    OHMRIX_PIDS+=($!)
    OHMRIX_WINDOW=$(timeout 20 xdotool search --sync --onlyvisible --name '^Ohmrix @' | head -n 1)
    [[ -n "$OHMRIX_WINDOW" ]] || { echo "the window did not appear" >&2; exit 1; }
    local X Y WIDTH HEIGHT SCREEN
    eval "$(xdotool getwindowgeometry --shell "$OHMRIX_WINDOW")"
    WINDOW_X=$X
    WINDOW_Y=$Y
    WINDOW_W=$WIDTH
    WINDOW_H=$HEIGHT
    echo "window at $X,$Y size ${WIDTH}x$HEIGHT"
}

# ohmrix_screenshot NAME: the whole screen into OUT_DIR/NAME.png once it has stopped changing
# (the window has painted); sets SHOT to its path. The text cursor of the focused field blinks,
# so the screen never stops changing there: a shot that equals either of the two before it
# counts as settled. Of any three shots of a screen that only blinks, two are the same,
# however slowly a busy machine takes them.
ohmrix_screenshot() {
    SHOT="$OHMRIX_OUT/$1.png"
    local previous="$OHMRIX_OUT/$1.previous.png" earlier="$OHMRIX_OUT/$1.earlier.png" tries
    import -window root "$previous"
    rm -f "$earlier"
    for tries in $(seq 1 40); do
        sleep 0.25
        import -window root "$SHOT"
        if [[ "$(compare -metric AE "$previous" "$SHOT" null: 2>&1)" == "0" ]] ||
            [[ -f "$earlier" && "$(compare -metric AE "$earlier" "$SHOT" null: 2>&1)" == "0" ]]; then
            rm -f "$previous" "$earlier"
            return
        fi
        mv "$previous" "$earlier"
        mv "$SHOT" "$previous"
    done
    echo "the screen did not settle" >&2
    exit 1
}

# ohmrix_place CONTROL: sets PLACE_X PLACE_Y PLACE_W PLACE_H to the control's rectangle on
# the screen.
ohmrix_place() {
    local name x y w h
    read -r name x y w h < <("$OHMRIX_PROBE" "$1")
    PLACE_X=$((WINDOW_X + x))
    PLACE_Y=$((WINDOW_Y + y))
    PLACE_W=$w
    PLACE_H=$h
}

# ohmrix_click CONTROL [DX]: clicks DX pixels (default 10) into the control, at half its
# height, and gives the window a moment to take the focus.
ohmrix_click() {
    ohmrix_place "$1"
    xdotool mousemove $((PLACE_X + ${2:-10})) $((PLACE_Y + PLACE_H / 2)) click 1
    sleep 0.2
}

# ohmrix_type_into CONTROL TEXT: clicks into the edit part of a box and types like a person.
ohmrix_type_into() {
    ohmrix_click "$1"
    xdotool type --delay 60 "$2"
}

# ohmrix_pixel IMAGE X Y: prints the pixel as "R,G,B".
ohmrix_pixel() {
    local hex
    hex=$(convert "$1" -crop "1x1+$2+$3" +repage -depth 8 -alpha off txt:- |
        grep -o '#[0-9A-Fa-f]\{6\}' | head -n 1)
    printf '%d,%d,%d\n' "0x${hex:1:2}" "0x${hex:3:2}" "0x${hex:5:2}"
}

# ohmrix_pixels IMAGE X Y COUNT: the COUNT pixels of row Y from X on, one "R,G,B" a line.
ohmrix_pixels() {
    local hex
    convert "$1" -crop "$4x1+$2+$3" +repage -depth 8 -alpha off txt:- |
        grep -o '#[0-9A-Fa-f]\{6\}' | while read -r hex; do
        printf '%d,%d,%d\n' "0x${hex:1:2}" "0x${hex:3:2}" "0x${hex:5:2}"
    done
}

# ohmrix_bitmap_pixel ID X Y: the pixel of resource bitmap ID as "R,G,B".
ohmrix_bitmap_pixel() {
    ohmrix_pixel "$OHMRIX_BITMAPS/$1.bmp" "$2" "$3"
}

# ohmrix_expect_equal WHAT ACTUAL EXPECTED
ohmrix_expect_equal() {
    if [[ "$2" != "$3" ]]; then
        ohmrix_fail "$1: $2, expected $3"
    fi
}

# ohmrix_expect_differs WHAT ACTUAL UNWANTED
ohmrix_expect_differs() {
    if [[ "$2" == "$3" ]]; then
        ohmrix_fail "$1: $2, must not be that"
    fi
}

# ohmrix_finish: the case's result as its exit status.
ohmrix_finish() {
    if ((OHMRIX_FAILURES > 0)); then
        echo "$OHMRIX_FAILURES check(s) failed; screenshot in $OHMRIX_OUT" >&2
        exit 1
    fi
    echo "all checks passed"
}

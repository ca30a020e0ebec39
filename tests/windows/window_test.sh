#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# window_test.sh OHMRIX.EXE PROBE OUT CLOSE_WINDOW WEB_ADDRESS: the real window of the Windows
# program under Wine, in a fresh prefix and an Xvfb of its own, used as a person would: it
# opens with its caption and its pictures at their designed places; 12 V, 2 V and 20 mA paint
# 560 Ohm (green, blue, brown); "x" as the supply voltage opens the German error box, owned by
# the window; the decimal separator comes from the regional settings, a comma in German ones,
# a point in American ones; a click on the credit line hands WEB_ADDRESS to the desktop's
# browser; at 144 dots per inch the window is half as large again, pictures included.
# PROBE and CLOSE_WINDOW are the Linux build's window-test helpers: the design places the
# controls at the same pixels on both desktops.
exe="$1"
probe="$2"
out="$3"
close_window="$4"
web_address="$5"
here="$(cd "$(dirname "$0")" && pwd)"
rm -rf "$out"
mkdir -p "$out"
source "$here/wine_prefix.sh"
wine_fresh_prefix "$out/prefix"
set -- "$exe" "$probe" "$out"
export OHMRIX_LAUNCHER=wine
source "$here/../ui/xvfb/lib.sh"
source "$here/../ui/xvfb/rings.sh"
trap 'wineserver --kill 2>/dev/null || true; ohmrix_cleanup' EXIT

# regional_settings LOCALE-NAME LCID SEPARATOR: the user's regional settings, as the control
# panel writes them.
regional_settings() {
    local key='HKCU\Control Panel\International'
    # Wine's services start with the first program and outlive it: none may hold the test's
    # output open.
    wine reg add "$key" /v LocaleName /d "$1" /f >/dev/null 2>&1 </dev/null
    wine reg add "$key" /v Locale /d "$2" /f >/dev/null 2>&1 </dev/null
    wine reg add "$key" /v sDecimal /d "$3" /f >/dev/null 2>&1 </dev/null
    wineserver --wait
}

# type_into CONTROL TEXT: clicks into a box, selects what it holds and types over it.
type_into() {
    ohmrix_click "$1"
    xdotool key ctrl+a
    xdotool type --delay 60 "$2"
}

# compute SUPPLY DROP CURRENT: types the three inputs and presses Enter.
compute() {
    type_into CB1 "$1"
    type_into CB2 "$2"
    type_into CB3 "$3"
    xdotool key Return
    sleep 0.5
}

# expect_error_box WHAT SHOT: the error box "Fehler" is open; a click on its one button, OK,
# centred at its foot, closes it.
expect_error_box() {
    local box
    box="$(timeout 10 xdotool search --sync --onlyvisible --name '^Fehler$' 2>/dev/null | head -n 1)"
    if [[ -z "$box" ]]; then
        ohmrix_fail "$1: no error box \"Fehler\""
        return
    fi
    ohmrix_screenshot "$2"
    # Owned by the window: it stays above it and goes with it, as a message box of the
    # window's own should.
    local owner
    owner="$(xprop -id "$box" WM_TRANSIENT_FOR 2>/dev/null | sed -n 's/.*window id # //p')"
    ohmrix_expect_equal "$1: owner of the error box" "$((${owner:-0}))" "$((OHMRIX_WINDOW))"
    local X Y WIDTH HEIGHT SCREEN tries
    eval "$(xdotool getwindowgeometry --shell "$box")"
    # Without a window manager the first click may only activate the box.
    for tries in 1 2 3; do
        xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT - 20)) click 1
        sleep 1
        xdotool search --onlyvisible --name '^Fehler$' >/dev/null 2>&1 || break
    done
    ohmrix_expect_no_error_box
}

# close_program: closes the window as its close button does and waits for Wine to end.
close_program() {
    "$close_window" "$OHMRIX_WINDOW"
    timeout 30 wineserver --wait || ohmrix_fail "the program did not end when its window closed"
}

# A recorder stands in for the browser: it writes the address it is given to C:\link.txt.
# Windows takes a user's handler from HKCU\Software\Classes; Wine 8 reads only the machine's
# classes, so it is registered in both.
for classes in 'HKCU\Software\Classes' 'HKLM\Software\Classes'; do
    wine reg add "$classes\https\shell\open\command" /ve \
        /d 'C:\windows\system32\cmd.exe /c echo %1> C:\link.txt' /f >/dev/null 2>&1 </dev/null
done
wineserver --wait

regional_settings de-DE 00000407 ,
ohmrix_start
caption="$(xdotool getwindowname "$OHMRIX_WINDOW")"
echo "caption: $caption"
[[ "$caption" == "Ohmrix @ "?* ]] || ohmrix_fail "caption '$caption'"
ohmrix_screenshot start
# The plain picture, every slot at its designed place.
ohmrix_expect_rings RingImage1:112 RingImage2:112 RingImage3:112 RingImage4:112 RingImage5:112

compute 12 2 20
ohmrix_screenshot computed
ohmrix_expect_rings RingImage1:105 RingImage2:106 RingImage3:112 RingImage4:101 RingImage5:112
ohmrix_expect_no_error_box

type_into CB1 x
xdotool key Return
expect_error_box "x as the supply voltage" error-box

# The credit line opens the web site in the browser the desktop has for it.
ohmrix_click Label22
for tries in $(seq 20); do
    [[ -s "$WINEPREFIX/drive_c/link.txt" ]] && break
    sleep 0.5
done
ohmrix_expect_equal "address given to the browser" \
    "$(tr -d '\r\n' <"$WINEPREFIX/drive_c/link.txt" 2>/dev/null)" "$web_address"

# German regional settings: "2,5" is 2.5 V, so 12 V and 10 mA give 950 Ohm, 1 kOhm in E12
# (brown, black, red).
compute 12 2,5 10
ohmrix_screenshot comma
ohmrix_expect_no_error_box
ohmrix_expect_rings RingImage1:101 RingImage2:100 RingImage3:112 RingImage4:102
close_program

# American regional settings: the point is the separator, and a comma is refused.
regional_settings en-US 00000409 .
ohmrix_start
compute 12 2.5 10
ohmrix_screenshot point
ohmrix_expect_no_error_box
ohmrix_expect_rings RingImage1:101 RingImage2:100 RingImage3:112 RingImage4:102
type_into CB2 2,5
xdotool key Return
expect_error_box "2,5 in American regional settings" comma-refused
close_program
normal_width=$WINDOW_W normal_height=$WINDOW_H

# 144 dots per inch (150 %), as a laptop's display setting gives: the window and its pictures
# half as large again, its texts in a font scaled with it.
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f >/dev/null 2>&1 </dev/null
wineserver --wait
ohmrix_start
ohmrix_screenshot dpi-144
for size in "width $WINDOW_W $normal_width" "height $WINDOW_H $normal_height"; do
    read -r what scaled normal <<<"$size"
    # Rounding of the 150 % layout: a pixel or two either way.
    if ((scaled * 2 < normal * 3 - 4 || scaled * 2 > normal * 3 + 4)); then
        ohmrix_fail "at 144 dpi the window's $what is $scaled, not 1.5 x $normal"
    fi
done
echo "at 144 dpi: ${WINDOW_W}x$WINDOW_H (at 96 dpi ${normal_width}x$normal_height)"
# The plain picture's first ring slot, at 1.5 times its designed place, shows the body drawn at
# twice the resolution.
ohmrix_place RingImage1
body="$(ohmrix_pixel "$SHOT" $((WINDOW_X + (PLACE_X - WINDOW_X) * 3 / 2 + 15)) \
    $((WINDOW_Y + (PLACE_Y - WINDOW_Y) * 3 / 2 + RING_ROW * 3 / 2)))"
ohmrix_expect_equal "plain body at 144 dpi" "$body" "$(ohmrix_bitmap_pixel 112 10 "$RING_ROW")"
close_program

ohmrix_finish

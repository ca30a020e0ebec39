#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The credit line turns blue under the pointer and a click starts the desktop's opener with
# the web site's address. A stand-in xdg-open early on PATH records what it was given.
source "$(dirname "$0")/lib.sh"

: "${OHMRIX_WEB_ADDRESS:?the web address setting of the build}"
OPENED="$OHMRIX_OUT/opened.txt"
rm -f "$OPENED"
mkdir -p "$OHMRIX_OUT/bin"
cat >"$OHMRIX_OUT/bin/xdg-open" <<SCRIPT
#!/bin/sh
printf '%s\n' "\$@" >>"$OPENED"
SCRIPT
chmod +x "$OHMRIX_OUT/bin/xdg-open"
export PATH="$OHMRIX_OUT/bin:$PATH"
unset BROWSER DEFAULT_BROWSER
ohmrix_start

ohmrix_place Label22
LINK="${PLACE_W}x$PLACE_H+$PLACE_X+$PLACE_Y"
# blue_pixels: how many pixels of the credit line are pure blue.
blue_pixels() {
    convert "$SHOT" -crop "$LINK" +repage -depth 8 -alpha off txt:- | grep -ci '#0000FF' || true
}

ohmrix_screenshot before
ohmrix_expect_equal "pure blue in the credit line before hovering" "$(blue_pixels)" 0

xdotool mousemove $((PLACE_X + PLACE_W / 2)) $((PLACE_Y + PLACE_H / 2))
ohmrix_screenshot hover
ohmrix_expect_differs "pure blue in the credit line under the pointer" "$(blue_pixels)" 0

xdotool click 1
for tries in $(seq 1 40); do
    [[ -s "$OPENED" ]] && break
    sleep 0.25
done
ohmrix_expect_equal "address given to the opener" "$(cat "$OPENED" 2>/dev/null)" \
    "$OHMRIX_WEB_ADDRESS"

xdotool mousemove $((PLACE_X + PLACE_W / 2)) $((PLACE_Y + PLACE_H + 80))
ohmrix_screenshot left
ohmrix_expect_equal "pure blue in the credit line after leaving" "$(blue_pixels)" 0
[[ -n "$(xdotool search --onlyvisible --name '^Ohmrix @')" ]] || ohmrix_fail "the window closed"

ohmrix_finish

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Who cannot tell the colours apart points at them: resting on the blue power shows its class
# in words, resting on the picture its rings, resting on the black power nothing; and once the
# pointer has left, the window looks exactly as before, pixel for pixel.
source "$(dirname "$0")/lib.sh"

export LC_NUMERIC=de_DE.UTF-8
ohmrix_start

# 200,0 mW is marginal (blue), 178,6 mW with the recommended 560 Ohm normal. Computed with a
# click on the button, which keeps the focus, so that no text cursor blinks in the shots.
for input in CB1=12 CB2=2,0 CB3=20; do ohmrix_type_into "${input%%=*}" "${input#*=}"; done
ohmrix_click Button1
xdotool mousemove 1 1
ohmrix_screenshot rest
REST=$SHOT

# rest_on CONTROL NAME: rests the pointer in the control long enough for a tooltip to show, then
# takes the shot NAME; sets CHANGED to the number of pixels that differ from the window at rest.
rest_on() {
    ohmrix_place "$1"
    xdotool mousemove $((PLACE_X + PLACE_W / 2)) $((PLACE_Y + PLACE_H / 2))
    sleep 0.2
    xdotool mousemove $((PLACE_X + PLACE_W / 2 + 1)) $((PLACE_Y + PLACE_H / 2))
    sleep 1.5
    ohmrix_screenshot "$2"
    CHANGED=$(compare -metric AE "$REST" "$SHOT" null: 2>&1 || true)
    echo "$1: $CHANGED pixels differ from the window at rest"
}

rest_on Label4 blue-power
((CHANGED > 200)) || ohmrix_fail "no tooltip on the blue power ($CHANGED pixels changed)"
rest_on Label18 black-power
ohmrix_expect_equal "pixels changed by resting on the black power" "$CHANGED" 0
rest_on RingImage2 picture
((CHANGED > 200)) || ohmrix_fail "no tooltip on the picture ($CHANGED pixels changed)"

xdotool mousemove 1 1
sleep 1
ohmrix_screenshot left
ohmrix_expect_equal "pixels changed once the pointer has left" \
    "$(compare -metric AE "$REST" "$SHOT" null: 2>&1 || true)" 0

ohmrix_finish

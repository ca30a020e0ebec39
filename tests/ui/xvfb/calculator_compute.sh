#!/usr/bin/env bash
# A person computes the LED resistor for 12 V, 2,0 V and 20 mA in a German desktop: typed
# into the boxes, Enter pressed, the page paints the recommended 560 Ohm as green, blue,
# plain body, brown.
source "$(dirname "$0")/lib.sh"

# The desktop's decimal separator is the comma.
export LC_NUMERIC=de_DE.UTF-8
ohmrix_start

# type_into CONTROL TEXT: clicks into the edit part of a box and types like a person.
type_into() {
    ohmrix_place "$1"
    xdotool mousemove $((PLACE_X + 10)) $((PLACE_Y + PLACE_H / 2)) click 1
    sleep 0.2
    xdotool type --delay 60 "$2"
}
type_into CB1 12
type_into CB2 2,0
type_into CB3 20
xdotool key Return
ohmrix_screenshot computed

ohmrix_place TabSheet1
PAGE_X=$PLACE_X
PAGE_Y=$PLACE_Y
TOP=265
ROW=49

# Slot lefts on the page and the segment each must show: Grün, Blau, plain body, Braun.
# The segments' own pixels are the reference, so the screen must show exactly them.
for slot in "266 105" "287 106" "308 112" "329 101"; do
    read -r left id <<<"$slot"
    ohmrix_expect_equal "slot at $left shows bitmap $id" \
        "$(ohmrix_pixel "$SHOT" $((PAGE_X + left + 10)) $((PAGE_Y + TOP + ROW)))" \
        "$(ohmrix_bitmap_pixel "$id" 10 "$ROW")"
done
# The rings differ from the body there, so a picture left plain cannot pass.
for id in 105 106 101; do
    ohmrix_expect_differs "ring $id against the body" "$(ohmrix_bitmap_pixel "$id" 10 "$ROW")" \
        "$(ohmrix_bitmap_pixel 112 10 "$ROW")"
done
echo "rings: $(for left in 266 287 308 329; do
    ohmrix_pixel "$SHOT" $((PAGE_X + left + 10)) $((PAGE_Y + TOP + ROW))
done | tr '\n' ' ')"

ohmrix_finish

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# At start the calculator page shows the plain resistor at its place, drawn with each
# bitmap's own key colour transparent, so the page's background shows around the leads.
source "$(dirname "$0")/lib.sh"

ohmrix_start
ohmrix_screenshot calculator
convert "$SHOT" -crop "649x449+$WINDOW_X+$WINDOW_Y" +repage "$OHMRIX_OUT/calculator-window.png"

ohmrix_place TabSheet1
PAGE_X=$PLACE_X
PAGE_Y=$PLACE_Y
TOP=265

# The page's own background, left of the picture: not white, not the right end's key.
BACKGROUND=$(ohmrix_pixel "$SHOT" $((PAGE_X + 60)) $((PAGE_Y + TOP + 60)))
echo "page background $BACKGROUND"
ohmrix_expect_differs "page background" "$BACKGROUND" "255,255,255"
ohmrix_expect_differs "page background" "$BACKGROUND" "255,254,255"

# check_opaque ID LEFT X Y: the screen shows the bitmap's own pixel at (X, Y) of the image
# whose left on the page is LEFT.
check_opaque() {
    ohmrix_expect_equal "bitmap $1 at $3,$4" \
        "$(ohmrix_pixel "$SHOT" $((PAGE_X + $2 + $3)) $((PAGE_Y + TOP + $4)))" \
        "$(ohmrix_bitmap_pixel "$1" "$3" "$4")"
}

# check_transparent ID LEFT X Y: (X, Y) of the bitmap is its key colour and the screen shows
# the page there.
check_transparent() {
    ohmrix_expect_equal "bitmap $1 key at $3,$4" "$(ohmrix_bitmap_pixel "$1" "$3" "$4")" \
        "$(ohmrix_bitmap_pixel "$1" 0 111)"
    ohmrix_expect_equal "page behind bitmap $1 at $3,$4" \
        "$(ohmrix_pixel "$SHOT" $((PAGE_X + $2 + $3)) $((PAGE_Y + TOP + $4)))" "$BACKGROUND"
}

# The plain body: left end 139, five plain slots 21 wide from 266, right end at 371.
for x in 30 100 126; do check_opaque 120 139 "$x" 50; done
for left in 266 287 308 329 350; do
    for y in 17 34 50 83; do check_opaque 112 "$left" 10 "$y"; done
done
for x in 0 40 100; do check_opaque 121 371 "$x" 50; done
# The leads down to the bottom edge.
check_opaque 120 139 19 105
check_opaque 121 371 117 105

# Around the leads and above the body.
for point in "2 2" "5 100" "40 100" "100 105" "60 5"; do
    check_transparent 120 139 $point
done
for point in "60 100" "100 105" "125 105" "130 50" "136 2" "40 3"; do
    check_transparent 121 371 $point
done
for left in 266 350; do check_transparent 112 "$left" 10 5; check_transparent 112 "$left" 10 100; done

ohmrix_finish

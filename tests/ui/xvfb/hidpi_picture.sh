#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# At scale factor 2 the window opens wholly on a 1400x1050 screen (its designed place would
# leave it half off), and the calculator's resistor is the finer bitmaps shown device pixel
# for device pixel: a lead's edge goes from the page straight to the lead, with no band of
# blurred pixels between them.
source "$(dirname "$0")/lib.sh"

SCALE=2
SCREEN_W=1400
SCREEN_H=1050
export QT_SCALE_FACTOR=$SCALE
export OHMRIX_SCREEN="${SCREEN_W}x$SCREEN_H"
ohmrix_start
ohmrix_screenshot hidpi

# The whole window on the screen, at twice its designed size.
ohmrix_expect_equal "window size" "${WINDOW_W}x$WINDOW_H" "$((649 * SCALE))x$((449 * SCALE))"
if ((WINDOW_X < 0 || WINDOW_Y < 0 || WINDOW_X + WINDOW_W > SCREEN_W ||
    WINDOW_Y + WINDOW_H > SCREEN_H)); then
    ohmrix_fail "window at $WINDOW_X,$WINDOW_Y size ${WINDOW_W}x$WINDOW_H leaves the screen"
fi

ohmrix_place TabSheet1
PAGE_X=$((WINDOW_X + (PLACE_X - WINDOW_X) * SCALE))
PAGE_Y=$((WINDOW_Y + (PLACE_Y - WINDOW_Y) * SCALE))
TOP=$((265 * SCALE))
LEFT_END=$((139 * SCALE))

BACKGROUND=$(ohmrix_pixel "$SHOT" $((PAGE_X + 10)) $((PAGE_Y + TOP + 200)))
echo "page background $BACKGROUND"
KEY=$(ohmrix_bitmap_pixel "120@2x" 0 $((112 * SCALE - 1)))

# check_row ID LEFT Y FROM TO: device pixels FROM to TO of row Y of bitmap ID@2x, shown at
# LEFT on the page, are on the screen exactly: the bitmap's own pixel, or the page where the
# bitmap has its key colour.
check_row() {
    local count=$(($5 - $4 + 1)) i
    local -a expected shown
    mapfile -t expected < <(ohmrix_pixels "$OHMRIX_BITMAPS/$1@2x.bmp" "$4" "$3" "$count")
    mapfile -t shown < <(ohmrix_pixels "$SHOT" $((PAGE_X + $2 + $4)) $((PAGE_Y + TOP + $3)) "$count")
    for ((i = 0; i < count; ++i)); do
        [[ "${expected[i]}" == "$KEY" ]] && expected[i]=$BACKGROUND
        ohmrix_expect_equal "bitmap $1@2x at $(($4 + i)),$3" "${shown[i]:-none}" "${expected[i]:-none}"
    done
}

# Across the left lead where it runs down (columns 15 to 24 of the ordinary bitmap), and
# across the cap's curved top.
check_row 120 "$LEFT_END" 200 24 54
check_row 120 "$LEFT_END" 40 150 230
# Down a plain ring slot: the body's shading row by row, rim to rim.
for ((y = 30; y <= 170; y += 5)); do check_row 112 $((LEFT_END + 127 * SCALE)) "$y" 0 41; done

# The lead's left edge: the last page pixel sits right beside the lead's own outline colour.
EDGE=-1
for ((x = 24; x <= 54; ++x)); do
    if [[ "$(ohmrix_bitmap_pixel 120@2x "$x" 200)" != "$KEY" ]]; then EDGE=$x; break; fi
done
if ((EDGE < 0)); then
    ohmrix_fail "no lead in row 200 of bitmap 120@2x"
else
    ohmrix_expect_equal "page left of the lead" \
        "$(ohmrix_pixel "$SHOT" $((PAGE_X + LEFT_END + EDGE - 1)) $((PAGE_Y + TOP + 200)))" \
        "$BACKGROUND"
    ohmrix_expect_equal "lead's edge" \
        "$(ohmrix_pixel "$SHOT" $((PAGE_X + LEFT_END + EDGE)) $((PAGE_Y + TOP + 200)))" \
        "$(ohmrix_bitmap_pixel 120@2x "$EDGE" 200)"
fi

ohmrix_finish

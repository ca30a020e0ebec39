# SPDX-License-Identifier: GPL-3.0-or-later
# Reaching a page with the keyboard and checking its painted resistor picture: sourced by the
# case scripts after lib.sh.

# ohmrix_open_page N: brings page N (1 to 3) to the front with Ctrl+Tab. Keys go to the window
# under the pointer (there is no window manager), so an empty spot of the first page is
# clicked first.
ohmrix_open_page() {
    ohmrix_place TabSheet1
    xdotool mousemove $((PLACE_X + 10)) $((PLACE_Y + 300)) click 1
    sleep 0.2
    local page
    for ((page = 1; page < $1; page++)); do
        xdotool key ctrl+Tab
        sleep 0.1
    done
    sleep 0.3
}

# The row of a ring segment where every ring colour differs from the plain body.
RING_ROW=49

# ohmrix_expect_rings IMAGE:ID ...: each ring image shows exactly the pixels of its segment
# in the screenshot SHOT; a ring must also differ from the body there, so that a picture left
# plain cannot pass.
ohmrix_expect_rings() {
    local pair image id
    for pair in "$@"; do
        image=${pair%%:*}
        id=${pair##*:}
        ohmrix_place "$image"
        ohmrix_expect_equal "$image shows bitmap $id" \
            "$(ohmrix_pixel "$SHOT" $((PLACE_X + 10)) $((PLACE_Y + RING_ROW)))" \
            "$(ohmrix_bitmap_pixel "$id" 10 "$RING_ROW")"
        if [[ "$id" != 112 ]]; then
            ohmrix_expect_differs "ring $id against the body" \
                "$(ohmrix_bitmap_pixel "$id" 10 "$RING_ROW")" \
                "$(ohmrix_bitmap_pixel 112 10 "$RING_ROW")"
        fi
        echo "$image: $(ohmrix_pixel "$SHOT" $((PLACE_X + 10)) $((PLACE_Y + RING_ROW)))"
    done
}

# ohmrix_expect_no_error_box: no "Fehler" box is open.
ohmrix_expect_no_error_box() {
    if xdotool search --onlyvisible --name '^Fehler$' >/dev/null 2>&1; then
        ohmrix_fail "an error box is open"
    fi
}

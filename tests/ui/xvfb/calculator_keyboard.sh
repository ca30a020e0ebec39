#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A person fills in the calculator page with the keyboard alone: the window opens with the
# focus in CB1, Tab moves on, and a field reached with Tab or Shift+Tab has its text selected,
# so that typing replaces it. A typed "1" in CB3 is 1 mA, not completed to the item "10".
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/rings.sh"

# The desktop's decimal separator is the comma.
export LC_NUMERIC=de_DE.UTF-8
ohmrix_start
ohmrix_screenshot start

# Keys go to the window under the pointer; a click on an empty spot of the page moves no focus.
ohmrix_place TabSheet1
xdotool mousemove $((PLACE_X + 10)) $((PLACE_Y + 300)) click 1
sleep 0.2

# 12 V, 2,0 V, 1 mA: 10 kOhm, brown, black, plain body, orange. Completed to 10 mA it would
# be 1 kOhm with a red multiplier.
xdotool type --delay 60 "12"
xdotool key Tab
xdotool type --delay 60 "2,0"
xdotool key Tab
xdotool type --delay 60 "1"
xdotool key Return
ohmrix_screenshot typed
ohmrix_expect_no_error_box
ohmrix_expect_rings RingImage1:101 RingImage2:100 RingImage3:112 RingImage4:103

# Back to CB1 with Shift+Tab and over all three again: each typed value replaces the old one.
# 5 V, 3 V, 2 mA: 1 kOhm, brown, black, plain body, red. Appended ("125", "2,03", "12") it
# would be 12 kOhm with a red second ring and an orange multiplier.
xdotool key --delay 100 shift+Tab shift+Tab
xdotool type --delay 60 "5"
xdotool key Tab
xdotool type --delay 60 "3"
xdotool key Tab
xdotool type --delay 60 "2"
xdotool key Return
ohmrix_screenshot replaced
ohmrix_expect_no_error_box
ohmrix_expect_rings RingImage1:101 RingImage2:100 RingImage3:112 RingImage4:102

ohmrix_finish

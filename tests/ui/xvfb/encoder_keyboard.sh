#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A person encodes 4,7 K with 4 rings and 5 % with the keyboard: on the third page the value
# typed, "K" and "5%" chosen by their first letters, the tolerance box ticked with the space
# bar, Enter pressed; the picture shows yellow, violet, plain body, red, gold.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/rings.sh"

# The desktop's decimal separator is the comma.
export LC_NUMERIC=de_DE.UTF-8
ohmrix_start

ohmrix_open_page 3
ohmrix_click Edit1
xdotool type --delay 60 "4,7"
# ComboBox1, CheckBox2, ComboBox2 (enabled once the box is ticked).
xdotool key --delay 100 Tab K Tab space Tab 5
sleep 0.5
xdotool key Return
ohmrix_screenshot encoded

ohmrix_expect_no_error_box
ohmrix_expect_rings Image12:104 Image13:107 Image14:112 Image15:102 Image16:110

ohmrix_finish

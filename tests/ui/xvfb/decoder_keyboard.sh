#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A person decodes a resistor with the keyboard: on the second page, 4 rings, the lists
# chosen by typing the first letters of "Gelb", "Violett", "Rot", "Gold", Enter pressed; the
# picture shows yellow, violet, plain body, red, gold.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/rings.sh"

export LC_NUMERIC=de_DE.UTF-8
ohmrix_start

ohmrix_open_page 2
# From the checked ring-count button on to the first list.
ohmrix_click RB4 5
# A closed list jumps to the item that begins with what is typed; Ring3 is disabled and
# skipped by Tab.
for letters in Ge V R Go; do
    xdotool key --delay 100 Tab
    xdotool type --delay 60 "$letters"
    sleep 0.5
done
xdotool key Return
ohmrix_screenshot decoded

ohmrix_expect_no_error_box
ohmrix_expect_rings Image5:104 Image6:107 Image7:112 Image8:102 Image9:110

ohmrix_finish

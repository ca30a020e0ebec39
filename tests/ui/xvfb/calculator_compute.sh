#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A person computes the LED resistor for 12 V, 2,0 V and 20 mA in a German desktop: typed
# into the boxes, Enter pressed, the page paints the recommended 560 Ohm as green, blue,
# plain body, brown.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/rings.sh"

# The desktop's decimal separator is the comma.
export LC_NUMERIC=de_DE.UTF-8
ohmrix_start

ohmrix_type_into CB1 12
ohmrix_type_into CB2 2,0
ohmrix_type_into CB3 20
xdotool key Return
ohmrix_screenshot computed

# The segments' own pixels are the reference: Grün, Blau, plain body, Braun; slot 5 stays plain.
ohmrix_expect_rings RingImage1:105 RingImage2:106 RingImage3:112 RingImage4:101 RingImage5:112
ohmrix_expect_no_error_box

ohmrix_finish

// SPDX-License-Identifier: GPL-3.0-or-later
// What the decoder page shows after each of its clicks: Button2 (compute) and the ring-count
// buttons RB4 and RB5. Qt-free; the window's handlers and any other front end carry it out.
#pragma once

#include <array>

#include "core/page_changes.h"

namespace ohmrix {

// What the decoder page's controls hold when Button2 is clicked.
struct DecoderControls {
    bool fourRings = true;                             // RB4: 4 rings; otherwise RB5, 5 rings
    std::array<int, 5> ringIndex{-1, -1, -1, -1, -1};  // item index of Ring1 to Ring5, -1 none
};

// Button2: the ring lines (Label28 to Label31; Label30 with 5 rings only), the value and
// tolerance (Label33) and all five rings of the picture (Image5 to Image9). A ring without a
// choice changes nothing and gives the page's message. separator is the desktop's decimal
// separator.
PageChanges DecoderButton2Click(const DecoderControls& controls, char separator);

// RB4 (4 rings): the third ring's list and lines go grey; their choice and texts stay.
PageChanges DecoderRB4Click();

// RB5 (5 rings): the third ring's list and lines are usable again.
PageChanges DecoderRB5Click();

}  // namespace ohmrix

// SPDX-License-Identifier: GPL-3.0-or-later
// What the decoder page shows after each of its clicks: compute, and the two ring-count
// buttons. Qt-free; the window's handlers and any other front end carry it out.
#pragma once

#include <array>

#include "core/page_changes.h"

namespace ohmrix {

// What the decoder page's controls hold when compute is clicked.
struct DecoderControls {
    bool fourRings = true;                             // 4 rings; otherwise 5
    std::array<int, 5> ringIndex{-1, -1, -1, -1, -1};  // item index of ring lists 1 to 5, -1 none
};

// Compute: the meaning of each ring (the third with 5 rings only), the value and tolerance,
// and all five rings of the picture. A ring without a
// choice changes nothing and gives the page's message. separator is the desktop's decimal
// separator.
PageChanges DecoderComputeClick(const DecoderControls& controls, char separator);

// 4 rings: the third ring's list and lines go grey; their choice and texts stay.
PageChanges DecoderFourRingsClick();

// 5 rings: the third ring's list and lines are usable again.
PageChanges DecoderFiveRingsClick();

}  // namespace ohmrix

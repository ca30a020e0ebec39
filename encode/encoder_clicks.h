// SPDX-License-Identifier: GPL-3.0-or-later
// What the encoder page shows after each of its clicks: compute, the two ring-count buttons,
// and tolerance wanted. Qt-free; the window's handlers and
// any other front end carry it out.
#pragma once

#include <string>

#include "core/page_changes.h"

namespace ohmrix {

// What the encoder page's controls hold when compute is clicked.
struct EncoderControls {
    std::string resistanceText;    // the typed resistance
    int prefixIndex = -1;          // prefix, -1 none, 0 "(nix)", 1 K, 2 M, 3 G
    bool fourRings = true;         // 4 rings; otherwise 5
    bool toleranceWanted = false;  // tolerance wanted
    int toleranceIndex = -1;       // item index of the tolerance, -1 for none
};

// Compute: the colour line of each ring and the rings of the picture. With 4 rings the third
// slot goes plain and the third digit's line keeps its text; without a tolerance its line and
// the fifth slot keep theirs. A refused value changes nothing and gives
// the page's message with the focus on the typed value; a number beyond the range of a double gives
// "Rechenfehler: ...". separator is the desktop's decimal separator.
PageChanges EncoderComputeClick(const EncoderControls& controls, char separator);

// 4 rings: the third ring's line goes grey and keeps its text.
PageChanges EncoderFourRingsClick();

// 5 rings: the third ring's line is usable again.
PageChanges EncoderFiveRingsClick();

// Tolerance wanted (checked: its new state): the tolerance list is usable exactly while it is
// checked; its choice stays either way.
PageChanges EncoderToleranceWantedClick(bool checked);

}  // namespace ohmrix

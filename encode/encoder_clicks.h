// SPDX-License-Identifier: GPL-3.0-or-later
// What the encoder page shows after each of its clicks: Button3 (compute), the ring-count
// buttons RB41 and RB51 and CheckBox2 (tolerance wanted). Qt-free; the window's handlers and
// any other front end carry it out.
#pragma once

#include <string>

#include "core/page_changes.h"

namespace ohmrix {

// What the encoder page's controls hold when Button3 is clicked.
struct EncoderControls {
    std::string resistanceText;    // Edit1: the typed resistance
    int prefixIndex = -1;          // ComboBox1: prefix, -1 none, 0 "(nix)", 1 K, 2 M, 3 G
    bool fourRings = true;         // RB41: 4 rings; otherwise RB51, 5 rings
    bool toleranceWanted = false;  // CheckBox2: tolerance wanted
    int toleranceIndex = -1;       // ComboBox2: item index of the tolerance, -1 for none
};

// Button3: the ring lines (Label36 to Label40) and the rings of the picture (Image12 to
// Image16). With 4 rings the third slot goes plain and Label38 keeps its text; without a
// tolerance Label40 and the fifth slot keep theirs. A refused value changes nothing and gives
// the page's message with the focus on Edit1; a number beyond the range of a double gives
// "Rechenfehler: ...". separator is the desktop's decimal separator.
PageChanges EncoderButton3Click(const EncoderControls& controls, char separator);

// RB41 (4 rings): the third ring's line goes grey and keeps its text.
PageChanges EncoderRB41Click();

// RB51 (5 rings): the third ring's line is usable again.
PageChanges EncoderRB51Click();

// CheckBox2 (checked: its new state): the tolerance list is usable exactly while it is
// checked; its choice stays either way.
PageChanges EncoderCheckBox2Click(bool checked);

}  // namespace ohmrix

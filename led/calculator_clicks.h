// SPDX-License-Identifier: GPL-3.0-or-later
// What the calculator page shows after each of its clicks: Button1 (compute) and CheckBox1
// (tolerance wanted). Qt-free; the window's handlers and any other front end carry it out.
#pragma once

#include <string>

#include "core/page_changes.h"

namespace ohmrix {

// What the calculator page's controls hold when Button1 is clicked.
struct CalculatorControls {
    std::string supplyVoltageText;  // CB1: supply voltage in volts, as typed or picked
    std::string ledVoltageText;     // CB2: LED voltage drop in volts
    std::string ledCurrentText;     // CB3: LED current in milliamperes
    bool toleranceWanted = false;   // CheckBox1: tolerance ranges wanted
    int toleranceIndex = -1;        // CB4: item index of the tolerance, -1 for none
    bool fiveRings = false;         // CheckBox3: the picture with 5 rings
};

// Button1: the resistance and its power (Label2, Label4), the E12 value with its current and
// power (Label16 to Label18), with a tolerance the ranges (Label19 to Label21), the power
// classes of Label4, Label18 and Label21, and the E12 value's rings in RingImage1 to
// RingImage5. A refused input changes nothing and gives the page's message with the list to
// correct; an arithmetic failure after the first stages keeps their changes and ends with
// "Rechenfehler: ...". separator is the desktop's decimal separator.
PageChanges CalculatorButton1Click(const CalculatorControls& controls, char separator);

// CheckBox1 (checked: its new state): the tolerance list CB4 and its captions are usable, and
// the range labels with their captions are shown, exactly while it is checked.
PageChanges CalculatorCheckBox1Click(bool checked);

}  // namespace ohmrix

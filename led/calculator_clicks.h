// SPDX-License-Identifier: GPL-3.0-or-later
// What the calculator page shows after each of its clicks: compute, and tolerance wanted. Qt-free;
// the window's handlers and any other front end carry it out.
#pragma once

#include "core/page_changes.h"
#include "led/led_calculator.h"

namespace ohmrix {

// What the calculator page's controls hold when compute is clicked: the computation's inputs,
// as typed or picked, and the picture's ring count.
struct CalculatorControls : LedCalculatorInput {
    bool fiveRings = false;  // the picture with 5 rings
};

// Compute: the resistance and its power, the E12 value with its current and power, with a
// tolerance the three ranges, the power classes of the three powers, and the E12 value's rings
// in the page's picture. A refused input changes nothing and gives the page's message with the list
// to correct; an arithmetic failure after the first stages keeps their changes and ends with
// "Rechenfehler: ...". separator is the desktop's decimal separator.
PageChanges CalculatorComputeClick(const CalculatorControls& controls, char separator);

// Tolerance wanted (checked: its new state): the tolerance list and its captions are usable, and
// the range labels with their captions are shown, exactly while it is checked.
PageChanges CalculatorToleranceWantedClick(bool checked);

}  // namespace ohmrix

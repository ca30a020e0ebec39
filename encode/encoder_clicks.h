// SPDX-License-Identifier: GPL-3.0-or-later
// What the encoder page shows after each of its clicks: compute, the two ring-count buttons,
// and tolerance wanted. Qt-free; the window's handlers and
// any other front end carry it out.
#pragma once

#include "core/page_changes.h"
#include "encode/colour_code_encoder.h"

namespace ohmrix {

// Compute: the colour line of each ring and the rings of the picture. With 4 rings the third
// slot goes plain and the third digit's line keeps its text; without a tolerance its line and
// the fifth slot keep theirs. A refused value changes nothing and gives
// the page's message with the focus on the typed value; a number beyond the range of a double gives
// "Rechenfehler: ...". separator is the desktop's decimal separator.
PageChanges EncoderComputeClick(const EncoderInput& controls, char separator);

// 4 rings: the third ring's line goes grey and keeps its text.
PageChanges EncoderFourRingsClick();

// 5 rings: the third ring's line is usable again.
PageChanges EncoderFiveRingsClick();

// Tolerance wanted (checked: its new state): the tolerance list is usable exactly while it is
// checked; its choice stays either way.
PageChanges EncoderToleranceWantedClick(bool checked);

}  // namespace ohmrix

// SPDX-License-Identifier: GPL-3.0-or-later
// What the decoder page shows after each of its clicks: compute, and the two ring-count
// buttons. Qt-free; the window's handlers and any other front end carry it out.
#pragma once

#include "core/page_changes.h"
#include "decode/colour_code_decoder.h"

namespace ohmrix {

// Compute: the meaning of each ring (the third with 5 rings only), the value and tolerance,
// and all five rings of the picture. A ring without a
// choice changes nothing and gives the page's message. separator is the desktop's decimal
// separator.
PageChanges DecoderComputeClick(const ColourCodeSelection& controls, char separator);

// 4 rings: the third ring's list and lines go grey; their choice and texts stay.
PageChanges DecoderFourRingsClick();

// 5 rings: the third ring's list and lines are usable again.
PageChanges DecoderFiveRingsClick();

}  // namespace ohmrix

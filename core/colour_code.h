// SPDX-License-Identifier: GPL-3.0-or-later
// The colour code of a resistance: the choice of the multiplier ring and of the digit rings.
#pragma once

#include <array>
#include <optional>

#include "core/band_colour.h"

namespace ohmrix {

// The rings of a resistance.
struct ColourCode {
    BandCount bandCount = BandCount::Four;
    BandColour multiplier = BandColour::Schwarz;
    std::array<BandColour, 3> digits{};  // digits[2] is used with 5 rings only (Keiner with 4)
};

// The one code operation of both pages: the rings for value (ohms), with a rounding carry
// moved into the multiplier. Nullopt when no code of the layout stands for the value (zero,
// negative, not finite, outside the layout's range once rounded) or when the prefix check
// refuses it. Whenever a code is produced, digits x multiplier equals the value rounded to
// 2 (4 rings) or 3 (5 rings) significant digits, a tie up, judged on the shortest decimal
// digits that read back as the same double (the number as typed: 4.35 gives 4.4).
std::optional<ColourCode> SelectColourCode(double value, BandCount bandCount, bool prefixChosen);

// What a resistor picture's slots 1 to 4 show for a code: the digits in slots 1 to 3, where a
// 4-ring code leaves slot 3 plain, and the multiplier in slot 4. Slot 5 is the tolerance ring's.
std::array<RingBitmapId, 4> CodeSegments(const ColourCode& code);

}  // namespace ohmrix

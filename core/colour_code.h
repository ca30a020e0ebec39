// SPDX-License-Identifier: GPL-3.0-or-later
// The colour code of a resistance: the choice of the multiplier ring and of the digit rings.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/band_colour.h"

namespace ohmrix {

// Multiplier band 0 to 11 of a 4-ring code for value (ohms), which is reduced in place to the
// figure the digits are read from; -1 (value unchanged) when prefixChosen and value is not whole.
int SelectMultiplierBandFour(double& value, bool prefixChosen);

// The same for a 5-ring code.
int SelectMultiplierBandFive(double& value, bool prefixChosen);

// Decimal digits of the reduced figure (> 0); the first 2 (4 rings) or 3 (5 rings) are the
// digit rings. A tie rounds up, as the "0" pattern does. An empty text for a figure that is
// zero, negative or not finite.
std::string SignificandDigits(double figure, BandCount bandCount);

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

}  // namespace ohmrix

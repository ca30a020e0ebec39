// SPDX-License-Identifier: GPL-3.0-or-later
// Colour code to value: the meaning of each ring, the resistance and its tolerance.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/band_colour.h"
#include "core/outcome.h"

namespace ohmrix {

// What the decoder page's controls hold: the ring count, and the item index of each ring list.
struct ColourCodeSelection {
    BandCount bandCount = BandCount::Four;
    std::array<int, 5> ringIndex{-1, -1, -1, -1, -1};  // item index of Ring1..Ring5, -1 for none
};

struct DecodedColourCode {
    std::string firstRingLine;                  // "Ring 1= 4"
    std::string secondRingLine;                 // "Ring 2= 7"
    std::optional<std::string> thirdRingLine;   // 5 rings only
    std::string multiplierLine;                 // "Ring 4= x100"
    std::string valueText;                      // "4700", "0,47"
    double value = 0;                           // ohms
    std::string resultText;                     // "4,7 KOhm, 5%", "1,99 KOhm, 0.1%"
    std::array<RingBitmapId, 5> ringBitmaps{};  // picture slots 1 to 5
};

// The inputs a refusal names: the ring lists Ring1 to Ring5.
enum class DecoderInputField { FirstRing, SecondRing, ThirdRing, MultiplierRing, ToleranceRing };

using DecoderRefusal = InputRefusal<DecoderInputField>;
using DecoderOutcome = Outcome<DecodedColourCode, DecoderInputField>;

// The lines, the value in ohms and the picture slots of a chosen code. Refuses the first ring
// without a choice (NothingChosen; an index outside its list counts as none; the third only
// with 5 rings). separator is the locale's decimal separator (a punctuation character; a digit
// or a sign throws std::invalid_argument). No arithmetic can fail here.
DecoderOutcome DecodeColourCode(const ColourCodeSelection& selection, char separator);

}  // namespace ohmrix

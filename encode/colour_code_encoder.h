// SPDX-License-Identifier: GPL-3.0-or-later
// Value to colour code: the colour of each ring of a typed resistance.
#pragma once

#include <optional>
#include <string>

#include "core/band_colour.h"
#include "core/outcome.h"

namespace ohmrix {

struct EncoderInput {
    std::string valueText;  // the typed resistance
    int prefixIndex = -1;   // prefix list: -1 none, 0 "(nix)", 1 K, 2 M, 3 G
    BandCount bandCount = BandCount::Four;
    std::optional<int> toleranceIndex;  // set when tolerance is wanted: its item index, -1 to 7
};

struct RingLine {
    std::string text;  // "4. Ring = Rot"
    RingBitmapId bitmap = kPlainBodyBitmap;
};

struct EncodedColourCode {
    RingLine multiplier;                    // slot 4
    RingLine firstDigit;                    // slot 1
    RingLine secondDigit;                   // slot 2
    std::optional<RingLine> thirdDigit;     // slot 3: 5 rings only
    RingBitmapId slot3 = kPlainBodyBitmap;  // 112 with 4 rings
    std::optional<RingLine> tolerance;      // slot 5: when a tolerance index was given
};

// The input a refusal names: the typed resistance.
enum class EncoderInputField { ResistanceValue };

using EncoderRefusal = InputRefusal<EncoderInputField>;
using EncoderOutcome = Outcome<EncodedColourCode, EncoderInputField>;

// The rings of the typed resistance (ohms after the prefix), or a refusal of it: Unreadable for
// a text that is no number; NotRepresentable for zero or below, a value no code of the layout
// stands for, a carry past white, and a whole-number check failed after a prefix. separator is
// the locale's decimal separator. Fails with FloatOverflow when the typed number, or the number
// times its prefix, is beyond the range of a double. Throws std::out_of_range for a prefix or
// tolerance index outside its list (the page's lists offer no such index: a slip of the caller).
EncoderOutcome EncodeColourCode(const EncoderInput& input, char separator);

}  // namespace ohmrix

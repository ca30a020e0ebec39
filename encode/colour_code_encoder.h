// SPDX-License-Identifier: GPL-3.0-or-later
// Value to colour code: the colour of each ring of a typed resistance.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/band_colour.h"
#include "core/outcome.h"

namespace ohmrix {

// What the encoder page's controls hold when compute is clicked.
struct EncoderInput {
    std::string valueText;  // the typed resistance
    int prefixIndex = -1;   // prefix list: -1 none, 0 "(nix)", 1 K, 2 M, 3 G
    BandCount bandCount = BandCount::Four;
    bool toleranceWanted = false;  // tolerance wanted
    int toleranceIndex = -1;       // item index of the tolerance list, -1 for none
};

struct RingLine {
    std::string text;  // "4. Ring = Rot"
    RingBitmapId bitmap = kPlainBodyBitmap;
};

struct EncodedColourCode {
    RingLine multiplier;
    RingLine firstDigit;
    RingLine secondDigit;
    std::optional<RingLine> thirdDigit;      // 5 rings only
    std::optional<RingLine> tolerance;       // when a tolerance is wanted; shown in slot 5
    std::array<RingBitmapId, 4> segments{};  // what the picture's slots 1 to 4 show
};

// The input a refusal names: the typed resistance.
enum class EncoderInputField { ResistanceValue };

using EncoderRefusal = InputRefusal<EncoderInputField>;
using EncoderOutcome = Outcome<EncodedColourCode, EncoderInputField>;

// The rings of the typed resistance (ohms after the prefix), or a refusal of it: Unreadable for
// a text that is no number; NotRepresentable for zero or below, a value no code of the layout
// stands for, a carry past white, and a whole-number check failed after a prefix. separator is
// the locale's decimal separator. Fails with FloatOverflow when the typed number, or the number
// times its prefix, is beyond the range of a double. A tolerance wanted with nothing chosen is
// the list's first item, 0,1 %. Throws std::out_of_range for a prefix or tolerance index outside
// its list (the page's lists offer no such index: a slip of the caller).
EncoderOutcome EncodeColourCode(const EncoderInput& input, char separator);

}  // namespace ohmrix

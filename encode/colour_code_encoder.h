// SPDX-License-Identifier: GPL-3.0-or-later
// Value to colour code: the colour of each ring of a typed resistance.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "core/band_colour.h"
#include "core/input_refusal.h"

namespace ohmrix {

struct EncoderInput {
    std::string valueText;  // text of Edit1
    int prefixIndex = -1;   // ComboBox1: -1 none, 0 "(nix)", 1 K, 2 M, 3 G
    BandCount bandCount = BandCount::Four;
    std::optional<int> toleranceIndex;  // set when CheckBox2 is ticked: ComboBox2's index, -1 to 7
};

struct RingLine {
    std::string text;  // "4. Ring = Rot"
    RingBitmapId bitmap = kPlainBodyBitmap;
};

struct EncodedColourCode {
    RingLine multiplier;                    // Label39, slot 4
    RingLine firstDigit;                    // Label36, slot 1
    RingLine secondDigit;                   // Label37, slot 2
    std::optional<RingLine> thirdDigit;     // Label38, slot 3: 5 rings only
    RingBitmapId slot3 = kPlainBodyBitmap;  // 112 with 4 rings
    std::optional<RingLine> tolerance;      // Label40, slot 5: when a tolerance index was given
};

// The input a refusal names: the typed resistance.
enum class EncoderInputField { ResistanceValue };

using EncoderRefusal = InputRefusal<EncoderInputField>;

// The rings of the typed resistance (ohms after the prefix), or a refusal of it: Unreadable for
// a text that is no number; NotRepresentable for zero or below, a value no code of the layout
// stands for, a carry past white, and a whole-number check failed after a prefix. separator is
// the locale's decimal separator. Throws FloatOverflowError when the typed number, or the
// number times its prefix, is beyond the range of a double, and std::out_of_range for a prefix
// or tolerance index outside its list (the page's lists offer no such index).
std::variant<EncodedColourCode, EncoderRefusal> EncodeColourCode(const EncoderInput& input,
                                                                 char separator);

}  // namespace ohmrix

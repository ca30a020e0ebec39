// SPDX-License-Identifier: GPL-3.0-or-later
#include "encode/colour_code_encoder.h"

#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "core/arithmetic_error.h"
#include "core/colour_code.h"
#include "core/number_input.h"

namespace ohmrix {

namespace {

// Factor of each prefix item: "(nix)", "K", "M", "G".
constexpr std::array<double, 4> kPrefixFactor{1, 1e3, 1e6, 1e9};

// "4. Ring = Rot": the number is the label's place on the page, not the ring's place in a
// 4-ring code.
// labelNumber is 1 to 5: one digit, written without the C library's formatting, which the
// web page would otherwise carry for this alone.
RingLine Line(int labelNumber, BandColour colour) {
    return {static_cast<char>('0' + labelNumber) + std::string(". Ring = ") +
                std::string(BandName(colour)),
            RingBitmapIdOf(colour)};
}

// Fills in the rings, or returns the refusal; throws FloatOverflowError where the value
// overflows.
std::optional<EncoderRefusal> Encode(const EncoderInput& input, char separator,
                                     EncodedColourCode& encoded) {
    if (input.prefixIndex < -1 || input.prefixIndex >= static_cast<int>(kPrefixFactor.size())) {
        throw std::out_of_range("Präfix außerhalb seiner Liste");
    }
    std::optional<BandColour> toleranceColour;
    if (input.toleranceWanted) {
        // A ticked box with nothing chosen paints the first item, 0,1 %.
        toleranceColour =
            ItemOf(kToleranceByPercentList, input.toleranceIndex == -1 ? 0 : input.toleranceIndex);
        if (!toleranceColour) throw std::out_of_range("Toleranz außerhalb ihrer Liste");
    }

    const auto number = ParseDecimalInput(input.valueText, separator);
    if (!number)
        return EncoderRefusal{EncoderInputField::ResistanceValue, RefusalReason::Unreadable};

    const bool prefixChosen = input.prefixIndex >= 1;
    const double value = *number * kPrefixFactor[prefixChosen ? input.prefixIndex : 0];
    // 1e300 G is as far beyond a double as a typed 1e400 is.
    if (std::isinf(value)) throw FloatOverflowError();

    const auto code = SelectColourCode(value, input.bandCount, prefixChosen);
    if (!code) {
        return EncoderRefusal{EncoderInputField::ResistanceValue, RefusalReason::NotRepresentable};
    }

    encoded.multiplier = Line(4, code->multiplier);
    encoded.firstDigit = Line(1, code->digits[0]);
    encoded.secondDigit = Line(2, code->digits[1]);
    if (input.bandCount == BandCount::Five) encoded.thirdDigit = Line(3, code->digits[2]);
    encoded.segments = CodeSegments(*code);
    if (toleranceColour) encoded.tolerance = Line(5, *toleranceColour);
    return std::nullopt;
}

}  // namespace

EncoderOutcome EncodeColourCode(const EncoderInput& input, char separator) {
    return EncoderOutcome::Run(
        [&](EncodedColourCode& encoded) { return Encode(input, separator, encoded); });
}

}  // namespace ohmrix

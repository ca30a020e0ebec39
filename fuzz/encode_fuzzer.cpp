// SPDX-License-Identifier: GPL-3.0-or-later
// EncodeColourCode: an unreadable text is refused as such; otherwise the rings, read back from
// their lines, form the code that the value (times its prefix) stands for, with digit rings
// that only ever show the digit colours.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "core/arithmetic_error.h"
#include "core/band_colour.h"
#include "core/colour_code.h"
#include "encode/colour_code_encoder.h"
#include "fuzz_support.h"

using namespace ohmrix;
using namespace ohmrix::fuzz;

namespace {

// Indexed by the prefix item. This copy is separate from the encoder's own table, so a factor
// changed in only one of them makes the checks below fail.
constexpr std::array<double, 4> kPrefixFactor{1, 1e3, 1e6, 1e9};

// The colour that a ring line names; its picture segment must be that colour's.
BandColour ColourOfLine(const RingLine& line, int labelNumber) {
    const std::string head = std::to_string(labelNumber) + ". Ring = ";
    // A text shorter than the head compares unequal too, so it fails here before substr could
    // throw on it.
    Require(line.text.compare(0, head.size(), head) == 0);
    const std::string_view name = std::string_view(line.text).substr(head.size());
    for (int index = 0; index < kBandColourCount; ++index) {
        const BandColour colour = *BandColourFromIndex(index);
        if (BandName(colour) == name) {
            Require(line.bitmap == RingBitmapIdOf(colour));
            return colour;
        }
    }
    Require(false);
    return BandColour::Keiner;
}

// The multiplier and tolerance lines are read with ColourOfLine alone, since their colours need
// not stand for a digit.
BandColour DigitRing(const RingLine& line, int labelNumber) {
    const BandColour colour = ColourOfLine(line, labelNumber);
    Require(BandDigit(colour).has_value());  // Schwarz .. Weiß only
    return colour;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The reads below run in a fixed order with the text last; reordering them gives every saved
    // input another meaning.
    ByteReader in(data, size);
    EncoderInput input;
    const char separator = in.Separator();
    input.prefixIndex = in.Byte() % 6 - 2;  // -2 .. 3: none, "(nix)", K, M, G and one beyond
    input.bandCount = in.Bool() ? BandCount::Five : BandCount::Four;
    input.toleranceWanted = in.Bool();
    // Both ends lie outside the list, while -1 stands for its first item: byte 0 gives -2, byte 1
    // gives -1, byte 10 gives 8.
    input.toleranceIndex = in.Byte() % 11 - 2;  // -2 .. 8
    input.valueText = in.Line();

    // The tolerance index counts only when a tolerance is wanted: 8 with the box unticked must not
    // throw.
    const bool prefixValid = input.prefixIndex >= -1 && input.prefixIndex <= 3;
    const bool toleranceValid =
        !input.toleranceWanted || (input.toleranceIndex >= -1 && input.toleranceIndex <= 7);
    const bool readable = MatchesNumberGrammar(input.valueText, separator);

    std::optional<EncoderOutcome> outcome;
    try {
        outcome.emplace(EncodeColourCode(input, separator));
    } catch (const std::out_of_range&) {
        // The encoder checks both indices before it parses the text, so this throw is right for
        // unreadable text as well.
        Require(!prefixValid || !toleranceValid);
        return 0;
    } catch (...) {
        Require(false);
    }
    // The converse of the catch above: a bad index that did not throw fails here.
    Require(prefixValid && toleranceValid);
    if (const auto failure = outcome->arithmeticFailure()) {
        Require(*failure == ArithmeticFailure::FloatOverflow && !outcome->value());
        Require(readable);
        const auto typed = ReferenceReading(input.valueText, separator);
        const double factor = kPrefixFactor[input.prefixIndex >= 1 ? input.prefixIndex : 0];
        // No reading means the typed number alone overflows; otherwise the product must, as 1e300
        // with G does.
        Require(!typed || std::isinf(*typed * factor));
        return 0;
    }

    if (const auto* refusal = outcome->refusal()) {
        Require(refusal->input == EncoderInputField::ResistanceValue);
        // Holds in both directions: readable text must not be called unreadable, and unreadable
        // text must not be refused for another reason.
        Require((refusal->reason == RefusalReason::Unreadable) == !readable);
        Require(refusal->reason == RefusalReason::Unreadable ||
                refusal->reason == RefusalReason::NotRepresentable);
    } else {
        Require(readable);
    }
    if (!readable) {
        return 0;
    }

    const auto typed = ReferenceReading(input.valueText, separator);
    Require(typed.has_value());  // the overflow failed above
    const bool prefixChosen = input.prefixIndex >= 1;
    const double value = *typed * kPrefixFactor[prefixChosen ? input.prefixIndex : 0];

    // Stays empty after a NotRepresentable refusal, so the final check judges refusals as well as
    // codes.
    std::optional<ColourCode> code;
    if (const auto& encoded = outcome->value()) {
        ColourCode rings;
        rings.bandCount = input.bandCount;
        // Label 4 is the multiplier with 4 rings too, where the label numbered 3 is simply left
        // out.
        rings.multiplier = ColourOfLine(encoded->multiplier, 4);
        rings.digits[0] = DigitRing(encoded->firstDigit, 1);
        rings.digits[1] = DigitRing(encoded->secondDigit, 2);
        const bool five = input.bandCount == BandCount::Five;
        Require(encoded->thirdDigit.has_value() == five);
        if (five) {
            rings.digits[2] = DigitRing(*encoded->thirdDigit, 3);
            Require(encoded->segments[2] == encoded->thirdDigit->bitmap);
        } else {
            Require(encoded->segments[2] == kPlainBodyBitmap);
        }
        Require(encoded->segments[0] == encoded->firstDigit.bitmap);
        Require(encoded->segments[1] == encoded->secondDigit.bitmap);
        Require(encoded->segments[3] == encoded->multiplier.bitmap);
        Require(encoded->tolerance.has_value() == input.toleranceWanted);
        if (encoded->tolerance) {
            const int index = input.toleranceIndex == -1 ? 0 : input.toleranceIndex;
            Require(ColourOfLine(*encoded->tolerance, 5) == kToleranceByPercentList[index]);
        }
        code = rings;
    }
    // For example, 47 with K is 47000, so a 4-ring code must read back as digits 4 and 7 with the
    // multiplier x1000.
    CheckColourCode(value, input.bandCount, prefixChosen, code);
    return 0;
}

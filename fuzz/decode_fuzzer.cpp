// SPDX-License-Identifier: GPL-3.0-or-later
// DecodeColourCode: a complete choice gives lines that name each digit, a value of exactly
// digits x multiplier, and a result line whose number keeps every digit of the code.
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/band_colour.h"
#include "decode/colour_code_decoder.h"
#include "fuzz_support.h"

using namespace ohmrix;
using namespace ohmrix::fuzz;

namespace {

constexpr std::array<std::string_view, 5> kMultiple{" ", " K", " M", " G", " T"};

template <std::size_t N>
bool InList(const std::array<BandColour, N>&, int index) {
    return index >= 0 && index < static_cast<int>(N);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteReader in(data, size);
    const char separator = in.Separator();
    ColourCodeSelection selection;
    selection.bandCount = in.Bool() ? BandCount::Five : BandCount::Four;
    for (int& index : selection.ringIndex) {
        index = in.Byte() % 16 - 2;  // -2 .. 13: every item and some beyond
    }
    const bool five = selection.bandCount == BandCount::Five;
    const auto& ring = selection.ringIndex;

    std::optional<DecoderOutcome> outcome;
    try {
        outcome.emplace(DecodeColourCode(selection, separator));
    } catch (...) {
        Require(false);
    }
    Require(!outcome->arithmeticFailure());
    const DecodedColourCode* decoded = outcome->value() ? &*outcome->value() : nullptr;

    const bool complete = InList(kFirstDigitList, ring[0]) && InList(kOtherDigitList, ring[1]) &&
                          (!five || InList(kOtherDigitList, ring[2])) &&
                          InList(kMultiplierList, ring[3]) &&
                          InList(kToleranceByColourList, ring[4]);
    Require((decoded != nullptr) == complete);
    Require((outcome->refusal() != nullptr) != complete);
    if (const auto* refusal = outcome->refusal()) {
        // The refusal names the first ring whose list holds no such item.
        const bool chosen[] = {InList(kFirstDigitList, ring[0]), InList(kOtherDigitList, ring[1]),
                               !five || InList(kOtherDigitList, ring[2]),
                               InList(kMultiplierList, ring[3]),
                               InList(kToleranceByColourList, ring[4])};
        const auto first = static_cast<int>(refusal->input);
        Require(refusal->reason == RefusalReason::NothingChosen);
        Require(first >= 0 && first < 5 && !chosen[first]);
        for (int i = 0; i < first; ++i) {
            Require(chosen[i]);
        }
        return 0;
    }

    // The code as digits and a power of ten, straight from the lists.
    std::string digits;
    digits.push_back(static_cast<char>('0' + *BandDigit(kFirstDigitList[ring[0]])));
    digits.push_back(static_cast<char>('0' + *BandDigit(kOtherDigitList[ring[1]])));
    if (five) {
        digits.push_back(static_cast<char>('0' + *BandDigit(kOtherDigitList[ring[2]])));
    }
    const BandColour multiplier = kMultiplierList[ring[3]];
    const int exponent = *MultiplierExponent(multiplier);

    Require(decoded->firstRingLine == std::string("Ring 1= ") + digits[0]);
    Require(decoded->secondRingLine == std::string("Ring 2= ") + digits[1]);
    Require(decoded->thirdRingLine.has_value() == five);
    if (five) {
        Require(*decoded->thirdRingLine == std::string("Ring 3= ") + digits[2]);
    }

    // The value is the decimal digits x 10^exponent, read as the nearest double.
    const std::string scientific = digits + "e" + std::to_string(exponent);
    double expected = 0;
    std::from_chars(scientific.data(), scientific.data() + scientific.size(), expected);
    Require(decoded->value == expected);

    // The value text holds the digits in order, with only the separator and zeros besides.
    std::string valueDigits;
    for (const char c : decoded->valueText) {
        Require(IsAsciiDigit(c) || c == separator);
        if (c != separator) {
            valueDigits.push_back(c);
        }
    }
    const std::size_t firstDigits = valueDigits.find_first_not_of('0');
    Require(valueDigits.compare(firstDigits, digits.size(), digits) == 0);
    Require(valueDigits.find_first_not_of('0', firstDigits + digits.size()) == std::string::npos);

    // "4,7 KOhm, 5%": a number text, "Ohm", the tolerance.
    const std::string& result = decoded->resultText;
    const std::size_t ohm = result.find("Ohm, ");
    Require(ohm != std::string::npos && result.back() == '%');
    const std::string_view number = std::string_view(result).substr(0, ohm);
    const std::size_t point = number.find(separator);
    Require(point != std::string_view::npos);
    const int decimals = static_cast<int>(number.find(' ', point) - point - 1);
    Require(decimals == 1 || decimals == 2);
    CheckNumberText(number, separator, decimals, kMultiple);
    std::string shown;
    for (const char c : number) {
        if (IsAsciiDigit(c)) {
            shown.push_back(c);
        }
    }
    // Every digit of the code, trailing zeros aside, is shown.
    const std::size_t lastNonzero = digits.find_last_not_of('0');
    const std::string significant = digits.substr(0, lastNonzero + 1);
    const std::size_t shownStart = shown.find_first_not_of('0');
    Require(shown.compare(shownStart, significant.size(), significant) == 0);
    Require(shown.find_first_not_of('0', shownStart + significant.size()) == std::string::npos);

    const std::array<RingBitmapId, 5> slots{
        RingBitmapIdOf(kFirstDigitList[ring[0]]), RingBitmapIdOf(kOtherDigitList[ring[1]]),
        five ? RingBitmapIdOf(kOtherDigitList[ring[2]]) : kPlainBodyBitmap,
        RingBitmapIdOf(multiplier), RingBitmapIdOf(kToleranceByColourList[ring[4]])};
    Require(decoded->ringBitmaps == slots);
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "decode/colour_code_decoder.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "core/colour_code.h"
#include "core/decimal_form.h"
#include "core/number_input.h"
#include "core/number_text.h"

namespace ohmrix {

namespace {

// The factor of each multiplier ring as its line names it, by Ring4's item index.
constexpr std::array<std::string_view, 12> kMultiplierLines = {
    "Ring 4= x1",     "Ring 4= x10",   "Ring 4= x100", "Ring 4= x1000",
    "Ring 4= x10000", "Ring 4= x100k", "Ring 4= x1M",  "Ring 4= x10M",
    "Ring 4= x100M",  "Ring 4= x1G",   "Ring 4= :10",  "Ring 4= :100"};
static_assert(kMultiplierLines.size() == kMultiplierList.size());

// ", 0.25%": the tolerance with a point in every locale and in as few digits as it takes.
std::string ToleranceSuffix(BandColour colour) {
    const DecimalForm form = ToDecimalForm(TolerancePercent(colour).value(), 0);
    std::string percent = form.digits;  // the tolerances are positive
    if (form.exponent < 0) {
        percent.insert(0, "0." + std::string(static_cast<std::size_t>(-form.exponent - 1), '0'));
    } else if (static_cast<std::size_t>(form.exponent) + 1 < percent.size()) {
        percent.insert(static_cast<std::size_t>(form.exponent) + 1, 1, '.');
    } else {
        percent.append(static_cast<std::size_t>(form.exponent) + 1 - percent.size(), '0');
    }
    return ", " + percent + "%";
}

char DigitChar(BandColour colour) {
    return static_cast<char>('0' + BandDigit(colour).value());
}

// The value with the formatter's prefix, and a second decimal only where a 5-ring code's third
// digit would otherwise be lost: 1,99 KOhm, but 4,7 KOhm and 1,0 KOhm. The code's digits fit
// two decimals exactly, so dropping a second decimal of 0 leaves the one-decimal text.
std::string ValueLine(double value, char separator) {
    if (value < 1) return FormatFixed(value, 2, separator) + " Ohm";
    std::string line = FormatWithMultiplePrefix(value, separator, 2);
    const auto point = line.find(separator);
    if (point != std::string::npos && point + 2 < line.size() && line[point + 2] == '0') {
        line.erase(point + 2, 1);
    }
    return line + "Ohm";
}

// Fills in the lines, value and picture slots, or returns the refusal.
std::optional<DecoderRefusal> Decode(const ColourCodeSelection& selection, char separator,
                                     DecodedColourCode& decoded) {
    const auto& ring = selection.ringIndex;
    const bool fiveRings = selection.bandCount == BandCount::Five;
    // An index outside its list can only come from a caller's slip; it is as good as none.
    const auto first = ItemOf(kFirstDigitList, ring[0]);
    const auto second = ItemOf(kOtherDigitList, ring[1]);
    const auto third = fiveRings ? ItemOf(kOtherDigitList, ring[2]) : BandColour::Keiner;
    const auto multiplier = ItemOf(kMultiplierList, ring[3]);
    const auto tolerance = ItemOf(kToleranceByColourList, ring[4]);
    const std::pair<bool, DecoderInputField> chosen[] = {
        {first.has_value(), DecoderInputField::FirstRing},
        {second.has_value(), DecoderInputField::SecondRing},
        {third.has_value(), DecoderInputField::ThirdRing},
        {multiplier.has_value(), DecoderInputField::MultiplierRing},
        {tolerance.has_value(), DecoderInputField::ToleranceRing}};
    for (const auto& [isChosen, field] : chosen) {
        if (!isChosen) return DecoderRefusal{field, RefusalReason::NothingChosen};
    }

    std::string digits{DigitChar(*first), DigitChar(*second)};
    if (fiveRings) digits += DigitChar(*third);

    // The value is written out as a decimal text first and read back, as typed digits would be:
    // gold puts the separator before the last digit, silver before the last two.
    std::string valueText;
    if (*multiplier == BandColour::Gold) {
        valueText = digits.substr(0, digits.size() - 1) + separator + digits.back();
    } else if (*multiplier == BandColour::Silber) {
        valueText = fiveRings ? digits.substr(0, 1) + separator + digits.substr(1)
                              : std::string("0") + separator + digits;
    } else {
        valueText = digits + std::string(MultiplierExponent(*multiplier).value(), '0');
    }
    const auto value = ParseDecimalInput(valueText, separator);
    if (!value) throw std::invalid_argument("decimal separator must not be a digit or a sign");

    decoded.firstRingLine = std::string("Ring 1= ") + digits[0];
    decoded.secondRingLine = std::string("Ring 2= ") + digits[1];
    if (fiveRings) decoded.thirdRingLine = std::string("Ring 3= ") + digits[2];
    decoded.multiplierLine = kMultiplierLines[ring[3]];
    decoded.valueText = valueText;
    decoded.value = *value;
    decoded.resultText = ValueLine(*value, separator) + ToleranceSuffix(*tolerance);
    const std::array<RingBitmapId, 4> segments =
        CodeSegments({selection.bandCount, *multiplier, {*first, *second, *third}});
    std::copy(segments.begin(), segments.end(), decoded.ringBitmaps.begin());
    decoded.ringBitmaps[4] = RingBitmapIdOf(*tolerance);
    return std::nullopt;
}

}  // namespace

DecoderOutcome DecodeColourCode(const ColourCodeSelection& selection, char separator) {
    return DecoderOutcome::Run(
        [&](DecodedColourCode& decoded) { return Decode(selection, separator, decoded); });
}

}  // namespace ohmrix

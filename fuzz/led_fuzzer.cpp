// SPDX-License-Identifier: GPL-3.0-or-later
// ComputeLedResistor refuses a text it cannot read by naming that box, in the order of the
// inputs; it throws nothing but an arithmetic failure, and every produced text is a number text
// followed by its unit.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/arithmetic_error.h"
#include "fuzz_support.h"
#include "led/led_calculator.h"

using namespace ohmrix;
using namespace ohmrix::fuzz;

namespace {

constexpr std::array<std::string_view, 5> kMultiple{" ", " K", " M", " G", " T"};
constexpr std::array<std::string_view, 5> kSubmultiple{" ", " m", " u", " n", " p"};

// Cuts the unit off the end, which must be there, and checks the number text before it.
void RequireQuantity(std::string_view text, std::string_view unit, char separator, bool multiple) {
    Require(text.size() >= unit.size() && text.substr(text.size() - unit.size()) == unit);
    CheckNumberText(text.substr(0, text.size() - unit.size()), separator, 1,
                    multiple ? kMultiple : kSubmultiple);
}

// "(" low unit ".." high unit ")".
void RequireRange(std::string_view text, std::string_view unit, char separator, bool multiple) {
    Require(text.size() > 2 && text.front() == '(' && text.back() == ')');
    const std::string_view inner = text.substr(1, text.size() - 2);
    const std::size_t dots = inner.find("..");
    Require(dots != std::string_view::npos);
    RequireQuantity(inner.substr(0, dots), unit, separator, multiple);
    RequireQuantity(inner.substr(dots + 2), unit, separator, multiple);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteReader in(data, size);
    const char separator = in.Separator();
    LedCalculatorInput input;
    input.toleranceWanted = in.Bool();
    input.toleranceIndex = in.Byte() % 12 - 2;  // -2 .. 9: the list's 0 .. 7 and beyond
    input.supplyVoltageText = in.Field();
    input.ledVoltageText = in.Field();
    input.ledCurrentText = in.Field();

    std::optional<LedOutcome> outcome;
    try {
        outcome.emplace(ComputeLedResistor(input, separator));
    } catch (...) {
        Require(false);  // every failure is a refusal or an arithmetic failure
    }
    const LedRefusal* refusal = outcome->refusal();
    const bool failed = outcome->arithmeticFailure().has_value();
    Require(outcome->Computed() == (!refusal && !failed));
    // What was computed: the whole result, or the stages before an arithmetic failure.
    const LedCalculatorResult result = outcome->value().value_or(LedCalculatorResult{});
    Require(!outcome->value() || result.resistance);

    // The texts are read in order; the first that is no number is refused, and the first that
    // names a number beyond a double's range ends the computation with the failure.
    const bool toleranceUsable = input.toleranceIndex >= 0 && input.toleranceIndex <= 7;
    const std::array<std::pair<const std::string*, LedInputField>, 3> texts{{
        {&input.supplyVoltageText, LedInputField::SupplyVoltage},
        {&input.ledVoltageText, LedInputField::LedVoltage},
        {&input.ledCurrentText, LedInputField::LedCurrent},
    }};
    std::optional<LedInputField> unreadable;
    bool overflow = false;
    if (!input.toleranceWanted || toleranceUsable) {
        for (const auto& [text, field] : texts) {
            if (!MatchesNumberGrammar(*text, separator)) {
                unreadable = field;
                break;
            }
            if (!ReferenceReading(*text, separator)) {
                overflow = true;
                break;
            }
        }
    }

    if (refusal) {
        Require(!failed && !overflow);
        Require(!result.resistance && !result.e12 && !result.ranges);
        if (input.toleranceWanted && !toleranceUsable) {
            Require(*refusal ==
                    LedRefusal{LedInputField::ToleranceList, RefusalReason::NothingChosen});
        } else if (unreadable) {
            Require(*refusal == LedRefusal{*unreadable, RefusalReason::Unreadable});
        } else {
            Require(refusal->reason != RefusalReason::Unreadable &&
                    refusal->reason != RefusalReason::NothingChosen);
        }
        return 0;
    }

    Require(!(input.toleranceWanted && !toleranceUsable) && !unreadable);
    Require(!overflow || (failed && !result.resistance));
    Require(result.resistance.has_value() || failed);
    Require(!result.e12 || result.resistance);
    Require(result.e12 || failed);
    Require(!result.ranges || (result.e12 && input.toleranceWanted));
    Require(result.ranges || !input.toleranceWanted || failed);

    if (result.resistance) {
        const LedResistance& stage = *result.resistance;
        Require(stage.resistance > 0 && std::isfinite(stage.resistance));
        Require(stage.power >= 0 && std::isfinite(stage.power));
        RequireQuantity(stage.resistanceText, "Ohm", separator, true);
        RequireQuantity(stage.powerText, "W", separator, false);
    }
    if (result.e12) {
        const E12Recommendation& stage = *result.e12;
        Require(stage.recommendedResistance >= result.resistance->resistance);
        RequireQuantity(stage.recommendedResistanceText, "Ohm", separator, true);
        RequireQuantity(stage.currentText, "A", separator, false);
        RequireQuantity(stage.powerText, "W", separator, false);
    }
    if (result.ranges) {
        const ToleranceRanges& ranges = *result.ranges;
        Require(ranges.lowestResistance <= ranges.highestResistance);
        Require(ranges.lowestCurrent <= ranges.highestCurrent);
        Require(ranges.lowestPower <= ranges.highestPower);
        RequireRange(ranges.resistanceRange, "Ohm", separator, true);
        RequireRange(ranges.currentRange, "A", separator, false);
        RequireRange(ranges.powerRange, "W", separator, false);
    }
    return 0;
}

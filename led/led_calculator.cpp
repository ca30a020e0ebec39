// SPDX-License-Identifier: GPL-3.0-or-later
#include "led/led_calculator.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/arithmetic_error.h"
#include "core/band_colour.h"
#include "core/number_input.h"
#include "core/number_text.h"
#include "led/exact_quantity.h"

namespace ohmrix {

namespace {

// E12 series of IEC 60063 in its two-digit form: the candidates are built from integers, so
// that each one is the double nearest to its decimal value.
constexpr std::array<std::int64_t, 12> kE12TwoDigit{10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};

constexpr double kMarginalPower = 0.2;     // watts
constexpr double kOverloadedPower = 0.25;  // watts, the quarter-watt rating

// A product or quotient beyond the range of a double is an arithmetic failure, as a typed
// number beyond that range is.
double Finite(double value) {
    if (std::isinf(value)) throw FloatOverflowError();
    return value;
}

void RequireFinite(double value) {
    Finite(value);
}

// Built in one buffer: the chain of + would grow the text several times on every click.
std::string Range(const std::string& lowest, const std::string& highest, std::string_view unit) {
    std::string text;
    text.reserve(lowest.size() + highest.size() + 2 * unit.size() + 4);
    text.append("(").append(lowest).append(unit).append("..").append(highest).append(unit);
    text.push_back(')');
    return text;
}

bool IsToleranceIndex(int index) {
    return index >= 0 && index < static_cast<int>(kToleranceByPercentList.size());
}

// The page's tolerance list offers the tolerances of the colour code, smallest first.
double TolerancePercentOfItem(int index) {
    return TolerancePercent(kToleranceByPercentList[static_cast<size_t>(index)]).value();
}

}  // namespace

double RoundUpToE12(double resistance) {
    std::int32_t decade = 1;
    for (;;) {
        bool found = false;
        double candidate = 0;
        for (std::int64_t entry : kE12TwoDigit) {
            candidate = static_cast<double>(entry * decade) / 10.0;
            if (!(candidate < resistance)) {
                found = true;
                break;
            }
        }
        // The decade grows after every pass, the successful one included: a value found with
        // the decade 10^9 still ends in the overflow.
        if (decade > std::numeric_limits<std::int32_t>::max() / 10) throw IntegerOverflowError();
        decade *= 10;
        if (found) return candidate;
    }
}

PowerLoadClass ClassifyPowerLoad(double power, double upperPower) {
    auto reaches = [&](double threshold) {
        return power >= threshold || (upperPower != -1 && upperPower >= threshold);
    };
    if (reaches(kOverloadedPower)) return PowerLoadClass::Overloaded;
    if (reaches(kMarginalPower)) return PowerLoadClass::Marginal;
    return PowerLoadClass::Normal;
}

ToleranceRanges ComputeToleranceRanges(double recommendedResistance, double ledVoltage,
                                       double supplyVoltage, int toleranceIndex, char separator) {
    if (!IsToleranceIndex(toleranceIndex)) throw std::out_of_range("tolerance index");
    // Whether a bound overflows is decided in doubles, as the computation has always done.
    const double factor = TolerancePercentOfItem(toleranceIndex) / 100 + 1;
    {
        const double lowestResistance = Finite(recommendedResistance / factor);
        const double highestResistance = Finite(recommendedResistance * factor);
        const double difference = Finite(supplyVoltage - ledVoltage);
        RequireFinite(difference * Finite(difference / highestResistance));
        RequireFinite(difference * Finite(difference / lowestResistance));
    }

    // What is shown and classed comes from the exact decimals: the E12 value, the typed
    // voltages and the tolerance.
    const ExactQuantity exactFactor =
        ShortestDecimalOf(TolerancePercentOfItem(toleranceIndex)) / ExactQuantity(100) +
        ExactQuantity(1);
    const ExactQuantity resistance = ShortestDecimalOf(recommendedResistance);
    const ExactQuantity difference =
        ShortestDecimalOf(supplyVoltage) - ShortestDecimalOf(ledVoltage);
    // Dividing and multiplying by the same factor: the range is not symmetric around R12.
    const ExactQuantity lowestResistance = resistance / exactFactor;
    const ExactQuantity highestResistance = resistance * exactFactor;
    const ExactQuantity lowestCurrent = difference / highestResistance;
    const ExactQuantity highestCurrent = difference / lowestResistance;
    const ExactQuantity lowestPower = difference * lowestCurrent;
    const ExactQuantity highestPower = difference * highestCurrent;

    ToleranceRanges ranges;
    ranges.lowestResistance = NearestDouble(lowestResistance);
    ranges.highestResistance = NearestDouble(highestResistance);
    ranges.lowestCurrent = NearestDouble(lowestCurrent);
    ranges.highestCurrent = NearestDouble(highestCurrent);
    ranges.lowestPower = NearestDouble(lowestPower);
    ranges.highestPower = NearestDouble(highestPower);
    ranges.resistanceRange =
        Range(FormatExactWithMultiplePrefix(lowestResistance, separator),
              FormatExactWithMultiplePrefix(highestResistance, separator), "Ohm");
    ranges.currentRange = Range(FormatExactWithSubmultiplePrefix(lowestCurrent, separator),
                                FormatExactWithSubmultiplePrefix(highestCurrent, separator), "A");
    ranges.powerRange = Range(FormatExactWithSubmultiplePrefix(lowestPower, separator),
                              FormatExactWithSubmultiplePrefix(highestPower, separator), "W");
    // The upper end is the larger power: the class of the range is the class of that end.
    ranges.powerClass = ClassifyPowerExactly(highestPower);
    return ranges;
}

namespace {

// Validates, then computes the stages into result one after the other; returns the refusal of
// the first input that fails its check. Throws an ArithmeticError where a number overflows.
std::optional<LedRefusal> ComputeStages(const LedCalculatorInput& input, char separator,
                                        LedCalculatorResult& result) {
    using enum LedInputField;
    using enum RefusalReason;
    // The list offers indices 0 to 7 only; anything else is no usable choice either.
    if (input.toleranceWanted && !IsToleranceIndex(input.toleranceIndex)) {
        return LedRefusal{ToleranceList, NothingChosen};
    }
    const auto supply = ParseDecimalInput(input.supplyVoltageText, separator);
    if (!supply) {
        return LedRefusal{SupplyVoltage, Unreadable};
    }
    const auto led = ParseDecimalInput(input.ledVoltageText, separator);
    if (!led) {
        return LedRefusal{LedVoltage, Unreadable};
    }
    const auto milliamperes = ParseDecimalInput(input.ledCurrentText, separator);
    if (!milliamperes) {
        return LedRefusal{LedCurrent, Unreadable};
    }

    // Two voltages of opposite sign near the range's end differ by more than a double holds.
    const double difference = Finite(*supply - *led);
    if (!(difference > 0)) {
        return LedRefusal{Voltages, Contradictory};
    }
    if (!(*milliamperes > 0)) {
        return LedRefusal{LedCurrent, NotPositive};
    }

    const double current = *milliamperes / 1000;
    // A current that underflows to 0 here, or a quotient beyond the range or below its
    // smallest value, has no resistor.
    const double resistance = difference / current;
    if (current == 0 || std::isinf(resistance) || resistance == 0) {
        return LedRefusal{AllValues, NoResult};
    }

    // The doubles above decide the refusals; overflow is decided on them too, stage by stage.
    // Every shown number and every decision comes from the exact decimals that were typed.
    const ExactQuantity exactDifference = ShortestDecimalOf(*supply) - ShortestDecimalOf(*led);
    const ExactQuantity exactCurrent = ShortestDecimalOf(*milliamperes) / ExactQuantity(1000);
    const ExactQuantity exactResistance = exactDifference / exactCurrent;

    RequireFinite(difference * current);
    LedStage1 stage1;
    const ExactQuantity exactPower = exactDifference * exactCurrent;  // from the typed current
    stage1.resistance = NearestDouble(exactResistance);
    stage1.power = NearestDouble(exactPower);
    stage1.resistanceText = FormatExactWithMultiplePrefix(exactResistance, separator) + "Ohm";
    stage1.powerText = FormatExactWithSubmultiplePrefix(exactPower, separator) + "W";
    stage1.powerClass = ClassifyPowerExactly(exactPower);
    result.stage1 = std::move(stage1);

    LedStage2 stage2;
    const ExactQuantity recommended = RoundUpToE12Exactly(exactResistance);
    stage2.recommendedResistance = NearestDouble(recommended);
    RequireFinite(difference * Finite(difference / stage2.recommendedResistance));
    const ExactQuantity exactCurrent12 = exactDifference / recommended;
    const ExactQuantity exactPower12 = exactDifference * exactCurrent12;
    stage2.current = NearestDouble(exactCurrent12);
    stage2.power = NearestDouble(exactPower12);
    stage2.recommendedResistanceText =
        FormatExactWithMultiplePrefix(recommended, separator) + "Ohm";
    stage2.currentText = FormatExactWithSubmultiplePrefix(exactCurrent12, separator) + "A";
    stage2.powerText = FormatExactWithSubmultiplePrefix(exactPower12, separator) + "W";
    stage2.powerClass = ClassifyPowerExactly(exactPower12);
    result.stage2 = std::move(stage2);

    if (input.toleranceWanted) {
        result.stage3 = ComputeToleranceRanges(result.stage2->recommendedResistance, *led, *supply,
                                               input.toleranceIndex, separator);
    }
    return std::nullopt;
}

}  // namespace

LedOutcome ComputeLedResistor(const LedCalculatorInput& input, char separator) {
    return LedOutcome::Run(
        [&](LedCalculatorResult& result) { return ComputeStages(input, separator, result); },
        // The stages finished before a failure are shown all the same.
        [](const LedCalculatorResult& result) { return result.stage1.has_value(); });
}

}  // namespace ohmrix

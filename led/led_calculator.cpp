// SPDX-License-Identifier: GPL-3.0-or-later
#include "led/led_calculator.h"

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/arithmetic_error.h"
#include "core/band_colour.h"
#include "core/number_input.h"
#include "led/exact_quantity.h"

namespace ohmrix {

namespace {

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

// The page's tolerance list offers the tolerances of the colour code, smallest first.
std::optional<double> TolerancePercentOfItem(int index) {
    const std::optional<BandColour> colour = ItemOf(kToleranceByPercentList, index);
    if (!colour) return std::nullopt;
    return TolerancePercent(*colour);
}

}  // namespace

ToleranceRanges ComputeToleranceRanges(double recommendedResistance, double ledVoltage,
                                       double supplyVoltage, int toleranceIndex, char separator) {
    const std::optional<double> percent = TolerancePercentOfItem(toleranceIndex);
    if (!percent) throw std::out_of_range("tolerance index");
    // Whether a bound overflows is decided in doubles.
    const double factor = *percent / 100 + 1;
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
        ShortestDecimalOf(*percent) / ExactQuantity(100) + ExactQuantity(1);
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
    ranges.powerClass = ClassifyPowerLoad(highestPower);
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
    if (input.toleranceWanted && !TolerancePercentOfItem(input.toleranceIndex)) {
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

    // The doubles above decide the refusals, and the overflows of a double too, part by part;
    // every shown number and every decision, the E12 value's overflow of its decade included,
    // comes from the exact decimals that were typed.
    const ExactQuantity exactDifference = ShortestDecimalOf(*supply) - ShortestDecimalOf(*led);
    const ExactQuantity exactCurrent = ShortestDecimalOf(*milliamperes) / ExactQuantity(1000);
    const ExactQuantity exactResistance = exactDifference / exactCurrent;

    RequireFinite(difference * current);
    LedResistance needed;
    const ExactQuantity exactPower = exactDifference * exactCurrent;  // from the typed current
    needed.resistance = NearestDouble(exactResistance);
    needed.power = NearestDouble(exactPower);
    needed.resistanceText = FormatExactWithMultiplePrefix(exactResistance, separator) + "Ohm";
    needed.powerText = FormatExactWithSubmultiplePrefix(exactPower, separator) + "W";
    needed.powerClass = ClassifyPowerLoad(exactPower);
    result.resistance = std::move(needed);

    E12Recommendation e12;
    const ExactQuantity recommended = RoundUpToE12(exactResistance);
    e12.recommendedResistance = NearestDouble(recommended);
    RequireFinite(difference * Finite(difference / e12.recommendedResistance));
    const ExactQuantity exactCurrent12 = exactDifference / recommended;
    const ExactQuantity exactPower12 = exactDifference * exactCurrent12;
    e12.current = NearestDouble(exactCurrent12);
    e12.power = NearestDouble(exactPower12);
    e12.recommendedResistanceText = FormatExactWithMultiplePrefix(recommended, separator) + "Ohm";
    e12.currentText = FormatExactWithSubmultiplePrefix(exactCurrent12, separator) + "A";
    e12.powerText = FormatExactWithSubmultiplePrefix(exactPower12, separator) + "W";
    e12.powerClass = ClassifyPowerLoad(exactPower12);
    result.e12 = std::move(e12);

    if (input.toleranceWanted) {
        result.ranges = ComputeToleranceRanges(result.e12->recommendedResistance, *led, *supply,
                                               input.toleranceIndex, separator);
    }
    return std::nullopt;
}

}  // namespace

LedOutcome ComputeLedResistor(const LedCalculatorInput& input, char separator) {
    return LedOutcome::Run(
        [&](LedCalculatorResult& result) { return ComputeStages(input, separator, result); },
        // The stages finished before a failure are shown all the same.
        [](const LedCalculatorResult& result) { return result.resistance.has_value(); });
}

}  // namespace ohmrix

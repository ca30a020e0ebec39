// SPDX-License-Identifier: GPL-3.0-or-later
#include "led/led_calculator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "core/arithmetic_error.h"

namespace ohmrix {
namespace {

constexpr int kNoTolerance = -2;  // row marker: the tolerance box is not ticked

std::string WithSeparator(std::string text, char separator) {
    std::replace(text.begin(), text.end(), ',', separator);
    return text;
}

LedCalculatorInput Input(std::string supply, std::string led, std::string current,
                         int toleranceIndex = kNoTolerance) {
    LedCalculatorInput input;
    input.supplyVoltageText = std::move(supply);
    input.ledVoltageText = std::move(led);
    input.ledCurrentText = std::move(current);
    input.toleranceWanted = toleranceIndex != kNoTolerance;
    input.toleranceIndex = input.toleranceWanted ? toleranceIndex : -1;
    return input;
}

LedCalculatorResult Computed(const LedCalculatorInput& input, char separator = ',') {
    LedCalculatorResult result;
    const auto refusal = ComputeLedResistor(input, separator, result);
    EXPECT_FALSE(refusal) << "refused input " << static_cast<int>(refusal->input) << ", reason "
                          << static_cast<int>(refusal->reason);
    return result;
}

// A refusal leaves the result as it was.
std::optional<LedRefusal> Refusal(const LedCalculatorInput& input, char separator = ',') {
    LedCalculatorResult result;
    const auto refusal = ComputeLedResistor(input, separator, result);
    EXPECT_FALSE(result.stage1 || result.stage2 || result.stage3);
    return refusal;
}

// The stages computed before an arithmetic failure of type Error.
template <class Error>
LedCalculatorResult ComputedUntilFailure(const LedCalculatorInput& input, char separator = ',') {
    LedCalculatorResult result;
    EXPECT_THROW(ComputeLedResistor(input, separator, result), Error);
    return result;
}

// ---------------------------------------------------------------------------------------------
// Worked results, written with the comma.

struct ResultRow {
    const char* name;
    const char* supply;
    const char* led;
    const char* current;
    int toleranceIndex;
    const char* resistance;
    const char* power;
    PowerLoadClass powerClass;
    const char* recommended;
    const char* current12;
    const char* power12;
    PowerLoadClass power12Class;
    const char* resistanceRange;  // nullptr without a tolerance
    const char* currentRange;
    const char* powerRange;
    PowerLoadClass rangeClass;
};

constexpr auto N = PowerLoadClass::Normal;
constexpr auto M = PowerLoadClass::Marginal;
constexpr auto O = PowerLoadClass::Overloaded;

const ResultRow kResultRows[] = {
    {"Red12V10Percent", "12", "2", "20", 6, "500,0 Ohm", "200,0 mW", M, "560,0 Ohm", "17,9 mA",
     "178,6 mW", N, "(509,1 Ohm..616,0 Ohm)", "(16,2 mA..19,6 mA)", "(162,3 mW..196,4 mW)", N},
    {"White12V1Percent", "12", "3,2", "20", 3, "440,0 Ohm", "176,0 mW", N, "470,0 Ohm", "18,7 mA",
     "164,8 mW", N, "(465,3 Ohm..474,7 Ohm)", "(18,5 mA..18,9 mA)", "(163,1 mW..166,4 mW)", N},
    {"Blue24V20Percent", "24", "3,6", "20", 7, "1,0 KOhm", "408,0 mW", O, "1,2 KOhm", "17,0 mA",
     "346,8 mW", O, "(1,0 KOhm..1,4 KOhm)", "(14,2 mA..20,4 mA)", "(289,0 mW..416,2 mW)", O},
    {"ExactE12Value", "5", "3", "20", kNoTolerance, "100,0 Ohm", "40,0 mW", N, "100,0 Ohm",
     "20,0 mA", "40,0 mW", N, nullptr, nullptr, nullptr, N},
    {"QuarterAmpere", "5", "2", "250", kNoTolerance, "12,0 Ohm", "750,0 mW", O, "12,0 Ohm",
     "250,0 mA", "750,0 mW", O, nullptr, nullptr, nullptr, N},
    {"BelowOneOhm", "5", "4,5", "1000", kNoTolerance, "0,5 Ohm", "500,0 mW", O, "1,0 Ohm",
     "500,0 mA", "250,0 mW", O, nullptr, nullptr, nullptr, N},
};

// How the user's locale and typing meet: a comma locale reads a typed point as well.
struct Typing {
    const char* name;
    char separator;
    char typedSeparator;
};

const Typing kTypings[] = {
    {"CommaLocale", ',', ','}, {"CommaLocaleTypedPoint", ',', '.'}, {"PointLocale", '.', '.'}};

void PrintTo(const ResultRow& row, std::ostream* os) {
    *os << row.name;
}

class LedResultRows : public ::testing::TestWithParam<ResultRow> {};

TEST_P(LedResultRows, GivesEveryStageWithItsTextsAndClasses) {
    const ResultRow& row = GetParam();
    for (const Typing& typing : kTypings) {
        SCOPED_TRACE(typing.name);
        const char s = typing.separator;
        const auto input =
            Input(WithSeparator(row.supply, typing.typedSeparator),
                  WithSeparator(row.led, typing.typedSeparator),
                  WithSeparator(row.current, typing.typedSeparator), row.toleranceIndex);
        const LedCalculatorResult result = Computed(input, s);

        ASSERT_TRUE(result.stage1);
        EXPECT_EQ(result.stage1->resistanceText, WithSeparator(row.resistance, s));
        EXPECT_EQ(result.stage1->powerText, WithSeparator(row.power, s));
        EXPECT_EQ(result.stage1->powerClass, row.powerClass);

        ASSERT_TRUE(result.stage2);
        EXPECT_EQ(result.stage2->recommendedResistanceText, WithSeparator(row.recommended, s));
        EXPECT_EQ(result.stage2->currentText, WithSeparator(row.current12, s));
        EXPECT_EQ(result.stage2->powerText, WithSeparator(row.power12, s));
        EXPECT_EQ(result.stage2->powerClass, row.power12Class);

        if (row.resistanceRange == nullptr) {
            EXPECT_FALSE(result.stage3);
            continue;
        }
        ASSERT_TRUE(result.stage3);
        EXPECT_EQ(result.stage3->resistanceRange, WithSeparator(row.resistanceRange, s));
        EXPECT_EQ(result.stage3->currentRange, WithSeparator(row.currentRange, s));
        EXPECT_EQ(result.stage3->powerRange, WithSeparator(row.powerRange, s));
        EXPECT_EQ(result.stage3->powerClass, row.rangeClass);
    }
}

INSTANTIATE_TEST_SUITE_P(Worked, LedResultRows, ::testing::ValuesIn(kResultRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ComputeLedResistor, KeepsTheNumbersBehindTheTexts) {
    const auto result = Computed(Input("12", "2", "20", 6));
    ASSERT_TRUE(result.stage1 && result.stage2 && result.stage3);
    EXPECT_DOUBLE_EQ(result.stage1->resistance, 500);
    EXPECT_DOUBLE_EQ(result.stage1->power, 0.2);
    EXPECT_EQ(result.stage2->recommendedResistance, 560);
    EXPECT_DOUBLE_EQ(result.stage2->current, 10.0 / 560);
    EXPECT_DOUBLE_EQ(result.stage2->power, 10.0 * 10.0 / 560);
    EXPECT_DOUBLE_EQ(result.stage3->lowestResistance, 560 / 1.1);
    EXPECT_DOUBLE_EQ(result.stage3->highestResistance, 560 * 1.1);
}

TEST(ComputeLedResistor, PowerOfTheFirstStageComesFromTheTypedCurrent) {
    // 5 V - 4,5 V at 1 A: R = 0,5 Ohm rounds up to 1 Ohm, yet the first power stays d x I.
    const auto result = Computed(Input("5", "4,5", "1000"));
    ASSERT_TRUE(result.stage1);
    EXPECT_DOUBLE_EQ(result.stage1->power, 0.5);
}

TEST(ComputeLedResistor, NegativeLedVoltageWidensTheDifference) {
    const auto result = Computed(Input("5", "-1", "20"));
    ASSERT_TRUE(result.stage1);
    EXPECT_EQ(result.stage1->resistanceText, "300,0 Ohm");
}

TEST(ComputeLedResistor, IgnoresTheToleranceIndexWhenNoToleranceIsWanted) {
    LedCalculatorInput input = Input("12", "2", "20");
    for (int index : {-1, 0, 7, 8}) {
        input.toleranceIndex = index;
        const auto result = Computed(input);
        EXPECT_TRUE(result.stage2) << index;
        EXPECT_FALSE(result.stage3) << index;
    }
}

// ---------------------------------------------------------------------------------------------
// Input errors: the first failing check wins.

struct RefusalRow {
    const char* name;
    LedCalculatorInput input;
    LedRefusal refusal;
};

using enum LedInputField;
using enum RefusalReason;

const RefusalRow kRefusalRows[] = {
    {"ToleranceBeforeAnyText", Input("x", "y", "z", -1), {ToleranceList, NothingChosen}},
    {"ToleranceIndexBeyondTheList", Input("12", "2", "20", 8), {ToleranceList, NothingChosen}},
    {"SupplyBeforeLedVoltage", Input("12V", "y", "z"), {SupplyVoltage, Unreadable}},
    {"EmptySupply", Input("", "2", "20"), {SupplyVoltage, Unreadable}},
    {"LedVoltageBeforeCurrent", Input("12", "2..0", "z"), {LedVoltage, Unreadable}},
    {"CurrentText", Input("12", "2", "20 mA"), {LedCurrent, Unreadable}},
    {"TextsBeforeValues", Input("1", "2", "zz"), {LedCurrent, Unreadable}},
    {"EqualVoltages", Input("3", "3", "20"), {Voltages, Contradictory}},
    {"NegativeSupply", Input("-5", "2", "20"), {Voltages, Contradictory}},
    {"VoltagesBeforeCurrentValue", Input("2", "3", "0"), {Voltages, Contradictory}},
    {"ZeroCurrent", Input("5", "2", "0"), {LedCurrent, NotPositive}},
    {"NegativeCurrent", Input("5", "2", "-20"), {LedCurrent, NotPositive}},
    // The current underflows to 0 when divided by 1000.
    {"CurrentVanishesInAmperes", Input("5", "2", "1e-322"), {AllValues, NoResult}},
    // A denormal current whose quotient leaves the range of a double.
    {"ResistanceBeyondTheRange", Input("1e300", "0", "1e-300"), {AllValues, NoResult}},
    // A quotient below the smallest double: no resistor of 0 Ohm, and none rounded up to 1 Ohm.
    {"ResistanceVanishes", Input("1e-270", "0", "1e107"), {AllValues, NoResult}},
};

void PrintTo(const RefusalRow& row, std::ostream* os) {
    *os << row.name;
}

class LedRefusals : public ::testing::TestWithParam<RefusalRow> {};

TEST_P(LedRefusals, NameTheFirstFailingCheck) {
    const RefusalRow& row = GetParam();
    const auto refusal = Refusal(row.input);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->input, row.refusal.input);
    EXPECT_EQ(refusal->reason, row.refusal.reason);
}

INSTANTIATE_TEST_SUITE_P(InOrder, LedRefusals, ::testing::ValuesIn(kRefusalRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ComputeLedResistor, CommaFailsInAPointLocale) {
    EXPECT_EQ(Refusal(Input("12", "3,2", "20"), '.'), (LedRefusal{LedVoltage, Unreadable}));
}

// ---------------------------------------------------------------------------------------------
// Arithmetic failures keep what was produced before them.

TEST(ComputeLedResistor, GigaohmKeepsStageOneAndReportsIntegerOverflow) {
    for (const Typing& typing : kTypings) {
        SCOPED_TRACE(typing.name);
        const auto result = ComputedUntilFailure<IntegerOverflowError>(
            Input("1000", "0", WithSeparator("0,001", typing.typedSeparator), 6), typing.separator);
        ASSERT_TRUE(result.stage1);
        EXPECT_EQ(result.stage1->resistanceText, WithSeparator("1,0 GOhm", typing.separator));
        EXPECT_EQ(result.stage1->powerText, WithSeparator("1,0 mW", typing.separator));
        EXPECT_EQ(result.stage1->powerClass, PowerLoadClass::Normal);
        EXPECT_FALSE(result.stage2);
        EXPECT_FALSE(result.stage3);
    }
}

TEST(ComputeLedResistor, TypedNumberBeyondADoubleIsAnOverflowBeforeStageOne) {
    for (const auto& input : {Input("1e400", "x", "20"), Input("12", "2", "1e309")}) {
        const auto result = ComputedUntilFailure<FloatOverflowError>(input);
        EXPECT_FALSE(result.stage1);
    }
}

TEST(ComputeLedResistor, DifferenceBeyondADoubleIsAnOverflowBeforeStageOne) {
    const auto result =
        ComputedUntilFailure<FloatOverflowError>(Input("1.5e308", "-1.5e308", "20"));
    EXPECT_FALSE(result.stage1);
}

TEST(ComputeLedResistor, AbsurdPowerIsAnOverflowBeforeStageOne) {
    // R = 1000 Ohm is fine, but d x I = 10^397 W is not a double.
    const auto result = ComputedUntilFailure<FloatOverflowError>(Input("1e200", "0", "1e200"));
    EXPECT_FALSE(result.stage1);
}

TEST(ComputeLedResistor, AbsurdVoltageOverflowsTheE12DecadeAfterStageOne) {
    const auto result = ComputedUntilFailure<IntegerOverflowError>(Input("1e200", "0", "20"));
    ASSERT_TRUE(result.stage1);
    EXPECT_EQ(result.stage1->resistance, 1e200 / 0.02);
    EXPECT_FALSE(result.stage2);
}

TEST(ComputeLedResistor, AbsurdRangeOverflowsAfterStageTwo) {
    // 1.3e154 V over 0,99 Ohm rounded up to 1 Ohm: P12 = 1.69e308 W still fits, the
    // highest power of the 20 % range does not.
    const auto result =
        ComputedUntilFailure<FloatOverflowError>(Input("1.3e154", "0", "1.31e157", 7));
    ASSERT_TRUE(result.stage1);
    ASSERT_TRUE(result.stage2);
    EXPECT_EQ(result.stage2->recommendedResistance, 1.0);
    EXPECT_FALSE(result.stage3);
}

// ---------------------------------------------------------------------------------------------
// E12 rounding.

// strtod reads the point in the C locale, which this test program never leaves.
double Decimal(const std::string& text) {
    return std::strtod(text.c_str(), nullptr);
}

const char* const kE12[] = {"1.0", "1.2", "1.5", "1.8", "2.2", "2.7",
                            "3.3", "3.9", "4.7", "5.6", "6.8", "8.2"};

TEST(RoundUpToE12, GivesEveryE12ValueBackAndStepsToTheNextAboveIt) {
    // Each candidate must be the double nearest to the decimal value, at every decade.
    for (int exponent = 0; exponent <= 8; ++exponent) {
        for (int entry = 0; entry < 12; ++entry) {
            const std::string text = std::string(kE12[entry]) + "e" + std::to_string(exponent);
            SCOPED_TRACE(text);
            const double value = Decimal(text);
            EXPECT_EQ(RoundUpToE12(value), value);
            if (entry == 11 && exponent == 8) continue;
            const std::string next =
                entry < 11 ? std::string(kE12[entry + 1]) + "e" + std::to_string(exponent)
                           : "1.0e" + std::to_string(exponent + 1);
            EXPECT_EQ(RoundUpToE12(std::nextafter(value, 1e300)), Decimal(next));
        }
    }
}

TEST(RoundUpToE12, RoundsUpBetweenTheSteps) {
    const struct {
        double resistance;
        double expected;
    } cases[] = {{1e-300, 1.0}, {0.5, 1.0}, {1.0, 1.0}, {1.1, 1.2}, {12.5, 15},        {100, 100},
                 {440, 470},    {500, 560}, {8.3, 10},  {83, 100},  {8.2e8 - 1, 8.2e8}};
    for (const auto& c : cases) {
        EXPECT_EQ(RoundUpToE12(c.resistance), c.expected) << c.resistance;
    }
}

TEST(RoundUpToE12, OverflowsTheDecadeAbove820Megaohms) {
    // 10^9 is found in the pass with the decade 10^9; the decade still grows after it.
    for (double resistance : {std::nextafter(8.2e8, 1e300), 1e9, 8.2e9, 1e200,
                              std::numeric_limits<double>::infinity()}) {
        EXPECT_THROW(RoundUpToE12(resistance), IntegerOverflowError) << resistance;
    }
}

// ---------------------------------------------------------------------------------------------
// Power classes.

TEST(ClassifyPowerLoad, ThresholdsCountAsReached) {
    const struct {
        double power;
        double upper;
        PowerLoadClass expected;
    } cases[] = {
        {0.1, -1, N},
        {std::nextafter(0.2, 0.0), -1, N},
        {0.2, -1, M},
        {std::nextafter(0.25, 0.0), -1, M},
        {0.25, -1, O},
        {3.0, -1, O},
        {0.1, 0.19, N},
        {0.1, 0.2, M},
        {0.1, 0.25, O},
        {0.25, 0.3, O},
        // Either end counts, whichever is larger.
        {0.25, 0.1, O},
        {0.2, 0.1, M},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ClassifyPowerLoad(c.power, c.upper), c.expected) << c.power << ".." << c.upper;
    }
}

// ---------------------------------------------------------------------------------------------
// Tolerance ranges.

TEST(ComputeToleranceRanges, EachIndexHasItsOwnFactor) {
    const double factors[] = {1.001, 1.0025, 1.005, 1.01, 1.02, 1.05, 1.1, 1.2};
    for (int index = 0; index < 8; ++index) {
        const auto ranges = ComputeToleranceRanges(1000, 2, 12, index, ',');
        EXPECT_DOUBLE_EQ(ranges.highestResistance, 1000 * factors[index]) << index;
        EXPECT_DOUBLE_EQ(ranges.lowestResistance, 1000 / factors[index]) << index;
        EXPECT_DOUBLE_EQ(ranges.lowestCurrent, 10 / ranges.highestResistance) << index;
        EXPECT_DOUBLE_EQ(ranges.highestPower, 10 * 10 / ranges.lowestResistance) << index;
    }
}

TEST(ComputeToleranceRanges, RangeReachingTheRatingIsOverloaded) {
    // 5 V over 100 Ohm with 2 %: the lower end stays below 0,25 W, the upper end does not.
    const auto ranges = ComputeToleranceRanges(100, 0, 5, 4, ',');
    EXPECT_EQ(ranges.powerRange, "(245,1 mW..255,0 mW)");
    EXPECT_EQ(ranges.powerClass, PowerLoadClass::Overloaded);
}

TEST(ComputeToleranceRanges, RefusesAnIndexOutsideTheList) {
    EXPECT_THROW(ComputeToleranceRanges(100, 2, 12, -1, ','), std::out_of_range);
    EXPECT_THROW(ComputeToleranceRanges(100, 2, 12, 8, ','), std::out_of_range);
}

}  // namespace
}  // namespace ohmrix

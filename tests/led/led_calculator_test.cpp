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
#include "tests/core/random_values.h"

namespace ohmrix {
namespace {

// Checks ComputeLedResistor and ComputeToleranceRanges with fixed rows of worked texts, with drawn
// inputs held against an exact fraction reference, and with single cases at the limits of valid
// input and of a double. Input builds what the calculator gets; its outcome then passes through
// Computed, Refusal or ComputedUntilFailure, depending on the ending a test wants, and each of
// these also expects the other endings to be absent. These helpers only record a failure and
// return an empty result, so the tests assert that a stage is present before they look into it.
// Expected texts are written with a comma and converted where a test uses a point locale.
constexpr int kNoTolerance = -2;  // row marker: the tolerance box is not ticked

// Replaces every comma, so a text may hold commas only as decimal separators. Both ends of a range
// are converted and its dots stay: "(16,2 mA..19,6 mA)" becomes "(16.2 mA..19.6 mA)".
std::string WithSeparator(std::string text, char separator) {
    std::replace(text.begin(), text.end(), ',', separator);
    return text;
}

// An explicit index of -1 means that a tolerance is wanted but none is chosen, which the
// calculator has to refuse. That is why the marker for an unticked box is -2 and not -1.
LedCalculatorInput Input(std::string supply, std::string led, std::string current,
                         int toleranceIndex = kNoTolerance) {
    LedCalculatorInput input;
    input.supplyVoltageText = std::move(supply);
    input.ledVoltageText = std::move(led);
    input.ledCurrentText = std::move(current);
    input.toleranceWanted = toleranceIndex != kNoTolerance;
    // The marker itself is not passed on: without a tolerance the calculator sees -1.
    input.toleranceIndex = input.toleranceWanted ? toleranceIndex : -1;
    return input;
}

LedCalculatorResult Computed(const LedCalculatorInput& input, char separator = ',') {
    const LedOutcome outcome = ComputeLedResistor(input, separator);
    const LedRefusal* refusal = outcome.refusal();
    // The streamed part is evaluated only when the expectation fails, that is when refusal is not
    // null, so the dereference is never reached for an accepted input.
    EXPECT_FALSE(refusal) << "refused input " << static_cast<int>(refusal->input) << ", reason "
                          << static_cast<int>(refusal->reason);
    EXPECT_FALSE(outcome.arithmeticFailure());
    EXPECT_TRUE(outcome.Computed());
    // Without a value the caller gets a result whose stages are all empty, and its own ASSERT_TRUE
    // on a stage then ends the test.
    return outcome.value().value_or(LedCalculatorResult{});
}

// A refusal comes with nothing computed.
std::optional<LedRefusal> Refusal(const LedCalculatorInput& input, char separator = ',') {
    const LedOutcome outcome = ComputeLedResistor(input, separator);
    EXPECT_FALSE(outcome.value());
    EXPECT_FALSE(outcome.arithmeticFailure());
    // The refusal is copied out because outcome ends with this function. An empty return means
    // that nothing was refused, which the callers check for.
    if (const LedRefusal* refusal = outcome.refusal()) return *refusal;
    return std::nullopt;
}

// The stages computed before the arithmetic failure expected.
LedCalculatorResult ComputedUntilFailure(ArithmeticFailure expected,
                                         const LedCalculatorInput& input, char separator = ',') {
    const LedOutcome outcome = ComputeLedResistor(input, separator);
    EXPECT_EQ(outcome.arithmeticFailure(), expected);
    EXPECT_FALSE(outcome.refusal());
    const LedCalculatorResult result = outcome.value().value_or(LedCalculatorResult{});
    // A value after a failure holds at least the first stage.
    EXPECT_EQ(outcome.value().has_value(), result.resistance.has_value());
    return result;
}

// ---------------------------------------------------------------------------------------------
// Worked results, written with the comma.

struct ResultRow {
    const char* name;
    const char* supply;
    const char* led;
    const char* current;
    // Position in the tolerance list, counted from 0: 3 is 1 %, 4 is 2 %, 6 is 10 % and 7 is 20 %.
    // kNoTolerance leaves the box unticked.
    int toleranceIndex;
    // The first stage: the exact quotient and the power at the typed current, before any rounding
    // to an E12 value.
    const char* resistance;
    const char* power;
    PowerLoadClass powerClass;
    const char* recommended;
    // Current and power with the recommended resistor in place, so they follow from its value and
    // not from the typed current.
    const char* current12;
    const char* power12;
    PowerLoadClass power12Class;
    const char* resistanceRange;  // nullptr without a tolerance
    const char* currentRange;
    const char* powerRange;
    // Not compared in rows without a tolerance; N merely fills the place there.
    PowerLoadClass rangeClass;
};

constexpr auto N = PowerLoadClass::Normal;
constexpr auto M = PowerLoadClass::Marginal;
constexpr auto O = PowerLoadClass::Overloaded;

// The first row traced: 12 V - 2 V leaves 10 V, and 10 V / 0,02 A = 500 Ohm with 10 V x 0,02 A =
// 0,2 W. The next E12 value is 560 Ohm, giving 10 / 560 = 17,9 mA and 100 / 560 = 178,6 mW. With
// 10 % the resistor lies between 560 / 1,1 = 509,1 Ohm and 560 x 1,1 = 616 Ohm.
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
    // Judged on the typed decimals, not on binary doubles: (5 - 2.3) / 0.015 is 180 exactly,
    // itself an E12 value, where the doubles give a hair above it and the next value, 220.
    {"QuotientIsItselfAnE12Value", "5", "2,3", "15", kNoTolerance, "180,0 Ohm", "40,5 mW", N,
     "180,0 Ohm", "15,0 mA", "40,5 mW", N, nullptr, nullptr, nullptr, N},
    {"SmallDifferenceGivesItsE12Value", "3,6", "3", "5", kNoTolerance, "120,0 Ohm", "3,0 mW", N,
     "120,0 Ohm", "5,0 mA", "3,0 mW", N, nullptr, nullptr, nullptr, N},
    // 2 V x 0.1 A is 0.2 W exactly, which reaches the marginal class.
    {"PowerExactlyAtTheMarginalThreshold", "3,8", "1,8", "100", kNoTolerance, "20,0 Ohm",
     "200,0 mW", M, "22,0 Ohm", "90,9 mA", "181,8 mW", N, nullptr, nullptr, nullptr, N},
    // 6.25 Ohm and 12.95 mW are ties: they round away from zero.
    {"ResistanceTieRoundsUp", "1,7", "1,6", "16", kNoTolerance, "6,3 Ohm", "1,6 mW", N, "6,8 Ohm",
     "14,7 mA", "1,5 mW", N, nullptr, nullptr, nullptr, N},
    {"PowerTieRoundsUp", "1,6", "-0,99", "5", kNoTolerance, "518,0 Ohm", "13,0 mW", N, "560,0 Ohm",
     "4,6 mA", "12,0 mW", N, nullptr, nullptr, nullptr, N},
    // Exactly one of a unit takes no prefix, exactly 1000 ohms takes the next one.
    {"OneWattExactly", "10", "0", "100", kNoTolerance, "100,0 Ohm", "1,0 W", O, "100,0 Ohm",
     "100,0 mA", "1,0 W", O, nullptr, nullptr, nullptr, N},
    {"OneAmpereExactly", "1", "0", "1000", kNoTolerance, "1,0 Ohm", "1,0 W", O, "1,0 Ohm", "1,0 A",
     "1,0 W", O, nullptr, nullptr, nullptr, N},
    {"OneMilliwattAtOneKiloohm", "1", "0", "1", kNoTolerance, "1,0 KOhm", "1,0 mW", N, "1,0 KOhm",
     "1,0 mA", "1,0 mW", N, nullptr, nullptr, nullptr, N},
    {"OneMicrowattAtOneMegaohm", "1", "0", "0,001", kNoTolerance, "1,0 MOhm", "1,0 uW", N,
     "1,0 MOhm", "1,0 uA", "1,0 uW", N, nullptr, nullptr, nullptr, N},
    // The last E12 value of a decade is its own; a hair above it is the next decade's first.
    {"LastValueOfADecade", "8,2", "0", "100", kNoTolerance, "82,0 Ohm", "820,0 mW", O, "82,0 Ohm",
     "100,0 mA", "820,0 mW", O, nullptr, nullptr, nullptr, N},
    {"AboveTheLastValueOfADecade", "8,21", "0", "100", kNoTolerance, "82,1 Ohm", "821,0 mW", O,
     "100,0 Ohm", "82,1 mA", "674,0 mW", O, nullptr, nullptr, nullptr, N},
    // 6 V over 180 Ohm is 0,2 W exactly, and 5 V over 120 Ohm less 20 % is 0,25 W exactly.
    {"E12PowerExactlyAtTheMarginalThreshold", "6", "0", "33,4", kNoTolerance, "179,6 Ohm",
     "200,4 mW", M, "180,0 Ohm", "33,3 mA", "200,0 mW", M, nullptr, nullptr, nullptr, N},
    {"RangeExactlyAtTheRating", "5", "0", "41,7", 7, "119,9 Ohm", "208,5 mW", M, "120,0 Ohm",
     "41,7 mA", "208,3 mW", M, "(100,0 Ohm..144,0 Ohm)", "(34,7 mA..50,0 mA)",
     "(173,6 mW..250,0 mW)", O},
    {"E12PowerExactlyAtTheRating", "5", "0", "50", kNoTolerance, "100,0 Ohm", "250,0 mW", O,
     "100,0 Ohm", "50,0 mA", "250,0 mW", O, nullptr, nullptr, nullptr, N},
};

// How the user's locale and typing meet: a comma locale reads a typed point as well.
struct Typing {
    const char* name;
    // Handed to the calculator and expected in its result texts, whatever was typed.
    char separator;
    char typedSeparator;
};

// The fourth pairing, a comma typed in a point locale, is left out because it is refused;
// CommaFailsInAPointLocale covers it.
const Typing kTypings[] = {
    {"CommaLocale", ',', ','}, {"CommaLocaleTypedPoint", ',', '.'}, {"PointLocale", '.', '.'}};

// GoogleTest finds this overload through the namespace of ResultRow and prints the row's name in
// messages instead of its raw bytes.
void PrintTo(const ResultRow& row, std::ostream* os) {
    *os << row.name;
}

class LedResultRows : public ::testing::TestWithParam<ResultRow> {};

TEST_P(LedResultRows, GivesEveryStageWithItsTextsAndClasses) {
    const ResultRow& row = GetParam();
    // Each row runs under all three typings. A failing ASSERT leaves the whole test body, so it
    // also skips the typings still to come.
    for (const Typing& typing : kTypings) {
        SCOPED_TRACE(typing.name);
        const char s = typing.separator;
        const auto input =
            Input(WithSeparator(row.supply, typing.typedSeparator),
                  WithSeparator(row.led, typing.typedSeparator),
                  WithSeparator(row.current, typing.typedSeparator), row.toleranceIndex);
        const LedCalculatorResult result = Computed(input, s);

        ASSERT_TRUE(result.resistance);
        EXPECT_EQ(result.resistance->resistanceText, WithSeparator(row.resistance, s));
        EXPECT_EQ(result.resistance->powerText, WithSeparator(row.power, s));
        EXPECT_EQ(result.resistance->powerClass, row.powerClass);

        ASSERT_TRUE(result.e12);
        EXPECT_EQ(result.e12->recommendedResistanceText, WithSeparator(row.recommended, s));
        EXPECT_EQ(result.e12->currentText, WithSeparator(row.current12, s));
        EXPECT_EQ(result.e12->powerText, WithSeparator(row.power12, s));
        EXPECT_EQ(result.e12->powerClass, row.power12Class);

        if (row.resistanceRange == nullptr) {
            // Without a tolerance the third stage has to be absent altogether, not present with
            // empty texts.
            EXPECT_FALSE(result.ranges);
            // Goes on to the next typing; a return here would leave the other locales unchecked.
            continue;
        }
        ASSERT_TRUE(result.ranges);
        EXPECT_EQ(result.ranges->resistanceRange, WithSeparator(row.resistanceRange, s));
        EXPECT_EQ(result.ranges->currentRange, WithSeparator(row.currentRange, s));
        EXPECT_EQ(result.ranges->powerRange, WithSeparator(row.powerRange, s));
        EXPECT_EQ(result.ranges->powerClass, row.rangeClass);
    }
}

// GoogleTest builds the test names from the row names, so these have to be unique and may hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Worked, LedResultRows, ::testing::ValuesIn(kResultRows),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Everyday inputs against a reference of its own: supply and LED voltage with one decimal and
// whole milliamperes are integers in tenths of a volt and milliamperes, so every quantity is a
// fraction of small integers, here reduced, compared and rounded with 128-bit integers.

__extension__ typedef __int128 Integer;  // GCC's and clang's, with -Wpedantic

// The type does not enforce lowest terms: the text functions scale one side without reducing,
// which neither the comparison nor the rounding minds. A positive denominator, however, is needed
// by both.
struct Fraction {
    Integer numerator;
    Integer denominator;  // > 0
};

// Euclid's algorithm. With one argument 0 it gives the other's absolute value, so a zero numerator
// reduces to 0/1. The result is not negative, even where % leaves a negative remainder.
Integer Gcd(Integer a, Integer b) {
    while (b != 0) {
        const Integer rest = a % b;
        a = b;
        b = rest;
    }
    return a < 0 ? -a : a;
}

// The denominator must not be 0. As the divisor is positive, a positive denominator stays
// positive: 20/1000 becomes 1/50. Reducing after every operation keeps the factors small enough
// for later products to fit into 128 bits.
Fraction Reduced(Integer numerator, Integer denominator) {
    const Integer divisor = Gcd(numerator, denominator);
    return {numerator / divisor, denominator / divisor};
}
Fraction operator*(Fraction a, Fraction b) {
    return Reduced(a.numerator * b.numerator, a.denominator * b.denominator);
}
// b has to be positive, otherwise the new denominator would be 0 or negative. The reference
// divides only by currents, resistances and tolerance factors, all above 0.
Fraction operator/(Fraction a, Fraction b) {
    return Reduced(a.numerator * b.denominator, a.denominator * b.numerator);
}
// Cross-multiplying compares without any rounding, and keeps the direction only because both
// denominators are positive.
bool operator<=(Fraction a, Fraction b) {
    return a.numerator * b.denominator <= b.numerator * a.denominator;
}

// Rounded to tenths, a tie up (all values are positive), with the separator.
std::string TenthsText(Fraction value, char separator) {
    // Integer division of 10 x value + 1/2, with both sides doubled to stay whole. For 25/4 = 6,25
    // this is (500 + 4) / 8 = 63, shown as 6,3.
    const auto tenths = static_cast<long long>((20 * value.numerator + value.denominator) /
                                               (2 * value.denominator));
    return std::to_string(tenths / 10) + separator + std::to_string(tenths % 10);
}

// Takes a larger prefix from 1000 on, so 1200 becomes "1,2 K". The exact value decides and not the
// rounded one: 999,96 would stay without a prefix and read "1000,0". The unit is appended as given
// and may carry the punctuation of a range.
std::string LargeText(Fraction value, char separator, const char* unit) {
    const char* const prefixes[] = {" ", " K", " M", " G", " T"};
    int steps = 0;
    while (Fraction{1000, 1} <= value && steps < 4) {
        // Divides by 1000 exactly, as a larger denominator loses no digits.
        value.denominator *= 1000;
        ++steps;
    }
    return TenthsText(value, separator) + prefixes[steps] + unit;
}

// The counterpart for values below one: 1/5 W becomes 200/1 and reads "200,0 mW", while exactly 1
// keeps the plain unit. The limit of four steps also ends the loop for a value of 0.
std::string SmallText(Fraction value, char separator, const char* unit) {
    const char* const prefixes[] = {" ", " m", " u", " n", " p"};
    int steps = 0;
    while (!(Fraction{1, 1} <= value) && steps < 4) {
        value.numerator *= 1000;
        ++steps;
    }
    return TenthsText(value, separator) + prefixes[steps] + unit;
}

PowerLoadClass ClassOf(Fraction power) {
    // Both limits belong to the higher class: exactly 0,25 W is overloaded and exactly 0,2 W is
    // marginal. The higher limit is tested first because a power that reaches it reaches the lower
    // one too.
    if (Fraction{1, 4} <= power) return PowerLoadClass::Overloaded;
    if (Fraction{1, 5} <= power) return PowerLoadClass::Marginal;
    return PowerLoadClass::Normal;
}

// Walks the E12 values upwards from 1 Ohm and takes the first that is not below the resistance.
// 500 Ohm passes 470 and stops at 56 x 100 / 10 = 560; anything below 1 Ohm gives 1 Ohm.
Fraction NextE12(Fraction resistance) {
    Integer decade = 1;
    for (;;) {
        // Has to be in ascending order, as the first match wins. Beyond 82 the search goes on with
        // 10 in the next decade, so 82,1 Ohm gives 100 Ohm.
        for (int entry : {10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82}) {
            const Fraction candidate = Reduced(entry * decade, 10);
            if (resistance <= candidate) return candidate;
        }
        decade *= 10;
    }
}

TEST(ComputeLedResistor, EverydayInputsAgreeWithAnExactReference) {
    test::Random random(20261217);
    // The tolerances of the list in hundredths of a percent.
    const int tolerances[] = {10, 25, 50, 100, 200, 500, 1000, 2000};
    for (int i = 0; i < 3000; ++i) {
        const int supplyTenths = random.Between(1, 300);
        // The LED voltage stays at least a tenth of a volt below the supply. Together with a
        // current of at least 1 mA this keeps every drawn input computable, as Computed expects.
        const int ledTenths = random.Between(0, supplyTenths - 1);
        const int milliamperes = random.Between(1, 500);
        const int toleranceIndex = random.Chance(0.5) ? random.Between(0, 7) : kNoTolerance;
        // Writes tenths with the comma that Computed assumes by default: 120 becomes "12,0" and 3
        // becomes "0,3".
        const auto decimal = [](int tenths) {
            return std::to_string(tenths / 10) + "," + std::to_string(tenths % 10);
        };
        const auto input = Input(decimal(supplyTenths), decimal(ledTenths),
                                 std::to_string(milliamperes), toleranceIndex);
        SCOPED_TRACE(input.supplyVoltageText + " V, " + input.ledVoltageText + " V, " +
                     input.ledCurrentText + " mA, tolerance " + std::to_string(toleranceIndex));
        const LedCalculatorResult result = Computed(input);
        ASSERT_TRUE(result.resistance && result.e12);

        // For 12,0 V, 2,0 V and 20 mA the fractions are 10/1 V and 1/50 A, hence 500/1 Ohm and 1/5
        // W.
        const Fraction difference = Reduced(supplyTenths - ledTenths, 10);
        const Fraction current = Reduced(milliamperes, 1000);
        const Fraction resistance = difference / current;
        const Fraction power = difference * current;
        EXPECT_EQ(result.resistance->resistanceText, LargeText(resistance, ',', "Ohm"));
        EXPECT_EQ(result.resistance->powerText, SmallText(power, ',', "W"));
        EXPECT_EQ(result.resistance->powerClass, ClassOf(power));

        const Fraction recommended = NextE12(resistance);
        // The second stage starts from the voltage difference and the recommended value again; the
        // typed current no longer plays a part.
        const Fraction current12 = difference / recommended;
        const Fraction power12 = difference * current12;
        EXPECT_EQ(result.e12->recommendedResistanceText, LargeText(recommended, ',', "Ohm"));
        EXPECT_EQ(result.e12->currentText, SmallText(current12, ',', "A"));
        EXPECT_EQ(result.e12->powerText, SmallText(power12, ',', "W"));
        EXPECT_EQ(result.e12->powerClass, ClassOf(power12));

        if (toleranceIndex == kNoTolerance) {
            EXPECT_FALSE(result.ranges);
            continue;
        }
        ASSERT_TRUE(result.ranges);
        // 10 % is 1000 hundredths of a percent, so the factor is 11000/10000 = 11/10.
        const Fraction factor = Reduced(10000 + tolerances[toleranceIndex], 10000);
        // The lower end is divided by the factor, not reduced by the percentage: 560 Ohm with 10 %
        // gives 509,1 Ohm and not 504 Ohm.
        const Fraction lowest = recommended / factor;
        const Fraction highest = recommended * factor;
        // Current and power fall as the resistance rises, so the highest resistance belongs to the
        // lowest end of both other ranges.
        const Fraction lowestPower = difference * (difference / highest);
        const Fraction highestPower = difference * (difference / lowest);
        EXPECT_EQ(result.ranges->resistanceRange,
                  "(" + LargeText(lowest, ',', "Ohm..") + LargeText(highest, ',', "Ohm)"));
        EXPECT_EQ(result.ranges->currentRange, "(" + SmallText(difference / highest, ',', "A..") +
                                                   SmallText(difference / lowest, ',', "A)"));
        EXPECT_EQ(result.ranges->powerRange,
                  "(" + SmallText(lowestPower, ',', "W..") + SmallText(highestPower, ',', "W)"));
        // std::max compares the enumerators, so this picks the more severe end only while
        // PowerLoadClass lists its classes in ascending severity.
        EXPECT_EQ(result.ranges->powerClass, std::max(ClassOf(lowestPower), ClassOf(highestPower)));
    }
}

TEST(ComputeLedResistor, KeepsTheNumbersBehindTheTexts) {
    const auto result = Computed(Input("12", "2", "20", 6));
    ASSERT_TRUE(result.resistance && result.e12 && result.ranges);
    EXPECT_DOUBLE_EQ(result.resistance->resistance, 500);
    EXPECT_DOUBLE_EQ(result.resistance->power, 0.2);
    // Compared exactly because an E12 value of this size is a whole number; the quotients and
    // products around it are allowed the few units in the last place of EXPECT_DOUBLE_EQ.
    EXPECT_EQ(result.e12->recommendedResistance, 560);
    EXPECT_DOUBLE_EQ(result.e12->current, 10.0 / 560);
    EXPECT_DOUBLE_EQ(result.e12->power, 10.0 * 10.0 / 560);
    EXPECT_DOUBLE_EQ(result.ranges->lowestResistance, 560 / 1.1);
    EXPECT_DOUBLE_EQ(result.ranges->highestResistance, 560 * 1.1);
}

TEST(ComputeLedResistor, PowerOfTheFirstStageComesFromTheTypedCurrent) {
    // 5 V - 4,5 V at 1 A: R = 0,5 Ohm rounds up to 1 Ohm, yet the first power stays d x I.
    const auto result = Computed(Input("5", "4,5", "1000"));
    ASSERT_TRUE(result.resistance);
    // Derived from the rounded 1 Ohm, the power would be 0,5 x 0,5 / 1 = 0,25 W, so the two ways
    // of computing it cannot be confused here.
    EXPECT_DOUBLE_EQ(result.resistance->power, 0.5);
}

TEST(ComputeLedResistor, NegativeLedVoltageWidensTheDifference) {
    const auto result = Computed(Input("5", "-1", "20"));
    ASSERT_TRUE(result.resistance);
    // 5 V - (-1 V) = 6 V, and 6 V / 0,02 A = 300 Ohm: a negative LED voltage is accepted as a
    // value.
    EXPECT_EQ(result.resistance->resistanceText, "300,0 Ohm");
}

TEST(ComputeLedResistor, IgnoresTheToleranceIndexWhenNoToleranceIsWanted) {
    LedCalculatorInput input = Input("12", "2", "20");
    for (int index : {-1, 0, 7, 8}) {
        // Set directly, as Input would store -1 for an unticked box. 0 and 7 are the ends of the
        // list, while -1 and 8 would be refused if a tolerance were wanted.
        input.toleranceIndex = index;
        const auto result = Computed(input);
        EXPECT_TRUE(result.e12) << index;
        EXPECT_FALSE(result.ranges) << index;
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

// Many rows hold several errors at once to pin the order of the checks: the tolerance choice, the
// texts of supply, LED voltage and current, the two voltages against each other, the value of the
// current, and last the computed quantities. In TextsBeforeValues 1 V is below 2 V, yet the
// unreadable current is what gets reported.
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
    // The supply text has no separator and passes, so the LED voltage is the first to fail. A
    // comma locale reads both separators, a point locale only its own.
    EXPECT_EQ(Refusal(Input("12", "3,2", "20"), '.'), (LedRefusal{LedVoltage, Unreadable}));
}

// ---------------------------------------------------------------------------------------------
// Arithmetic failures keep what was produced before them.

TEST(ComputeLedResistor, GigaohmKeepsStageOneAndReportsIntegerOverflow) {
    for (const Typing& typing : kTypings) {
        SCOPED_TRACE(typing.name);
        // 1000 V / 0,000001 A is 10^9 Ohm and the power 1 mW, both fine for stage one; the failure
        // comes with the E12 value. A tolerance is chosen, so the missing ranges are due to the
        // failure and not to an unticked box.
        const auto result = ComputedUntilFailure(
            ArithmeticFailure::IntegerOverflow,
            Input("1000", "0", WithSeparator("0,001", typing.typedSeparator), 6), typing.separator);
        ASSERT_TRUE(result.resistance);
        EXPECT_EQ(result.resistance->resistanceText, WithSeparator("1,0 GOhm", typing.separator));
        EXPECT_EQ(result.resistance->powerText, WithSeparator("1,0 mW", typing.separator));
        EXPECT_EQ(result.resistance->powerClass, PowerLoadClass::Normal);
        EXPECT_FALSE(result.e12);
        EXPECT_FALSE(result.ranges);
    }
}

TEST(ComputeLedResistor, TypedNumberBeyondADoubleIsAnOverflowBeforeStageOne) {
    // In the first input the overflowing supply is reported although the LED voltage is
    // unreadable: the texts are read in order, and an overflow ends the reading like a refusal
    // does.
    for (const auto& input : {Input("1e400", "x", "20"), Input("12", "2", "1e309")}) {
        const auto result = ComputedUntilFailure(ArithmeticFailure::FloatOverflow, input);
        EXPECT_FALSE(result.resistance);
    }
}

TEST(ComputeLedResistor, DifferenceBeyondADoubleIsAnOverflowBeforeStageOne) {
    const auto result =
        ComputedUntilFailure(ArithmeticFailure::FloatOverflow, Input("1.5e308", "-1.5e308", "20"));
    // Each voltage fits into a double, but their difference of 3e308 V is above the largest one,
    // about 1.8e308.
    EXPECT_FALSE(result.resistance);
}

TEST(ComputeLedResistor, AbsurdPowerIsAnOverflowBeforeStageOne) {
    // R = 1000 Ohm is fine, but d x I = 10^397 W is not a double.
    const auto result =
        ComputedUntilFailure(ArithmeticFailure::FloatOverflow, Input("1e200", "0", "1e200"));
    EXPECT_FALSE(result.resistance);
}

TEST(ComputeLedResistor, AbsurdVoltageOverflowsTheE12DecadeAfterStageOne) {
    const auto result =
        ComputedUntilFailure(ArithmeticFailure::IntegerOverflow, Input("1e200", "0", "20"));
    // The quotient 5e201 Ohm and the power 2e198 W are ordinary doubles, so the first stage is
    // complete before the decade fails.
    ASSERT_TRUE(result.resistance);
    EXPECT_EQ(result.resistance->resistance, 1e200 / 0.02);
    EXPECT_FALSE(result.e12);
}

TEST(ComputeLedResistor, RangeJustWithinADoubleIsShown) {
    // 1.2e154 V over 1 Ohm: P12 = 1.44e308 W, and the 20 % range's highest power, 1.728e308 W,
    // still fits into a double.
    const auto result = Computed(Input("1.2e154", "0", "1.21e157", 7));
    // The typed current is 1.21e154 A, so the quotient is about 0,99 Ohm and rounds up to the 1
    // Ohm the figures above start from.
    ASSERT_TRUE(result.ranges);
    EXPECT_EQ(result.e12->recommendedResistance, 1.0);
    EXPECT_DOUBLE_EQ(result.ranges->highestPower, 1.728e308);
}

TEST(ComputeLedResistor, AbsurdRangeOverflowsAfterStageTwo) {
    // 1.3e154 V over 0,99 Ohm rounded up to 1 Ohm: P12 = 1.69e308 W still fits, the
    // highest power of the 20 % range does not.
    const auto result = ComputedUntilFailure(ArithmeticFailure::FloatOverflow,
                                             Input("1.3e154", "0", "1.31e157", 7));
    ASSERT_TRUE(result.resistance);
    ASSERT_TRUE(result.e12);
    EXPECT_EQ(result.e12->recommendedResistance, 1.0);
    // 1.69e308 W x 1.2 is about 2.03e308 W. The whole third stage is dropped then, including the
    // resistance and current ranges that would still fit.
    EXPECT_FALSE(result.ranges);
}

// ---------------------------------------------------------------------------------------------
// Tolerance ranges.

TEST(ComputeToleranceRanges, EachIndexHasItsOwnFactor) {
    const double factors[] = {1.001, 1.0025, 1.005, 1.01, 1.02, 1.05, 1.1, 1.2};
    for (int index = 0; index < 8; ++index) {
        // The arguments are the recommended resistance, the LED voltage and the supply voltage, in
        // this order, then the index and the separator. 12 V - 2 V leaves the 10 V used below.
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
    // 25 / 102 = 0,2451 W at the highest resistance and 25 x 1,02 / 100 = 0,255 W at the lowest.
    // One end at or above 0,25 W is enough for the class of the whole range.
    EXPECT_EQ(ranges.powerRange, "(245,1 mW..255,0 mW)");
    EXPECT_EQ(ranges.powerClass, PowerLoadClass::Overloaded);
}

TEST(ComputeToleranceRanges, RefusesAnIndexOutsideTheList) {
    // The indices directly beside the list, -1 and 8. Called directly the function throws; through
    // ComputeLedResistor the same indices come back as the refusal NothingChosen.
    EXPECT_THROW(ComputeToleranceRanges(100, 2, 12, -1, ','), std::out_of_range);
    EXPECT_THROW(ComputeToleranceRanges(100, 2, 12, 8, ','), std::out_of_range);
}

}  // namespace
}  // namespace ohmrix

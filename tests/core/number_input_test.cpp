// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/number_input.h"
#include "core/arithmetic_error.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "double_bits.h"
#include "random_values.h"
#include "reference/exact_decimal.h"

namespace ohmrix {
namespace {

// Texts are written with a comma for the locale's separator; each test runs with the comma
// and with the point. A point in a text stays a point: it always counts as the separator.
class ParseTest : public testing::TestWithParam<char> {
  protected:
    std::optional<double> Parse(std::string text) const {
        std::replace(text.begin(), text.end(), ',', GetParam());
        return ParseDecimalInput(text, GetParam());
    }
};

INSTANTIATE_TEST_SUITE_P(Separators, ParseTest, testing::Values(',', '.'),
                         [](const testing::TestParamInfo<char>& info) {
                             return info.param == ',' ? std::string("Comma") : std::string("Point");
                         });

struct ReadCase {
    const char* text;
    double expected;
};

TEST_P(ParseTest, AcceptedTexts) {
    constexpr double kDenormalMin = std::numeric_limits<double>::denorm_min();
    const ReadCase cases[] = {
        {"12", 12},
        {" 12 ", 12},
        {"   12", 12},
        {"2,0", 2},
        {"+3", 3},
        {"-3", -3},
        {"1e3", 1000},
        {"1E3", 1000},
        {",", 0},
        {"1.000", 1},  // never a thousands separator
        {"1.6", 1.6},
        {"1,6", 1.6},
        {"3E", 3},
        {"3e+", 3},
        {"3E-2", 0.03},
        {",5", 0.5},
        {"5,", 5},
        {"-,5", -0.5},
        {",e5", 0},
        {"  -1,5e+2  ", -150},
        {"007", 7},
        {"0,1", 0.1},
        {"4,7", 4.7},
        {"1,7976931348623157e308", std::numeric_limits<double>::max()},
        // Too small for a double: a denormal or zero, never a failure.
        {"4,9406564584124654e-324", kDenormalMin},
        {"3e-324", kDenormalMin},
        {"2e-324", 0},
        {"1e-400", 0},
        {"1e-99999999999999999999", 0},
        {"0e99999999999999999999", 0},
        {"0,0000000000000000000000000001e28", 1},
    };
    for (const ReadCase& c : cases) {
        const std::optional<double> value = Parse(c.text);
        ASSERT_TRUE(value.has_value()) << c.text;
        EXPECT_EQ(*value, c.expected) << c.text;
    }
}

TEST_P(ParseTest, RefusedTexts) {
    const char* const cases[] = {
        "",        " ",    "+",     "-",    "5V",  "1 000", "1,2,3", "1.2.3", "1,2.3",
        "e5",      "E",    "\t5",   "5\t",  "5\n", "++5",   "+-5",   "5-",    "- 5",
        "1e5,5",   "1e 5", "1e--5", "0x10", "inf", "nan",   "1_000", "5%",
        "\u00A05",  // a no-break space is not a blank
    };
    for (const char* text : cases) {
        EXPECT_EQ(Parse(text), std::nullopt) << '"' << text << '"';
    }
}

TEST_P(ParseTest, NegativeZeroKeepsItsSign) {
    const std::optional<double> value = Parse("-0,0");
    ASSERT_TRUE(value.has_value());
    EXPECT_TRUE(std::signbit(*value));
}

TEST_P(ParseTest, BeyondTheRangeOfADoubleIsAnOverflow) {
    for (const char* text : {"1e309", "-1e309", "1,7976931348623159e308", "1e99999999999999999999",
                             "100000000000000000000000000e300"}) {
        EXPECT_THROW(Parse(text), FloatOverflowError) << text;
    }
}

TEST_P(ParseTest, VeryLongInputsAreRead) {
    EXPECT_THROW(Parse(std::string(1'000'000, '7')), FloatOverflowError);
    EXPECT_EQ(Parse("0," + std::string(1'000'000, '0') + "1"), 0.0);
    EXPECT_EQ(Parse("1e" + std::string(1'000'000, '9') + "-"), std::nullopt);
    EXPECT_EQ(Parse("1e-" + std::string(1'000'000, '9')), 0.0);
    EXPECT_EQ(Parse(std::string(500'000, '0') + "47" + std::string(500'000, ' ')), 47.0);
}

// Digits far behind the first ones still decide a rounding that is otherwise an exact tie.
TEST_P(ParseTest, DigitsBeyondTheEightHundredthStillBreakATie) {
    const std::string tie = "1,00000000000000011102230246251565404236316680908203125";  // 1 + 2^-53
    const double above = std::nextafter(1.0, 2.0);
    EXPECT_EQ(Parse(tie), 1.0);  // ties to even
    EXPECT_EQ(Parse(tie + std::string(900, '0')), 1.0);
    EXPECT_EQ(Parse(tie + std::string(900, '0') + "1"), above);
    EXPECT_EQ(Parse(tie + std::string(900, '0') + "1e0"), above);
}

// The separator's own cases: a comma is only a separator where it is the locale's one.
TEST(ParseSeparatorTest, CommaInAPointLocaleIsRefused) {
    EXPECT_EQ(ParseDecimalInput("1,6", '.'), std::nullopt);
    EXPECT_EQ(ParseDecimalInput("1.6", '.'), 1.6);
    EXPECT_EQ(ParseDecimalInput("1.6", ','), 1.6);
    EXPECT_EQ(ParseDecimalInput("1.000", ','), 1.0);
    EXPECT_EQ(ParseDecimalInput("1.2,3", ','), std::nullopt);
}

// ---------------------------------------------------------------------------------------------
// Many seeded random texts against the slow exact reference of exact_decimal.h.

using reference::ExactDecimal;
using reference::ExactValue;
using test::Random;

constexpr double kMax = std::numeric_limits<double>::max();

// The exact number of a text of the grammar, with its sign.
struct TypedNumber {
    std::string text;
    bool negative = false;
    ExactDecimal magnitude;
};

TypedNumber RandomText(Random& random, char separator) {
    TypedNumber typed;
    typed.text = std::string(static_cast<size_t>(random.Between(0, 2)), ' ');
    const int sign = random.Between(0, 2);
    typed.negative = sign == 2;
    typed.text += sign == 0 ? "" : (sign == 1 ? "+" : "-");
    std::string intDigits = random.Digits(random.Between(0, 20));
    std::string fracDigits;
    const bool hasSeparator = intDigits.empty() || random.Chance(0.7);
    typed.text += intDigits;
    if (hasSeparator) {
        fracDigits = random.Digits(random.Between(0, 20));
        typed.text += (random.Chance(0.5) ? separator : '.') + fracDigits;
    }
    long exponent = 0;
    if (random.Chance(0.5)) {
        typed.text += random.Chance(0.5) ? "e" : "E";
        const int exponentSign = random.Between(0, 2);
        typed.text += exponentSign == 0 ? "" : (exponentSign == 1 ? "+" : "-");
        const std::string exponentDigits = random.Digits(random.Between(0, 3));
        typed.text += exponentDigits;
        exponent = exponentDigits.empty() ? 0 : std::stol(exponentDigits);
        exponent = exponentSign == 2 ? -exponent : exponent;
    }
    typed.text += std::string(static_cast<size_t>(random.Between(0, 2)), ' ');
    typed.magnitude = reference::FromDigits(intDigits + fracDigits,
                                            exponent - static_cast<long>(fracDigits.size()));
    return typed;
}

// From here on a double rounds to infinity: the largest double plus half its last place.
ExactDecimal OverflowThreshold() {
    return reference::Sum(ExactValue(kMax), ExactValue(std::ldexp(1.0, 970)));
}

// Checks that read is the double nearest to the exact number, a tie going to an even
// last bit, or that the number lies beyond the range of a double and read overflowed.
void ExpectCorrectlyRounded(const TypedNumber& typed, char separator) {
    static const ExactDecimal threshold = OverflowThreshold();
    if (reference::Compare(typed.magnitude, threshold) >= 0) {
        EXPECT_THROW(ParseDecimalInput(typed.text, separator), FloatOverflowError) << typed.text;
        return;
    }
    const std::optional<double> read = ParseDecimalInput(typed.text, separator);
    ASSERT_TRUE(read.has_value()) << typed.text;
    EXPECT_EQ(std::signbit(*read), typed.negative) << typed.text;
    const double magnitude = std::fabs(*read);
    const ExactDecimal exact = ExactValue(magnitude);
    const ExactDecimal below =
        magnitude == 0 ? exact
                       : reference::Midpoint(ExactValue(std::nextafter(magnitude, 0.0)), exact);
    const ExactDecimal above =
        magnitude == kMax ? threshold
                          : reference::Midpoint(exact, ExactValue(std::nextafter(magnitude, kMax)));
    const int fromBelow = reference::Compare(typed.magnitude, below);
    const int fromAbove = reference::Compare(typed.magnitude, above);
    ASSERT_TRUE(fromBelow >= 0 && fromAbove <= 0) << typed.text << " read as " << *read;
    if (fromBelow == 0 || fromAbove == 0) {
        EXPECT_EQ(BitsOf(magnitude) % 2, 0u) << typed.text;
    }
}

TEST(ParsePropertyTest, RandomTextsOfTheGrammarReadAsTheNearestDouble) {
    Random random(20260003);
    for (int i = 0; i < 20000; ++i) {
        const char separator = random.Chance(0.5) ? ',' : '.';
        ExpectCorrectlyRounded(RandomText(random, separator), separator);
    }
}

// Texts exactly halfway between two neighbouring doubles, and just either side of halfway.
TEST(ParsePropertyTest, TiesAndNearTiesBetweenNeighbours) {
    Random random(20260004);
    for (int i = 0; i < 2000; ++i) {
        const double low = std::fabs(random.AnyFinite());
        if (low == kMax) {
            continue;
        }
        const ExactDecimal middle =
            reference::Midpoint(ExactValue(low), ExactValue(std::nextafter(low, kMax)));
        std::string digits = middle.digits;
        long scale = middle.scale;
        const int where = random.Between(-1, 1);
        if (where == 1) {  // a hair above halfway
            digits += "1";
            --scale;
        } else if (where == -1 && digits.back() != '0') {  // a hair below: ...5 becomes ...49
            digits.back() = static_cast<char>(digits.back() - 1);
            digits += "9";
            --scale;
        }
        TypedNumber typed;
        typed.text = digits + "e" + std::to_string(scale);
        typed.magnitude = reference::FromDigits(digits, scale);
        ExpectCorrectlyRounded(typed, ',');
    }
}

}  // namespace
}  // namespace ohmrix

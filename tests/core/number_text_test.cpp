// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "double_bits.h"
#include "random_values.h"
#include "reference/exact_decimal.h"

namespace ohmrix {
namespace {

// Expected texts are written with a comma; each test runs with the comma and with the point.
class FormatTest : public testing::TestWithParam<char> {
  protected:
    // Swaps every comma, so an expected text may use one only as its decimal separator.
    std::string WithSeparator(std::string text) const {
        std::replace(text.begin(), text.end(), ',', GetParam());
        return text;
    }
};

// Only the TEST_P tests run once per separator. The property tests at the end are plain tests and
// choose their separator themselves.
INSTANTIATE_TEST_SUITE_P(Separators, FormatTest, testing::Values(',', '.'),
                         [](const testing::TestParamInfo<char>& info) {
                             return info.param == ',' ? std::string("Comma") : std::string("Point");
                         });

// One call of FormatFixed: decimals is the count of places after the separator, and expected is
// the whole text with a comma.
struct FixedCase {
    double value;
    int decimals;
    const char* expected;
};

// Two roundings follow each other: first to 18 significant digits, then to the wanted decimals.
// 0.45 becomes 0.450000000000000011 and goes up to 0,5, while 2.675 becomes 2.67499999999999982
// and stays at 2,67. The sign is settled last, so -0.04 gives 0,0 without a minus.
TEST_P(FormatTest, FixedDecimals) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    const FixedCase cases[] = {
        // A tie goes away from zero, judged on the 18 significant digits of the double.
        {1.25, 1, "1,3"},
        {0.25, 1, "0,3"},
        {0.35, 1, "0,3"},  // 0.349999999999999978
        {0.45, 1, "0,5"},  // 0.450000000000000011
        {0.15, 1, "0,1"},  // 0.149999999999999994
        {2.675, 2, "2,67"},
        {99.95, 1, "100,0"},  // 99.9500000000000028
        {0.5, 0, "1"},
        {2.5, 0, "3"},
        {47.5, 0, "48"},
        {46.5, 0, "47"},
        // The carry adds an integer digit.
        {9.96, 1, "10,0"},
        {999.96, 1, "1000,0"},
        {9.995, 2, "9,99"},  // 9.99499999999999922
        // At least one integer digit, and decimals below the first significant digit.
        {0.5, 1, "0,5"},
        {0.06, 1, "0,1"},
        {0.04, 1, "0,0"},
        {0.0, 1, "0,0"},
        {0.0, 0, "0"},
        {1e-300, 2, "0,00"},
        {1.99, 2, "1,99"},
        {3.0, 2, "3,00"},
        // Negative values keep their sign unless they round to zero.
        {-1.25, 1, "-1,3"},
        {-0.04, 1, "0,0"},
        {-0.0, 1, "0,0"},
        // Digits beyond the 18th are zeros.
        {123456789.125, 2, "123456789,13"},
        {1e20, 1, "100000000000000000000,0"},
        {1.2345678901234567e20, 1, "123456789012345668000,0"},
        {1e23, 0, "99999999999999991600000"},
        // Not finite.
        {std::numeric_limits<double>::quiet_NaN(), 1, "NAN"},
        {kInf, 1, "INF"},
        {-kInf, 1, "-INF"},
    };
    for (const FixedCase& c : cases) {
        EXPECT_EQ(FormatFixed(c.value, c.decimals, GetParam()), WithSeparator(c.expected))
            << c.value << " with " << c.decimals << " decimals";
    }
}

TEST_P(FormatTest, FixedWritesEveryIntegerDigitOfTheLargestDouble) {
    const std::string text = FormatFixed(std::numeric_limits<double>::max(), 1, GetParam());
    // 309 integer digits, the separator and one decimal.
    EXPECT_EQ(text.size(), 309u + 2u);
    EXPECT_EQ(text.substr(0, 18), "179769313486231571");
    // 309 integer digits less the 18 significant ones leave 291 zeros.
    EXPECT_EQ(text.substr(18), std::string(291, '0') + GetParam() + "0");
}

struct PrefixCase {
    double value;
    // The space stays even when there is no prefix, as in "470,0 ", so a unit can follow directly
    // in either case.
    const char* expected;  // the callers append the unit
};

TEST_P(FormatTest, PrefixedQuantities) {
    const PrefixCase cases[] = {
        {470, "470,0 "},
        {4700, "4,7 K"},
        {1000, "1,0 K"},
        {2.2e6, "2,2 M"},
        {999960, "1000,0 K"},  // no second scaling after the rounding
        {0.47, "0,5 "},
        {999.94, "999,9 "},
        {999.96, "1000,0 "},
        {1.25, "1,3 "},
        {3.3e9, "3,3 G"},
        {1e12, "1,0 T"},
        {0, "0,0 "},
        // Scaling stops at the last prefix: the prefix is never dropped.
        {1e15, "1000,0 T"},
        {4.7e18, "4700000,0 T"},
    };
    for (const PrefixCase& c : cases) {
        EXPECT_EQ(FormatWithMultiplePrefix(c.value, GetParam()), WithSeparator(c.expected))
            << c.value;
    }
}

// The third argument is the number of decimals; the calls that leave it out get one. 1990 becomes
// 1.99 K, which one decimal would show as 2,0 K.
TEST_P(FormatTest, MultiplePrefixWithTwoDecimals) {
    EXPECT_EQ(FormatWithMultiplePrefix(1990, GetParam(), 2), WithSeparator("1,99 K"));
    EXPECT_EQ(FormatWithMultiplePrefix(4.7, GetParam(), 2), WithSeparator("4,70 "));
    EXPECT_EQ(FormatWithMultiplePrefix(999995, GetParam(), 2), WithSeparator("1000,00 K"));
}

// No caller passes these; they must give a text and return.
TEST_P(FormatTest, NegativeAndNonFiniteValuesGiveTextWithoutHanging) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(FormatWithMultiplePrefix(-4700, GetParam()), WithSeparator("-4,7 K"));
    EXPECT_EQ(FormatWithMultiplePrefix(-0.47, GetParam()), WithSeparator("-0,5 "));
    EXPECT_EQ(FormatWithMultiplePrefix(kInf, GetParam()), "INF T");
    EXPECT_EQ(FormatWithMultiplePrefix(-kInf, GetParam()), "-INF T");
    EXPECT_EQ(FormatWithMultiplePrefix(kNaN, GetParam()), "NAN ");
}

// ---------------------------------------------------------------------------------------------
// Many seeded random values against the slow exact reference of exact_decimal.h.

using reference::ExactDecimal;
using reference::ExactValue;
using reference::Tie;
using test::Random;

// 18 significant digits of the exact value, then the wanted decimals with a tie away from zero.
std::string ReferenceFixed(double value, int decimals, char separator) {
    // The step to 18 digits must stay separate. Rounding the exact value straight to the decimals
    // could differ where the 18 digits land on a tie that the exact value only comes close to.
    const ExactDecimal digits18 = reference::RoundToSignificant(ExactValue(value), 18, Tie::ToEven);
    // The place is a power of ten, so one decimal is place -1, the tenths.
    const ExactDecimal rounded = reference::RoundAtPlace(digits18, -decimals, Tie::AwayFromZero);
    const std::string text = reference::PlainText(rounded, decimals, separator);
    // A result rounded to zero has no digits here, and then the minus is dropped, as for -0.04
    // with one decimal.
    return std::signbit(value) && !rounded.digits.empty() ? "-" + text : text;
}

// The scaling as the formatter describes it, with the suffix table written out again.
std::string ReferenceMultiple(double value, char separator) {
    // Meant for values from zero up: the loop compares the signed value, so a negative one would
    // get no prefix, unlike in the formatter.
    const char* const suffixes[] = {" ", " K", " M", " G", " T"};
    int steps = 0;
    // Four steps at most, so steps never passes the last suffix. Each division rounds to a double;
    // dividing once by 1e6 instead could change the last bit and, close to a tie, the printed
    // decimal.
    for (; steps < 4 && value >= 1000; ++steps) {
        value /= 1000;
    }
    return ReferenceFixed(value, 1, separator) + suffixes[steps];
}

// The seed is fixed, so a failure comes back on the next run. The message gives the bits of the
// value, from which the exact double can be rebuilt.
TEST(FormatPropertyTest, FixedMatchesTheExactReference) {
    Random random(20260001);
    for (int i = 0; i < 30000; ++i) {
        const int decimals = random.Between(0, 2);
        double value = 0;
        // Takes the three kinds of value in turn: any finite double, a size and sign as users
        // might meet them, and values close to a rounding tie for the decimals just drawn.
        switch (i % 3) {
            case 0:
                value = random.AnyFinite();
                break;
            case 1:
                value = random.OverDecades(-20, 25) * (random.Chance(0.1) ? -1 : 1);
                break;
            default:
                value = random.NearTie(decimals);
                break;
        }
        const char separator = random.Chance(0.5) ? ',' : '.';
        // ASSERT stops at the first mismatch instead of reporting thousands.
        ASSERT_EQ(FormatFixed(value, decimals, separator),
                  ReferenceFixed(value, decimals, separator))
            << BitsOf(value) << " with " << decimals << " decimals";
    }
}

TEST(FormatPropertyTest, PrefixMatchesTheExactReference) {
    Random random(20260002);
    for (int i = 0; i < 20000; ++i) {
        const double value = i % 2 == 0 ? random.OverDecades(-18, 18) : random.NearTie(1) * 1e3;
        ASSERT_EQ(FormatWithMultiplePrefix(value, ','), ReferenceMultiple(value, ','))
            << BitsOf(value);
    }
}

}  // namespace
}  // namespace ohmrix

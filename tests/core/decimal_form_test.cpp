// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/decimal_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

#include "random_values.h"
#include "reference/exact_decimal.h"

namespace ohmrix {
namespace {

struct FormCase {
    double value;
    int significantDigits;  // 0: the shortest digits that read back
    bool negative;
    const char* digits;
    int exponent;
};

TEST(DecimalFormTest, DigitsAndExponentOfADouble) {
    const FormCase cases[] = {
        // The shortest form is the number as typed.
        {4.35, 0, false, "435", 0},
        {0.1, 0, false, "1", -1},
        {1e21, 0, false, "1", 21},
        {-2.5, 0, true, "25", 0},
        {0.0, 0, false, "0", 0},
        {-4700.0, 0, true, "47", 3},
        // Where a general form switches between plain digits and an exponent.
        {1e15, 0, false, "1", 15},
        {1234567890123456.0, 0, false, "1234567890123456", 15},
        {123456789012345680.0, 0, false, "12345678901234568", 17},
        {0.0001, 0, false, "1", -4},
        {1.5e-5, 0, false, "15", -5},
        {std::numeric_limits<double>::denorm_min(), 0, false, "5", -324},
        // A fixed count rounds the exact binary value: 0.35 lies below its decimal.
        {0.35, 18, false, "349999999999999978", -1},
        {1.0, 3, false, "100", 0},
        // Rounding carries into the next decade.
        {9.96, 2, false, "10", 1},
        {-0.0996, 1, true, "1", -1},
    };
    for (const FormCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " to " << c.significantDigits << " digits");
        const DecimalForm form = ToDecimalForm(c.value, c.significantDigits);
        EXPECT_EQ(form.negative, c.negative);
        EXPECT_EQ(form.digits, c.digits);
        EXPECT_EQ(form.exponent, c.exponent);
        const DecimalDigits onStack = ToDecimalDigits(c.value, c.significantDigits);
        EXPECT_EQ(onStack.negative, c.negative);
        EXPECT_EQ(onStack.Digits(), c.digits);
        EXPECT_EQ(onStack.exponent, c.exponent);
    }
}

// expected's digits as a DecimalForm shows them: count digits (0: as they are, without
// trailing zeros), the first for 10^exponent.
std::pair<std::string, long> Shown(const reference::ExactDecimal& expected, int count) {
    std::string digits = expected.digits;
    if (count > 0) {
        digits.resize(static_cast<std::size_t>(count), '0');
    } else {
        digits.erase(digits.find_last_not_of('0') + 1);
    }
    return {digits, reference::LeadingExponent(expected)};
}

// Whichever conversions the build chose (the standard library's, or fmt's and fast_float's
// where it has none for double), the digits are the exact ones: a precision rounds the binary
// value, a tie to even, and the shortest form has the fewest digits that read back.
TEST(DecimalFormTest, RandomDoublesGetTheirExactDigits) {
    test::Random random(23);
    for (int i = 0; i < 4000; ++i) {
        const double value = i % 2 == 0
                                 ? random.AnyFinite()
                                 : (random.Chance(0.5) ? -1 : 1) * random.OverDecades(-8.0, 20.0);
        if (value == 0.0) continue;
        const int count = random.Between(1, kMaxSignificantDigits);
        SCOPED_TRACE(testing::Message() << "bits " << BitsOf(value) << ", " << count << " digits");
        const reference::ExactDecimal exact = reference::ExactValue(value);

        const DecimalDigits rounded = ToDecimalDigits(value, count);
        EXPECT_EQ(rounded.negative, value < 0);
        EXPECT_EQ(
            std::pair(std::string(rounded.Digits()), static_cast<long>(rounded.exponent)),
            Shown(reference::RoundToSignificant(exact, count, reference::Tie::ToEven), count));

        const DecimalDigits shortest = ToDecimalDigits(value, 0);
        EXPECT_EQ(shortest.negative, value < 0);
        EXPECT_EQ(std::pair(std::string(shortest.Digits()), static_cast<long>(shortest.exponent)),
                  Shown(reference::ShortestDigits(value), 0));
    }
}

TEST(DecimalFormTest, DigitsOnTheStackStopAtTheirCapacity) {
    const DecimalDigits third = ToDecimalDigits(1.0 / 3.0, 60);
    EXPECT_EQ(third.count, static_cast<std::size_t>(kMaxSignificantDigits));
    EXPECT_EQ(third.Digits(), ToDecimalForm(1.0 / 3.0, kMaxSignificantDigits).digits);
}

TEST(DecimalFormTest, IncrementCarriesThroughNines) {
    const struct {
        const char* before;
        const char* after;
    } cases[] = {{"0", "1"}, {"129", "130"}, {"199", "200"}, {"99", "100"}, {"999", "1000"}};
    for (const auto& c : cases) {
        std::string digits = c.before;
        IncrementDigits(digits);
        EXPECT_EQ(digits, c.after) << c.before;
    }
}

}  // namespace
}  // namespace ohmrix

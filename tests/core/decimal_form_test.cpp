// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/decimal_form.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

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

// SPDX-License-Identifier: GPL-3.0-or-later
#include "led/exact_quantity.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "core/arithmetic_error.h"

namespace ohmrix {
namespace {

using Integer = ExactQuantity::Integer;

// An integer power, so it stays exact at any size. It takes no negative exponent; Decimal puts
// those in the denominator.
Integer TenTo(unsigned exponent) {
    return boost::multiprecision::pow(Integer(10), exponent);
}

// digits x 10^exponent, exactly.
ExactQuantity Decimal(long long digits, int exponent) {
    // 25 with exponent -2 becomes the fraction 25/100. No double takes part, so a value such as
    // 0,2 is exactly one fifth.
    return exponent >= 0 ? ExactQuantity(Integer(digits) * TenTo(static_cast<unsigned>(exponent)))
                         : ExactQuantity(Integer(digits), TenTo(static_cast<unsigned>(-exponent)));
}

// A hair, 10^-30, above or below a value: closer than any double to it at these sizes.
ExactQuantity Above(const ExactQuantity& value) {
    return value + Decimal(1, -30);
}
// In doubles 1 - 10^-30 would be 1 again; here the difference survives and falls on the other side
// of a threshold.
ExactQuantity Below(const ExactQuantity& value) {
    return value - Decimal(1, -30);
}

// Equality goes through Compare, so every test that uses this also relies on its zero result.
bool Equal(const ExactQuantity& a, const ExactQuantity& b) {
    return Compare(a, b) == 0;
}

// ---------------------------------------------------------------------------------------------
// E12 rounding.

constexpr int kE12TwoDigit[] = {10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};

// Covers 1 ohm (10e-1) to 820 megohms (82e7). For 47e2, a hair below gives 4700, 4700 gives itself
// and a hair above gives 5600.
TEST(RoundUpToE12, GivesEveryE12ValueBackAndStepsToTheNextAboveIt) {
    for (int exponent = -1; exponent <= 7; ++exponent) {
        for (int entry = 0; entry < 12; ++entry) {
            const ExactQuantity value = Decimal(kE12TwoDigit[entry], exponent);
            SCOPED_TRACE(std::to_string(kE12TwoDigit[entry]) + "e" + std::to_string(exponent));
            EXPECT_TRUE(Equal(RoundUpToE12(value), value));
            EXPECT_TRUE(Equal(RoundUpToE12(Below(value)), value));
            // 82e7 is the largest result, so there is no next value to expect; the overflow test
            // below takes the step beyond it.
            if (entry == 11 && exponent == 7) continue;
            // After 82 the series starts again at 10 in the next decade: a hair above 8200 gives
            // 10e3.
            const ExactQuantity next =
                entry < 11 ? Decimal(kE12TwoDigit[entry + 1], exponent) : Decimal(10, exponent + 1);
            EXPECT_TRUE(Equal(RoundUpToE12(Above(value)), next));
        }
    }
}

// One ohm is the floor of the result. Without it 0.5 would go to the next series value, 0.56, and
// a tiny input to one far smaller still.
TEST(RoundUpToE12, AnythingUpToOneOhmIsOneOhm) {
    for (const ExactQuantity& resistance :
         {Decimal(1, -300), Decimal(5, -1), Below(Decimal(1, 0)), Decimal(1, 0)}) {
        EXPECT_TRUE(Equal(RoundUpToE12(resistance), Decimal(1, 0)));
    }
}

// The limit itself passes and a hair above it throws. 82e8 throws although it is a series value,
// so size decides and not membership.
TEST(RoundUpToE12, OverflowsTheDecadeAbove820Megaohms) {
    EXPECT_TRUE(Equal(RoundUpToE12(Decimal(82, 7)), Decimal(82, 7)));
    for (const ExactQuantity& resistance :
         {Above(Decimal(82, 7)), Decimal(1, 9), Decimal(82, 8), Decimal(1, 200)}) {
        EXPECT_THROW(RoundUpToE12(resistance), IntegerOverflowError);
    }
}

// ---------------------------------------------------------------------------------------------
// Power classes.

TEST(ClassifyPowerLoad, ThresholdsCountAsReached) {
    using enum PowerLoadClass;
    // Normal runs up to but not including 0,2 W, Marginal from there up to but not including 0,25
    // W, and Overloaded from 0,25 W on. The hair-below cases fail if a limit is compared after
    // rounding to a double.
    const struct {
        const char* name;
        ExactQuantity power;
        PowerLoadClass expected;
    } cases[] = {
        {"0", Decimal(0, 0), Normal},
        {"0,1 W", Decimal(1, -1), Normal},
        {"a hair below 0,2 W", Below(Decimal(2, -1)), Normal},
        {"0,2 W", Decimal(2, -1), Marginal},
        {"a hair below 0,25 W", Below(Decimal(25, -2)), Marginal},
        {"0,25 W", Decimal(25, -2), Overloaded},
        {"3 W", Decimal(3, 0), Overloaded},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ClassifyPowerLoad(c.power), c.expected) << c.name;
    }
}

// ---------------------------------------------------------------------------------------------
// Number texts: the prefix is chosen on the exact value, which is then rounded once.

struct TextCase {
    const char* name;
    ExactQuantity value;
    // Expected with a decimal comma. The space after the number stays even when no prefix letter
    // follows it.
    const char* text;
};

// The prefix is not chosen again after rounding: 0,99999 is 999,99 m, which rounds to 1000,0 m and
// not to 1,0. A tie goes up, so 1,25 u gives 1,3 u. Zero lies below every step and so ends at the
// last prefix, p.
TEST(FormatExactWithSubmultiplePrefix, StepsAtEachPowerOfAThousandBelowOne) {
    const TextCase cases[] = {
        {"1 exactly takes no prefix", Decimal(1, 0), "1,0 "},
        {"a hair below 1 is a thousandth", Below(Decimal(1, 0)), "1000,0 m"},
        {"1 m exactly", Decimal(1, -3), "1,0 m"},
        {"a hair below 1 m", Below(Decimal(1, -3)), "1000,0 u"},
        {"1 u exactly", Decimal(1, -6), "1,0 u"},
        {"1 n exactly", Decimal(1, -9), "1,0 n"},
        {"1 p exactly", Decimal(1, -12), "1,0 p"},
        {"below 1 p stays at p", Decimal(1, -15), "0,0 p"},
        {"zero ends at p", Decimal(0, 0), "0,0 p"},
        {"0,25 W", Decimal(25, -2), "250,0 m"},
        {"1000 takes no larger prefix", Decimal(1, 3), "1000,0 "},
        {"a tie rounds away from zero", Decimal(125, -8), "1,3 u"},
        {"one third", ExactQuantity(1, 3), "333,3 m"},
        {"10 V over 560 ohms", ExactQuantity(10, 560), "17,9 m"},
        {"0,999", Decimal(999, -3), "999,0 m"},
        {"0,99999 rounds up after its step", Decimal(99999, -5), "1000,0 m"},
        {"2,5", Decimal(25, -1), "2,5 "},
        {"0,47 p", Decimal(47, -14), "0,5 p"},
        {"10^20 in full", Decimal(1, 20), "100000000000000000000,0 "},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(FormatExactWithSubmultiplePrefix(c.value, ','), c.text) << c.name;
        std::string pointed = c.text;
        // Each expected text holds exactly one comma. A text without one would make replace throw,
        // as find would return npos.
        pointed.replace(pointed.find(','), 1, ".");
        EXPECT_EQ(FormatExactWithSubmultiplePrefix(c.value, '.'), pointed) << c.name;
    }
}

// The counterpart for large values: nothing smaller than one gets a prefix, so 0,5 stays "0,5 ",
// and T is the last step, so 10^15 is 1000,0 T.
TEST(FormatExactWithMultiplePrefix, StepsAtEachPowerOfAThousand) {
    // In the 18-digit row the value is 123456789012345678,9 T, and rounding at the 18th digit
    // gives ...679 with ,0 after it. In the 19-digit row the final 5 is a tie at that digit, so
    // ...785 becomes ...790.
    const TextCase cases[] = {
        {"below 1000 takes no prefix", Below(Decimal(1, 3)), "1000,0 "},
        {"999,9", Decimal(9999, -1), "999,9 "},
        {"1000 exactly", Decimal(1, 3), "1,0 K"},
        {"a hair below 1 M", Below(Decimal(1, 6)), "1000,0 K"},
        {"1 M exactly", Decimal(1, 6), "1,0 M"},
        {"the largest E12 value", Decimal(82, 7), "820,0 M"},
        {"1 G exactly", Decimal(1, 9), "1,0 G"},
        {"1 T exactly", Decimal(1, 12), "1,0 T"},
        {"beyond T stays at T", Decimal(1, 15), "1000,0 T"},
        {"below 1", Decimal(5, -1), "0,5 "},
        {"a tie rounds away from zero", Decimal(5, -2), "0,1 "},
        {"below the tie rounds to zero", Decimal(4, -2), "0,0 "},
        // From 18 significant digits before the decimal on, the value is rounded at the 18th,
        // zeros after it.
        {"18 digits and a fraction", Decimal(1234567890123456789LL, 11), "123456789012345679,0 T"},
        {"19 digits", Decimal(1234567890123456785LL, 12), "1234567890123456790,0 T"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(FormatExactWithMultiplePrefix(c.value, ','), c.text) << c.name;
    }
}

// ---------------------------------------------------------------------------------------------
// Doubles in and out.

TEST(ShortestDecimalOf, IsTheNumberAsTyped) {
    // The double 0.1 is not exactly one tenth; the result must be the short decimal that reads
    // back as this double, not its binary value.
    EXPECT_TRUE(Equal(ShortestDecimalOf(0.1), Decimal(1, -1)));
    EXPECT_TRUE(Equal(ShortestDecimalOf(-2.3), Decimal(-23, -1)));
    EXPECT_TRUE(Equal(ShortestDecimalOf(4.7e6), Decimal(47, 5)));
    // The double nearest to 1e300 differs from 10^300 as an integer, so an exact conversion of its
    // bits would fail here.
    EXPECT_TRUE(Equal(ShortestDecimalOf(1e300), Decimal(1, 300)));
}

TEST(NearestDouble, RoundsOnceToTheNearest) {
    EXPECT_EQ(NearestDouble(Decimal(1, -1)), 0.1);
    // IEEE division rounds correctly, so 1.0 / 3 is itself the double nearest to one third and can
    // serve as the expected value.
    EXPECT_EQ(NearestDouble(ExactQuantity(1, 3)), 1.0 / 3);
    EXPECT_EQ(NearestDouble(ExactQuantity(-2, 3)), -2.0 / 3);
    EXPECT_EQ(NearestDouble(Decimal(0, 0)), 0.0);
    // 2^53 + 1 lies halfway between two doubles: the even one.
    EXPECT_EQ(NearestDouble(ExactQuantity(Integer(9007199254740993LL))), 9007199254740992.0);
    // A value too large for a double stops at the largest finite one and does not become infinity.
    EXPECT_EQ(NearestDouble(Decimal(1, 400)), std::numeric_limits<double>::max());
    // The smallest subnormal is about 4.94e-324, so 5e-324 rounds to it and must not drop to zero.
    EXPECT_EQ(NearestDouble(Decimal(5, -324)), std::numeric_limits<double>::denorm_min());
}

}  // namespace
}  // namespace ohmrix

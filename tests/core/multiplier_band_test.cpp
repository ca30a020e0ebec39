// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/multiplier_band.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/engineering_notation.h"

namespace ohmrix {
namespace {

// Band numbers as plain int, so that one table column can hold the powers 0 to 9 as well as gold
// and silver, and compare with what the selectors return.
constexpr int kGold = Index(BandColour::Gold);
constexpr int kSilver = Index(BandColour::Silber);

// What one layout gives for a value: digits times the band's multiplier is the rounded value. For
// 4700 that is "47" with band 2 for four bands, and "470" with band 1 for five.
struct LayoutResult {
    int band;
    // What the selector leaves in its argument, compared exactly: 4700 must leave the very double
    // that 4.7 reads as.
    double figure;
    const char* digits;
};

struct SelectionCase {
    const char* valueText;  // as typed, with a comma for the locale's separator
    LayoutResult four;
    LayoutResult five;
};

// The values come through the decimal input, read with the comma and with the point.
class MultiplierBandTest : public testing::TestWithParam<char> {
  protected:
    // Only commas are swapped, so a text without one reads the same in both runs. A text the
    // parser refuses makes value() throw, which fails the test.
    double Read(std::string text) const {
        std::replace(text.begin(), text.end(), ',', GetParam());
        return ParseDecimalInput(text, GetParam()).value();
    }
};

INSTANTIATE_TEST_SUITE_P(Separators, MultiplierBandTest, testing::Values(',', '.'),
                         [](const testing::TestParamInfo<char>& info) {
                             // Words, because a GoogleTest parameter name may hold only letters,
                             // digits and underscores.
                             return info.param == ',' ? std::string("Comma") : std::string("Point");
                         });

// figure must be what the selector left behind, not the typed value, since the digits are worked
// out from it.
void ExpectLayout(int band, double figure, const LayoutResult& expected, BandCount bandCount) {
    EXPECT_EQ(band, expected.band);
    EXPECT_EQ(figure, expected.figure);
    EXPECT_EQ(SignificandDigits(figure, bandCount), expected.digits);
}

TEST_P(MultiplierBandTest, BandFigureAndDigits) {
    const SelectionCase cases[] = {
        {"47", {0, 47, "47"}, {kGold, 47, "470"}},
        {"100", {1, 1, "10"}, {0, 100, "100"}},
        {"470", {1, 4.7, "47"}, {0, 470, "470"}},
        {"1000", {2, 1, "10"}, {1, 1, "100"}},
        {"4700", {2, 4.7, "47"}, {1, 4.7, "470"}},
        {"10000", {3, 1, "10"}, {2, 1, "100"}},
        {"4,7", {kGold, 4.7, "47"}, {kSilver, 4.7, "470"}},
        {"1e9", {8, 1, "10"}, {7, 1, "100"}},
        // Bounds are inclusive: a power of ten takes the higher of its two bands.
        {"10", {0, 10, "10"}, {kGold, 10, "100"}},
        {"1", {kGold, 1, "10"}, {kSilver, 1, "100"}},
        {"0,1", {kSilver, 0.1, "10"}, {kSilver, 0.1, "100"}},
        {"99", {0, 99, "99"}, {kGold, 99, "990"}},
        {"1e10", {9, 1, "10"}, {8, 1, "100"}},
        {"9,9e10", {9, 9.9, "99"}, {8, 9.9, "990"}},
        {"1234", {2, 1.234, "12"}, {1, 1.234, "123"}},
        // Outside the layout's range the bare selection still answers; SelectColourCode
        // refuses these.
        {"0,47", {kSilver, 0.47, "47"}, {kSilver, 0.47, "470"}},
        {"0,047", {kSilver, 0.047, "47"}, {kSilver, 0.047, "470"}},
        {"2e11", {9, 20, "20"}, {9, 2, "200"}},
        // The digits carry into the next decade; SelectColourCode moves the carry.
        {"999", {1, 9.99, "100"}, {0, 999, "999"}},
    };
    // Each selector overwrites its argument with the figure, so each layout gets its own copy, and
    // both selections are done before the figures are compared.
    for (const SelectionCase& c : cases) {
        SCOPED_TRACE(c.valueText);
        double four = Read(c.valueText);
        double five = four;
        const int bandFour = SelectMultiplierBandFour(four, false);
        const int bandFive = SelectMultiplierBandFive(five, false);
        ExpectLayout(bandFour, four, c.four, BandCount::Four);
        ExpectLayout(bandFive, five, c.five, BandCount::Five);
    }
}

// With true as second argument, only a band that needs no fraction is accepted. A refusal returns
// -1 and must leave the value as it was.
TEST_P(MultiplierBandTest, PrefixRefusesAFractionLeftOver) {
    double value = Read("4700");
    EXPECT_EQ(SelectMultiplierBandFour(value, true), 2);

    value = Read("4,7");
    EXPECT_EQ(SelectMultiplierBandFour(value, true), -1);
    EXPECT_EQ(value, 4.7);  // unchanged
    value = Read("4,7");
    EXPECT_EQ(SelectMultiplierBandFive(value, true), -1);
    EXPECT_EQ(value, 4.7);

    // 4750 passes although two digits cannot show it: the figure 4.75 is rounded to "48"
    // afterwards, and that is no reason to refuse.
    value = Read("4,75") * 1000;
    EXPECT_EQ(SelectMultiplierBandFour(value, true), 2);
    EXPECT_EQ(SignificandDigits(value, BandCount::Four), "48");

    // The product falls just short of 2010, so a fraction remains and the band is refused. The
    // check below repeats the product to get the same double.
    value = Read("2,01") * 1000;  // 2009.9999999999998
    EXPECT_EQ(SelectMultiplierBandFour(value, true), -1);
    EXPECT_EQ(value, Read("2,01") * 1000);

    // The same value with false takes gold, so the refusal comes from the flag alone.
    value = Read("4,7");
    EXPECT_EQ(SelectMultiplierBandFour(value, false), kGold);
}

TEST(SignificandDigitsTest, TieGoesUp) {
    EXPECT_EQ(SignificandDigits(47.5, BandCount::Four), "48");
    EXPECT_EQ(SignificandDigits(46.5, BandCount::Four), "47");
    EXPECT_EQ(SignificandDigits(4.75, BandCount::Four), "48");
    EXPECT_EQ(SignificandDigits(99.5, BandCount::Four), "100");
    EXPECT_EQ(SignificandDigits(999.5, BandCount::Five), "1000");
    EXPECT_EQ(SignificandDigits(99.5, BandCount::Five), "995");
}

// Zero, negative and non-finite figures would never reach the limit: no digits, at once.
TEST(SignificandDigitsTest, NoDigitsForAFigureThatNeverReachesTheLimit) {
    for (const double figure :
         {0.0, -0.0, -4.7, std::numeric_limits<double>::quiet_NaN(),
          std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(SignificandDigits(figure, BandCount::Four), "") << figure;
        EXPECT_EQ(SignificandDigits(figure, BandCount::Five), "") << figure;
    }
}

TEST(SignificandDigitsTest, ExtremeFiguresGivePlainDigits) {
    const std::string tiny =
        SignificandDigits(std::numeric_limits<double>::denorm_min(), BandCount::Four);
    // Only the length is checked: even the smallest denormal has to be scaled up to two digits.
    EXPECT_EQ(tiny.size(), 2u);
    const std::string huge = SignificandDigits(1e30, BandCount::Five);
    // 1e30 as a double is slightly above the power of ten. Its first 18 significant digits end in
    // 2, and zeros fill the rest.
    EXPECT_EQ(huge, "1000000000000000020000000000000");
}

// The selectors write through their argument, so NaN and infinity need named variables here.
TEST(SelectMultiplierBandTest, NotFiniteValues) {
    double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(SelectMultiplierBandFour(nan, true), -1);
    double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(SelectMultiplierBandFive(inf, true), -1);
}

}  // namespace
}  // namespace ohmrix

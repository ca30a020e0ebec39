// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/band_colour.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace ohmrix {
namespace {

// One row of the colour code. An empty optional means that the colour has no meaning in that role,
// as gold has no digit, and the lookup must then answer nullopt rather than 0.
struct BandRowCase {
    BandColour colour;
    std::string_view name;
    std::optional<int> digit;
    std::optional<int> exponent;
    std::optional<double> tolerance;
};

// Written out from the colour code itself, not from the program's table.
constexpr BandRowCase kRows[] = {
    {BandColour::Schwarz, "Schwarz", 0, 0, std::nullopt},
    {BandColour::Braun, "Braun", 1, 1, 1.0},
    {BandColour::Rot, "Rot", 2, 2, 2.0},
    {BandColour::Orange, "Orange", 3, 3, std::nullopt},
    {BandColour::Gelb, "Gelb", 4, 4, std::nullopt},
    {BandColour::Gruen, "Grün", 5, 5, 0.5},
    {BandColour::Blau, "Blau", 6, 6, 0.25},
    {BandColour::Violett, "Violett", 7, 7, 0.1},
    {BandColour::Grau, "Grau", 8, 8, std::nullopt},
    {BandColour::Weiss, "Weiß", 9, 9, std::nullopt},
    {BandColour::Gold, "Gold", std::nullopt, -1, 5.0},
    {BandColour::Silber, "Silber", std::nullopt, -2, 10.0},
    {BandColour::Keiner, "(keiner)", std::nullopt, std::nullopt, 20.0},
};

// The rows stand in index order, so the running index checks the enum's numbering, the way back
// from a number to a colour and the bitmap numbers, which run from 100 for Schwarz to 112 for
// Keiner.
TEST(BandColourTest, EveryRowOfTheTable) {
    int index = 0;
    for (const BandRowCase& row : kRows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Index(row.colour), index);
        EXPECT_EQ(BandColourFromIndex(index), row.colour);
        EXPECT_EQ(BandName(row.colour), row.name);
        EXPECT_EQ(BandDigit(row.colour), row.digit);
        EXPECT_EQ(MultiplierExponent(row.colour), row.exponent);
        EXPECT_EQ(TolerancePercent(row.colour), row.tolerance);
        EXPECT_EQ(RingBitmapIdOf(row.colour), 100 + index);
        ++index;
    }
    // Fails when a colour is added to the program without a row here.
    EXPECT_EQ(index, kBandColourCount);
}

TEST(BandColourTest, IndicesOutsideTheTableHaveNoColour) {
    EXPECT_EQ(BandColourFromIndex(-1), std::nullopt);
    EXPECT_EQ(BandColourFromIndex(13), std::nullopt);
    // 13 is the first number after Keiner. The cast makes a BandColour that no enumerator names,
    // so each lookup has to cope with it instead of relying on the type.
    const auto stray = static_cast<BandColour>(13);
    EXPECT_EQ(BandName(stray), "");
    EXPECT_EQ(BandDigit(stray), std::nullopt);
    EXPECT_EQ(MultiplierExponent(stray), std::nullopt);
    EXPECT_EQ(TolerancePercent(stray), std::nullopt);
}

TEST(BandColourTest, SegmentsThatAreNoColour) {
    // Keiner has no ring picture of its own: its segment shows the plain body.
    EXPECT_EQ(RingBitmapIdOf(BandColour::Keiner), kPlainBodyBitmap);
    EXPECT_EQ(kLeftEndBitmap, 120);
    EXPECT_EQ(kRightEndBitmap, 121);
    EXPECT_EQ(kQuestionMarkBitmap, 122);
}

// Turns a list into plain numbers, so that the expected orders below can be written as indices.
template <size_t N>
std::array<int, N> Indices(const std::array<BandColour, N>& list) {
    std::array<int, N> indices{};
    for (size_t i = 0; i < N; ++i) {
        indices[i] = Index(list[i]);
    }
    return indices;
}

// Order matters as much as content here: the two tolerance lists hold the same eight colours, once
// by index and once by rising percentage.
TEST(BandColourTest, PageListsInItemOrder) {
    EXPECT_EQ(Indices(kFirstDigitList), (std::array{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(Indices(kOtherDigitList), (std::array{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(Indices(kMultiplierList), (std::array{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(Indices(kToleranceByColourList), (std::array{1, 2, 5, 6, 7, 10, 11, 12}));
    EXPECT_EQ(Indices(kToleranceByPercentList), (std::array{7, 6, 5, 1, 2, 10, 11, 12}));
}

// Checks the order against the percentages themselves. Starting from 0.0 also requires the first
// to be positive, and a colour without a tolerance makes value() throw and fails the test.
TEST(BandColourTest, ToleranceByPercentListRisesStrictly) {
    double previous = 0.0;
    for (const BandColour colour : kToleranceByPercentList) {
        const double percent = TolerancePercent(colour).value();
        EXPECT_GT(percent, previous) << BandName(colour);
        previous = percent;
    }
}

}  // namespace
}  // namespace ohmrix

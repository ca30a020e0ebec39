// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text_colours.h"

#include <gtest/gtest.h>

namespace ohmrix {
namespace {

// Checks the text colours from the designed colour of a load class, through the contrast ratio of
// two colours, to the mixing that moves a designed colour towards white or black until it reads on
// its background. ReadableTextColour is held to a table of finished colours, while MixedToContrast
// is tested by its property of stopping as soon as kMinimumTextContrast is reached. The mixing
// tests measure with ContrastRatio itself, so they mean something only while the test that pins it
// to known ratios passes.
TEST(TextColoursTest, PowerClassesHaveTheirDesignedColours) {
    EXPECT_EQ(DesignedPowerColour(PowerLoadClass::Normal), std::nullopt);
    EXPECT_EQ(DesignedPowerColour(PowerLoadClass::Marginal), kPureBlue);
    EXPECT_EQ(DesignedPowerColour(PowerLoadClass::Overloaded), kPureRed);
}

TEST(TextColoursTest, ContrastFollowsTheWcagFormula) {
    // The ratio is (lighter + 0.05) / (darker + 0.05) in relative luminance, here 1.05 / 0.05 =
    // 21.
    EXPECT_NEAR(ContrastRatio(kBlack, kWhite), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(kWhite, kWhite), 1.0, 1e-9);
    // Pure red has a luminance of 0.2126, which gives 1.05 / 0.2626, just under 4.00.
    EXPECT_NEAR(ContrastRatio(kPureRed, kWhite), 4.00, 0.006);
    EXPECT_NEAR(ContrastRatio(kWhite, Rgb{0x76, 0x76, 0x76}), 4.54, 0.006);
}

struct ShownCase {
    const char* name;
    Rgb designed, background;
    bool dark;
    // Matters on light backgrounds only: the two dark rows for red differ in this field and still
    // expect the same colour.
    OnLightBackground onLight;
    Rgb shown;
};

// The page's colours as it has always shown them, and the window's, from one rule.
const ShownCase kShown[] = {
    {"page, light: blue reads as it is", kPureBlue, {0xF0, 0xF0, 0xF0}, false,
     OnLightBackground::Darken, {0x00, 0x00, 0xFF}},
    {"page, light: red darkened", kPureRed, {0xF0, 0xF0, 0xF0}, false, OnLightBackground::Darken,
     {0xDD, 0x00, 0x00}},
    {"page, dark: blue lightened", kPureBlue, {0x20, 0x20, 0x20}, true, OnLightBackground::Darken,
     {0x76, 0x76, 0xFF}},
    {"page, dark: red lightened", kPureRed, {0x20, 0x20, 0x20}, true, OnLightBackground::Darken,
     {0xFF, 0x35, 0x35}},
    {"window, light: red as designed", kPureRed, kWhite, false, OnLightBackground::KeepDesigned,
     kPureRed},
    {"window, dark: as the page on the same background", kPureRed, {0x20, 0x20, 0x20}, true,
     OnLightBackground::KeepDesigned, {0xFF, 0x35, 0x35}},
};

TEST(TextColoursTest, EachFrontEndShowsItsColourFromOneRule) {
    for (const ShownCase& c : kShown) {
        SCOPED_TRACE(c.name);
        // Comparing the hex texts makes a failure print both colours in readable form.
        EXPECT_EQ(HexColour(ReadableTextColour(c.designed, c.background, c.dark, c.onLight)),
                  HexColour(c.shown));
    }
}

// Where the rule changes a colour, it changes it no further than the contrast needs.
TEST(TextColoursTest, AMixStopsAtTheFirstStepThatReads) {
    const Rgb backgrounds[] = {{0xF0, 0xF0, 0xF0}, kWhite, {250, 240, 215}, {0x20, 0x20, 0x20},
                               {53, 53, 53}, {85, 85, 85}};
    for (const Rgb background : backgrounds) {
        const bool dark = RelativeLuminance(background) < 0.5;
        const Rgb towards = dark ? kWhite : kBlack;
        for (const Rgb designed : {kPureBlue, kPureRed, Rgb{120, 120, 120}}) {
            SCOPED_TRACE(HexColour(designed) + " on " + HexColour(background));
            const Rgb shown = MixedToContrast(designed, towards, background);
            EXPECT_GE(ContrastRatio(shown, background), kMinimumTextContrast);
            // An unchanged colour took no step, so there is none to take back.
            if (shown == designed) continue;
            // One step back towards the designed colour does not read.
            const auto back = [&](std::uint8_t channel, std::uint8_t from) {
                // Moves a channel by one towards its designed value and leaves it alone once it is
                // there, so it cannot wrap around. Red shown as DD 00 00 goes back to DE 00 00.
                return static_cast<std::uint8_t>(channel == from ? channel
                                                 : channel > from ? channel - 1
                                                                  : channel + 1);
            };
            const Rgb before{back(shown.red, designed.red), back(shown.green, designed.green),
                             back(shown.blue, designed.blue)};
            EXPECT_LT(ContrastRatio(before, background), kMinimumTextContrast);
        }
    }
}

TEST(TextColoursTest, WhereNoMixReadsTheEndColourIsTaken) {
    // Even white reaches only 3.8:1 on this grey.
    const Rgb grey{130, 130, 130};
    ASSERT_LT(ContrastRatio(kWhite, grey), kMinimumTextContrast);
    // Designed colour and background are the same here, a ratio of 1, so the mix runs its whole
    // way and ends at white instead of failing.
    EXPECT_EQ(MixedToContrast(grey, kWhite, grey), kWhite);
}

}  // namespace
}  // namespace ohmrix

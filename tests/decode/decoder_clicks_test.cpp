// SPDX-License-Identifier: GPL-3.0-or-later
// What each click of the decoder page shows: the ring lines, the value line and the five
// slots of the picture for a chosen code, the third ring left alone with 4 rings, the message
// of an incomplete choice, and the ring-count buttons.
#include "decode/decoder_clicks.h"

#include <gtest/gtest.h>

#include <array>

#include "tests/core/changes_by_control.h"

namespace ohmrix {
namespace {

// Item indices of Ring1 to Ring5 (first digit list Braun..Weiß, other digits Schwarz..Weiß,
// multipliers Schwarz..Silber, tolerances 1 %, 2 %, 0,5 %, 0,25 %, 0,1 %, 5 %, 10 %, 20 %).
ColourCodeSelection Rings(int count, std::array<int, 5> indices) {
    ColourCodeSelection controls;
    controls.bandCount = count == 4 ? BandCount::Four : BandCount::Five;
    controls.ringIndex = indices;
    return controls;
}

struct ClickCase {
    const char* name;
    char separator;
    ColourCodeSelection controls;
    ChangeMap expected;
};

// clang-format off
const ClickCase kCases[] = {
    // Gelb Violett Rot Gold; Ring3 holds Orange, which 4 rings never read.
    {"4,7 KOhm, 5%", ',', Rings(4, {3, 7, 3, 2, 5}),
     {{"Label28.text", "Ring 1= 4"}, {"Label29.text", "Ring 2= 7"},
      {"Label31.text", "Ring 4= x100"}, {"Label33.text", "4,7 KOhm, 5%"},
      {"Image5.ring", "104"}, {"Image6.ring", "107"}, {"Image7.ring", "112"},
      {"Image8.ring", "102"}, {"Image9.ring", "110"}}},
    // Gelb Violett Gold (keiner).
    {"4.7 Ohm, 20%", '.', Rings(4, {3, 7, -1, 10, 7}),
     {{"Label28.text", "Ring 1= 4"}, {"Label29.text", "Ring 2= 7"},
      {"Label31.text", "Ring 4= :10"}, {"Label33.text", "4.7 Ohm, 20%"},
      {"Image5.ring", "104"}, {"Image6.ring", "107"}, {"Image7.ring", "112"},
      {"Image8.ring", "110"}, {"Image9.ring", "112"}}},
    // Braun Weiß Weiß Silber Violett: three digits need a second decimal.
    {"1,99 Ohm, 0.1%", ',', Rings(5, {0, 9, 9, 11, 4}),
     {{"Label28.text", "Ring 1= 1"}, {"Label29.text", "Ring 2= 9"}, {"Label30.text", "Ring 3= 9"},
      {"Label31.text", "Ring 4= :100"}, {"Label33.text", "1,99 Ohm, 0.1%"},
      {"Image5.ring", "101"}, {"Image6.ring", "109"}, {"Image7.ring", "109"},
      {"Image8.ring", "111"}, {"Image9.ring", "107"}}},
    // Rot Rot Rot Gold Blau with the point.
    {"22.2 Ohm, 0.25%", '.', Rings(5, {1, 2, 2, 10, 3}),
     {{"Label28.text", "Ring 1= 2"}, {"Label29.text", "Ring 2= 2"}, {"Label30.text", "Ring 3= 2"},
      {"Label31.text", "Ring 4= :10"}, {"Label33.text", "22.2 Ohm, 0.25%"},
      {"Image5.ring", "102"}, {"Image6.ring", "102"}, {"Image7.ring", "102"},
      {"Image8.ring", "110"}, {"Image9.ring", "106"}}},
    // Grün Blau Schwarz Braun Rot and Braun Schwarz Braun Grün: 2 % and 0,5 %.
    {"5,6 KOhm, 2%", ',', Rings(5, {4, 6, 0, 1, 1}),
     {{"Label28.text", "Ring 1= 5"}, {"Label29.text", "Ring 2= 6"}, {"Label30.text", "Ring 3= 0"},
      {"Label31.text", "Ring 4= x10"}, {"Label33.text", "5,6 KOhm, 2%"},
      {"Image5.ring", "105"}, {"Image6.ring", "106"}, {"Image7.ring", "100"},
      {"Image8.ring", "101"}, {"Image9.ring", "102"}}},
    {"100,0 Ohm, 0.5%", ',', Rings(4, {0, 0, -1, 1, 2}),
     {{"Label28.text", "Ring 1= 1"}, {"Label29.text", "Ring 2= 0"},
      {"Label31.text", "Ring 4= x10"}, {"Label33.text", "100,0 Ohm, 0.5%"},
      {"Image5.ring", "101"}, {"Image6.ring", "100"}, {"Image7.ring", "112"},
      {"Image8.ring", "101"}, {"Image9.ring", "105"}}},

    // An incomplete choice only gives the message; the focus stays.
    {"no list chosen", ',', Rings(4, {-1, -1, -1, -1, -1}),
     {{"message", "Bitte nen gültigen Farbcode einstellen !"}}},
    {"4 rings without a tolerance", ',', Rings(4, {3, 7, -1, 2, -1}),
     {{"message", "Bitte nen gültigen Farbcode einstellen !"}}},
    {"5 rings without the third ring", ',', Rings(5, {0, 0, -1, 1, 0}),
     {{"message", "Bitte nen gültigen Farbcode einstellen !"}}},
    {"an index beyond its list", ',', Rings(4, {9, 7, -1, 2, 5}),
     {{"message", "Bitte nen gültigen Farbcode einstellen !"}}},
};
// clang-format on

TEST(DecoderClicksTest, Button2ShowsExactlyWhatTheCodeGives) {
    for (const ClickCase& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ChangesByControl(DecoderComputeClick(c.controls, c.separator)), c.expected);
    }
}

TEST(DecoderClicksTest, RingCountButtonsOnlySwitchTheThirdRing) {
    EXPECT_EQ(
        ChangesByControl(DecoderFourRingsClick()),
        (ChangeMap{{"Ring3.enabled", "0"}, {"Label25.enabled", "0"}, {"Label30.enabled", "0"}}));
    EXPECT_EQ(
        ChangesByControl(DecoderFiveRingsClick()),
        (ChangeMap{{"Ring3.enabled", "1"}, {"Label25.enabled", "1"}, {"Label30.enabled", "1"}}));
}

}  // namespace
}  // namespace ohmrix

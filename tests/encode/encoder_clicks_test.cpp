// SPDX-License-Identifier: GPL-3.0-or-later
// What each click of the encoder page shows: the ring lines and slots of a typed value, the
// third and fifth lines left alone where the code has no such ring, the refusals with the focus
// on Edit1, a number beyond a double, and the two switches.
#include "encode/encoder_clicks.h"

#include <gtest/gtest.h>

#include "tests/core/changes_by_control.h"

namespace ohmrix {
namespace {

// Edit1's text, ComboBox1's item (-1 none, 0 "(nix)", 1 K, 2 M, 3 G), the ring count and
// ComboBox2's item (0,1 %, 0,25 %, 0,5 %, 1 %, 2 %, 5 %, 10 %, 20 %); a tolerance of -2 leaves
// CheckBox2 unchecked.
EncoderInput Entry(const char* typed, int prefix, int rings, int tolerance = -2) {
    EncoderInput controls;
    controls.valueText = typed;
    controls.prefixIndex = prefix;
    controls.bandCount = rings == 4 ? BandCount::Four : BandCount::Five;
    controls.toleranceWanted = tolerance != -2;
    controls.toleranceIndex = tolerance == -2 ? 4 : tolerance;  // unchecked: a stale item
    return controls;
}

struct ClickCase {
    const char* name;
    char separator;
    EncoderInput controls;
    ChangeMap expected;
};

constexpr const char* kUnreadable = "Widerstandswert sieht ungültig aus !";
constexpr const char* kNotRepresentable = "Widerstandswert nicht darstellbar !";

// clang-format off
const ClickCase kCases[] = {
    // 4 rings: the third slot plain, Label38 kept; no tolerance: Label40 and slot 5 kept.
    {"47 (nix), 4 rings", ',', Entry("47", 0, 4),
     {{"Label36.text", "1. Ring = Gelb"}, {"Label37.text", "2. Ring = Violett"},
      {"Label39.text", "4. Ring = Schwarz"},
      {"Image12.ring", "104"}, {"Image13.ring", "107"}, {"Image14.ring", "112"},
      {"Image15.ring", "100"}}},
    {"4,7 K, 4 rings, 5 %", ',', Entry("4,7", 1, 4, 5),
     {{"Label36.text", "1. Ring = Gelb"}, {"Label37.text", "2. Ring = Violett"},
      {"Label39.text", "4. Ring = Rot"}, {"Label40.text", "5. Ring = Gold"},
      {"Image12.ring", "104"}, {"Image13.ring", "107"}, {"Image14.ring", "112"},
      {"Image15.ring", "102"}, {"Image16.ring", "110"}}},
    {"0.47 (nix), 20 %, point locale", '.', Entry("0.47", 0, 4, 7),
     {{"Label36.text", "1. Ring = Gelb"}, {"Label37.text", "2. Ring = Violett"},
      {"Label39.text", "4. Ring = Silber"}, {"Label40.text", "5. Ring = (keiner)"},
      {"Image12.ring", "104"}, {"Image13.ring", "107"}, {"Image14.ring", "112"},
      {"Image15.ring", "111"}, {"Image16.ring", "112"}}},
    // The point is read under the comma too.
    {"4.7 M, 5 rings, 1 %", ',', Entry("4.7", 2, 5, 3),
     {{"Label36.text", "1. Ring = Gelb"}, {"Label37.text", "2. Ring = Violett"},
      {"Label38.text", "3. Ring = Schwarz"}, {"Label39.text", "4. Ring = Gelb"},
      {"Label40.text", "5. Ring = Braun"},
      {"Image12.ring", "104"}, {"Image13.ring", "107"}, {"Image14.ring", "100"},
      {"Image15.ring", "104"}, {"Image16.ring", "101"}}},
    // CheckBox2 checked without a choice: the fifth ring is the first tolerance colour's.
    {"47 (nix), 5 rings, no tolerance item", ',', Entry("47", 0, 5, -1),
     {{"Label36.text", "1. Ring = Gelb"}, {"Label37.text", "2. Ring = Violett"},
      {"Label38.text", "3. Ring = Schwarz"}, {"Label39.text", "4. Ring = Gold"},
      {"Label40.text", "5. Ring = Violett"},
      {"Image12.ring", "104"}, {"Image13.ring", "107"}, {"Image14.ring", "100"},
      {"Image15.ring", "110"}, {"Image16.ring", "107"}}},
    // 999 rounds to 1,0 K: the carry takes the next multiplier.
    {"999 without a prefix", ',', Entry("999", -1, 4),
     {{"Label36.text", "1. Ring = Braun"}, {"Label37.text", "2. Ring = Schwarz"},
      {"Label39.text", "4. Ring = Rot"},
      {"Image12.ring", "101"}, {"Image13.ring", "100"}, {"Image14.ring", "112"},
      {"Image15.ring", "102"}}},

    // Refusals: only the message, and Edit1 takes the focus.
    {"empty", ',', Entry("", -1, 4), {{"message", kUnreadable}, {"focus", "Edit1"}}},
    {"trailing letter", ',', Entry("4,7x", 0, 4), {{"message", kUnreadable}, {"focus", "Edit1"}}},
    {"zero", ',', Entry("0", 0, 4, 5), {{"message", kNotRepresentable}, {"focus", "Edit1"}}},
    {"negative", ',', Entry("-47", 0, 5), {{"message", kNotRepresentable}, {"focus", "Edit1"}}},
    {"not whole after the prefix", ',', Entry("0,0047", 1, 4),
     {{"message", kNotRepresentable}, {"focus", "Edit1"}}},
    {"beyond white", ',', Entry("1000", 3, 4), {{"message", kNotRepresentable}, {"focus", "Edit1"}}},
    {"carry past white", ',', Entry("99,96", 3, 4),
     {{"message", kNotRepresentable}, {"focus", "Edit1"}}},

    // A number beyond a double is an arithmetic failure: its message, the focus stays.
    {"typed beyond a double", ',', Entry("1e309", 0, 5, 1),
     {{"message", "Rechenfehler: Gleitkommaüberlauf"}}},
    {"beyond a double with its prefix", ',', Entry("1e300", 3, 5, 1),
     {{"message", "Rechenfehler: Gleitkommaüberlauf"}}},
};
// clang-format on

TEST(EncoderClicksTest, Button3ShowsExactlyWhatTheValueGives) {
    for (const ClickCase& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ChangesByControl(EncoderComputeClick(c.controls, c.separator)), c.expected);
    }
}

// Each item of ComboBox2 paints its band in slot 5 and names it in Label40.
TEST(EncoderClicksTest, EachToleranceItemGivesItsBand) {
    struct Tolerance {
        const char* line;
        const char* band;
    };
    const Tolerance tolerances[] = {{"5. Ring = Violett", "107"}, {"5. Ring = Blau", "106"},
                                    {"5. Ring = Grün", "105"},    {"5. Ring = Braun", "101"},
                                    {"5. Ring = Rot", "102"},     {"5. Ring = Gold", "110"},
                                    {"5. Ring = Silber", "111"},  {"5. Ring = (keiner)", "112"}};
    for (int index = 0; index < static_cast<int>(std::size(tolerances)); ++index) {
        SCOPED_TRACE(index);
        const ChangeMap shown =
            ChangesByControl(EncoderComputeClick(Entry("4,7", 1, 4, index), ','));
        EXPECT_EQ(shown.at("Label40.text"), tolerances[index].line);
        EXPECT_EQ(shown.at("Image16.ring"), tolerances[index].band);
    }
}

TEST(EncoderClicksTest, SwitchesChangeOnlyTheirControl) {
    EXPECT_EQ(ChangesByControl(EncoderFourRingsClick()), (ChangeMap{{"Label38.enabled", "0"}}));
    EXPECT_EQ(ChangesByControl(EncoderFiveRingsClick()), (ChangeMap{{"Label38.enabled", "1"}}));
    EXPECT_EQ(ChangesByControl(EncoderToleranceWantedClick(true)),
              (ChangeMap{{"ComboBox2.enabled", "1"}}));
    EXPECT_EQ(ChangesByControl(EncoderToleranceWantedClick(false)),
              (ChangeMap{{"ComboBox2.enabled", "0"}}));
}

}  // namespace
}  // namespace ohmrix

// SPDX-License-Identifier: GPL-3.0-or-later
// What each click of the calculator page shows: which label gets which text and power class,
// the recommended resistor's rings in both layouts, the message and focus of each refusal, the
// stages kept before an arithmetic failure, and the switch of the tolerance controls. The
// texts themselves are the LED computation's (led_calculator_test.cpp).
#include "led/calculator_clicks.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "tests/core/changes_by_control.h"

namespace ohmrix {
namespace {

// The controls of one click; a tolerance index of -1 leaves CheckBox1 unchecked.
CalculatorControls Controls(const char* supply, const char* ledVoltage, const char* current,
                            int toleranceIndex = -1, bool fiveRings = false) {
    CalculatorControls controls;
    // The three texts go in exactly as given, so rows can pass empty boxes, stray units or the
    // wrong separator through to the click.
    controls.supplyVoltageText = supply;
    controls.ledVoltageText = ledVoltage;
    controls.ledCurrentText = current;
    // The box state follows from the index: -1 unchecks it, while 8, which is beyond the list,
    // still checks it and so reaches the refusal for an unusable choice.
    controls.toleranceWanted = toleranceIndex >= 0;
    controls.toleranceIndex = toleranceIndex;
    controls.fiveRings = fiveRings;
    return controls;
}

// The same with CheckBox1 checked, whatever CB4 holds.
CalculatorControls WithCheckBox1(CalculatorControls controls) {
    // Controls cannot express a checked box with nothing chosen, because its index of -1 also
    // unchecks the box. Setting the flag afterwards gives that state.
    controls.toleranceWanted = true;
    return controls;
}

// One click and the full set of changes it must cause. Keys join a control and its property, and a
// control that is absent from expected must not be touched.
struct ClickCase {
    const char* name;
    char separator;
    CalculatorControls controls;
    ChangeMap expected;
};

// clang-format off
const ClickCase kResults[] = {
    {"12 V, 2,0 V, 20 mA, 10 %", ',', Controls("12", "2,0", "20", 6),
     {{"Label2.text", "500,0 Ohm"}, {"Label4.text", "200,0 mW"}, {"Label4.class", "Marginal"},
      {"Label16.text", "560,0 Ohm"}, {"Label17.text", "17,9 mA"}, {"Label18.text", "178,6 mW"},
      {"Label18.class", "Normal"},
      {"Label19.text", "(509,1 Ohm..616,0 Ohm)"}, {"Label20.text", "(16,2 mA..19,6 mA)"},
      {"Label21.text", "(162,3 mW..196,4 mW)"}, {"Label21.class", "Normal"},
      {"RingImage1.ring", "105"}, {"RingImage2.ring", "106"}, {"RingImage3.ring", "112"},
      {"RingImage4.ring", "101"}, {"RingImage5.ring", "111"}}},
    // Without a tolerance the ranges and slot 5 keep what they show; 5 rings fill slot 3.
    {"12 V, 2,0 V, 20 mA, 5 rings", ',', Controls("12", "2,0", "20", -1, true),
     {{"Label2.text", "500,0 Ohm"}, {"Label4.text", "200,0 mW"}, {"Label4.class", "Marginal"},
      {"Label16.text", "560,0 Ohm"}, {"Label17.text", "17,9 mA"}, {"Label18.text", "178,6 mW"},
      {"Label18.class", "Normal"},
      {"RingImage1.ring", "105"}, {"RingImage2.ring", "106"}, {"RingImage3.ring", "100"},
      {"RingImage4.ring", "100"}}},
    {"24 V, 3,6 V, 20 mA, 20 %, 5 rings", ',', Controls("24", "3,6", "20", 7, true),
     {{"Label2.text", "1,0 KOhm"}, {"Label4.text", "408,0 mW"}, {"Label4.class", "Overloaded"},
      {"Label16.text", "1,2 KOhm"}, {"Label17.text", "17,0 mA"}, {"Label18.text", "346,8 mW"},
      {"Label18.class", "Overloaded"},
      {"Label19.text", "(1,0 KOhm..1,4 KOhm)"}, {"Label20.text", "(14,2 mA..20,4 mA)"},
      {"Label21.text", "(289,0 mW..416,2 mW)"}, {"Label21.class", "Overloaded"},
      {"RingImage1.ring", "101"}, {"RingImage2.ring", "102"}, {"RingImage3.ring", "100"},
      {"RingImage4.ring", "101"}, {"RingImage5.ring", "112"}}},
    {"point locale, 12 V, 3,2 V, 20 mA, 1 %", '.', Controls("12", "3.2", "20", 3),
     {{"Label2.text", "440.0 Ohm"}, {"Label4.text", "176.0 mW"}, {"Label4.class", "Normal"},
      {"Label16.text", "470.0 Ohm"}, {"Label17.text", "18.7 mA"}, {"Label18.text", "164.8 mW"},
      {"Label18.class", "Normal"},
      {"Label19.text", "(465.3 Ohm..474.7 Ohm)"}, {"Label20.text", "(18.5 mA..18.9 mA)"},
      {"Label21.text", "(163.1 mW..166.4 mW)"}, {"Label21.class", "Normal"},
      {"RingImage1.ring", "104"}, {"RingImage2.ring", "107"}, {"RingImage3.ring", "112"},
      {"RingImage4.ring", "101"}, {"RingImage5.ring", "101"}}},
    // Exact to the typed decimals: E12 values, power classes and ties as the decimals give them.
    {"5 V, 2,3 V, 15 mA: 180 Ohm is itself an E12 value", ',', Controls("5", "2,3", "15"),
     {{"Label2.text", "180,0 Ohm"}, {"Label4.text", "40,5 mW"}, {"Label4.class", "Normal"},
      {"Label16.text", "180,0 Ohm"}, {"Label17.text", "15,0 mA"}, {"Label18.text", "40,5 mW"},
      {"Label18.class", "Normal"},
      {"RingImage1.ring", "101"}, {"RingImage2.ring", "108"}, {"RingImage3.ring", "112"},
      {"RingImage4.ring", "101"}}},
    {"3,6 V, 3 V, 5 mA: 120 Ohm is itself an E12 value", ',', Controls("3,6", "3", "5"),
     {{"Label2.text", "120,0 Ohm"}, {"Label4.text", "3,0 mW"}, {"Label4.class", "Normal"},
      {"Label16.text", "120,0 Ohm"}, {"Label17.text", "5,0 mA"}, {"Label18.text", "3,0 mW"},
      {"Label18.class", "Normal"},
      {"RingImage1.ring", "101"}, {"RingImage2.ring", "102"}, {"RingImage3.ring", "112"},
      {"RingImage4.ring", "101"}}},
    {"3,8 V, 1,8 V, 100 mA: exactly 0,2 W is marginal", ',', Controls("3,8", "1,8", "100"),
     {{"Label2.text", "20,0 Ohm"}, {"Label4.text", "200,0 mW"}, {"Label4.class", "Marginal"},
      {"Label16.text", "22,0 Ohm"}, {"Label17.text", "90,9 mA"}, {"Label18.text", "181,8 mW"},
      {"Label18.class", "Normal"},
      {"RingImage1.ring", "102"}, {"RingImage2.ring", "102"}, {"RingImage3.ring", "112"},
      {"RingImage4.ring", "100"}}},
    {"1,7 V, 1,6 V, 16 mA: 6,25 Ohm rounds up", ',', Controls("1,7", "1,6", "16"),
     {{"Label2.text", "6,3 Ohm"}, {"Label4.text", "1,6 mW"}, {"Label4.class", "Normal"},
      {"Label16.text", "6,8 Ohm"}, {"Label17.text", "14,7 mA"}, {"Label18.text", "1,5 mW"},
      {"Label18.class", "Normal"},
      {"RingImage1.ring", "106"}, {"RingImage2.ring", "108"}, {"RingImage3.ring", "112"},
      {"RingImage4.ring", "110"}}},
    {"1,6 V, -0,99 V, 5 mA: 12,95 mW rounds up", ',', Controls("1,6", "-0,99", "5"),
     {{"Label2.text", "518,0 Ohm"}, {"Label4.text", "13,0 mW"}, {"Label4.class", "Normal"},
      {"Label16.text", "560,0 Ohm"}, {"Label17.text", "4,6 mA"}, {"Label18.text", "12,0 mW"},
      {"Label18.class", "Normal"},
      {"RingImage1.ring", "105"}, {"RingImage2.ring", "106"}, {"RingImage3.ring", "112"},
      {"RingImage4.ring", "101"}}},
    // Refusals change nothing; each names the list to correct, where there is one.
    {"all boxes empty", ',', Controls("", "", ""),
     {{"message", "Eingabe für Eingangsspannung checken !"}, {"focus", "CB1"}}},
    {"tolerance wanted but none chosen comes before the texts", ',',
     WithCheckBox1(Controls("x", "y", "z")),
     {{"message", "Bitte eine brauchbare Toleranz auswählen !"}, {"focus", "CB4"}}},
    {"supply not a number", ',', Controls("12 V", "2", "20"),
     {{"message", "Eingabe für Eingangsspannung checken !"}, {"focus", "CB1"}}},
    {"LED voltage not a number", ',', Controls("12", "2,0,0", "20"),
     {{"message", "Eingabe für LED-Spannungabfall checken !"}, {"focus", "CB2"}}},
    {"comma typed in a point locale", '.', Controls("12", "2,0", "20"),
     {{"message", "Eingabe für LED-Spannungabfall checken !"}, {"focus", "CB2"}}},
    {"current not a number", ',', Controls("12", "2", ""),
     {{"message", "Eingabe für LED-Strom checken !"}, {"focus", "CB3"}}},
    {"equal voltages", ',', Controls("3", "3", "20"),
     {{"message", "Spannungswerte passen nicht zusammen !"}}},
    {"no current", ',', Controls("12", "2", "0"),
     {{"message", "Strom durch LED ist unsinnig !"}, {"focus", "CB3"}}},
    {"negative current", ',', Controls("12", "2", "-5"),
     {{"message", "Strom durch LED ist unsinnig !"}, {"focus", "CB3"}}},
    {"resistance beyond a double", ',', Controls("1E300", "0", "1E-300"),
     {{"message", "Berechnung mit diesen Werten ergibt keinen Sinn !"}}},

    // Arithmetic failures: what was computed before stays, then the message, no focus move.
    {"typed number beyond a double", ',', Controls("1E400", "0", "20"),
     {{"message", "Rechenfehler: Gleitkommaüberlauf"}}},
    {"E12 decade beyond an int after the first stage", ',', Controls("1000", "0", "0,001", 6, true),
     {{"Label2.text", "1,0 GOhm"}, {"Label4.text", "1,0 mW"}, {"Label4.class", "Normal"},
      {"message", "Rechenfehler: Ganzzahlüberlauf"}}},
};
// clang-format on

TEST(CalculatorClicksTest, Button1ShowsExactlyWhatItsInputsGive) {
    // In the first row, 12 V less 2 V at 20 mA needs 500 ohms and burns 200 mW. The next E12 value
    // up is 560 ohms, which gives 10 / 560 = 17.9 mA and 178.6 mW. With 10 % the range runs from
    // 560 / 1.1 = 509.1 to 560 x 1.1 = 616 ohms, so the lower end is a division and not 560 x 0.9
    // = 504. The current and power ranges follow from these two ends.
    for (const ClickCase& c : kResults) {
        // Names the failing row; since the check below does not stop the loop, the remaining rows
        // still run.
        SCOPED_TRACE(c.name);
        // Comparing whole maps also catches a change too many, such as a range label written
        // without a tolerance. The same 560 ohms reads 56 x 10 with four rings, so slot 4 is 101,
        // but 560 x 1 with five, so slot 3 and slot 4 are both 100. In the last row 1000 V at
        // 0.001 mA gives 1e9 ohms, and the two labels of that first stage must remain next to the
        // overflow message.
        EXPECT_EQ(ChangesByControl(CalculatorComputeClick(c.controls, c.separator)), c.expected);
    }
}

// Slot 5 shows the colour of the chosen tolerance item, CB4's 0,1 % to 20 %; an index beyond
// the list is no usable choice.
TEST(CalculatorClicksTest, EachToleranceItemPaintsItsBandInSlotFive) {
    // The position is the item index, so the order must follow CB4: index 3 is 1 % with brown
    // (101), index 7 is 20 % without a coloured ring (112). The decoder page lists its tolerances
    // in another order, starting with 1 %, so its indices cannot be reused here.
    constexpr std::array<const char*, 8> kBand = {"107", "106", "105", "101",
                                                  "102", "110", "111", "112"};
    for (int index = 0; index < static_cast<int>(kBand.size()); ++index) {
        SCOPED_TRACE(index);
        const ChangeMap shown =
            ChangesByControl(CalculatorComputeClick(Controls("12", "2,0", "20", index), ','));
        // A refusal would give a message and no slot at all, so this check shows the cause before
        // the lookup below fails on the missing key.
        EXPECT_EQ(shown.count("message"), 0u);
        EXPECT_EQ(shown.at("RingImage5.ring"), kBand[static_cast<std::size_t>(index)]);
    }
    // Index 8 is one past the last item. The inputs are otherwise those of the loop, so the
    // refusal comes from the index alone, and the full comparison proves that no result label was
    // written beside it.
    EXPECT_EQ(
        ChangesByControl(CalculatorComputeClick(Controls("12", "2,0", "20", 8), ',')),
        (ChangeMap{{"message", "Bitte eine brauchbare Toleranz auswählen !"}, {"focus", "CB4"}}));
}

// An index left over from an unchecked CheckBox1 paints nothing in slot 5.
TEST(CalculatorClicksTest, AToleranceIndexWithoutCheckBox1LeavesSlotFive) {
    // Without a tolerance argument the index is -1 and CheckBox1 stays unchecked.
    CalculatorControls controls = Controls("12", "2,0", "20");
    // Set afterwards on purpose: passing 6 to Controls would also check the box, and the stale
    // index could not be tested.
    controls.toleranceIndex = 6;
    const ChangeMap shown = ChangesByControl(CalculatorComputeClick(controls, ','));
    // The key must be missing altogether; a slot painted with the plain band 112 would count as a
    // change and fail.
    EXPECT_EQ(shown.count("RingImage5.ring"), 0u);
    // Label19 holds the resistance range, which needs a tolerance, so it must keep its old text as
    // well.
    EXPECT_EQ(shown.count("Label19.text"), 0u);
    // Shows that the click really computed something. A refusal would also leave the two keys
    // above out, and they would then pass for the wrong reason. 560 ohms with four rings is 56 x
    // 10, so the multiplier band is brown, 101.
    EXPECT_EQ(shown.at("RingImage4.ring"), "101");
}

// Checking and unchecking must touch the same controls, so one expected map serves both states.
// The list and two labels are only enabled or disabled, while the other six labels are shown or
// hidden.
TEST(CalculatorClicksTest, CheckBox1SwitchesExactlyTheToleranceControls) {
    for (const bool checked : {true, false}) {
        SCOPED_TRACE(checked);
        // Flags appear in the change map as the texts "1" and "0", the same form for enabled and
        // visible.
        const std::string state = checked ? "1" : "0";
        // Label19 to Label21 are the range labels that a computation fills only when a tolerance
        // is wanted. This click switches their visibility and must not change their text, which
        // the comparison of the whole map would reveal. A control newly tied to the checkbox
        // therefore has to be added here too.
        EXPECT_EQ(ChangesByControl(CalculatorToleranceWantedClick(checked)),
                  (ChangeMap{{"CB4.enabled", state},
                             {"Label11.enabled", state},
                             {"Label12.enabled", state},
                             {"Label1.visible", state},
                             {"Label3.visible", state},
                             {"Label44.visible", state},
                             {"Label19.visible", state},
                             {"Label20.visible", state},
                             {"Label21.visible", state}}));
    }
}

}  // namespace
}  // namespace ohmrix

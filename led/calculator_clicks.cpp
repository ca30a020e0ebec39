// SPDX-License-Identifier: GPL-3.0-or-later
#include "led/calculator_clicks.h"

#include <optional>

#include "core/arithmetic_error.h"
#include "core/colour_code.h"
#include "core/message_table.h"
#include "led/led_calculator.h"

namespace ohmrix {

namespace {

// What the page says to each refusal, and the list that takes the keyboard focus after it.
struct RefusalMessage {
    LedRefusal key;
    const char* text;
    std::optional<Control> focus;  // none: the focus stays where it is
};

using enum LedInputField;
using enum RefusalReason;

const RefusalMessage kRefusalMessages[] = {
    {{ToleranceList, NothingChosen}, "Bitte eine brauchbare Toleranz auswählen !", Control::CB4},
    {{SupplyVoltage, Unreadable}, "Eingabe für Eingangsspannung checken !", Control::CB1},
    {{LedVoltage, Unreadable}, "Eingabe für LED-Spannungabfall checken !", Control::CB2},
    {{LedCurrent, Unreadable}, "Eingabe für LED-Strom checken !", Control::CB3},
    {{Voltages, Contradictory}, "Spannungswerte passen nicht zusammen !", std::nullopt},
    {{LedCurrent, NotPositive}, "Strom durch LED ist unsinnig !", Control::CB3},
    {{AllValues, NoResult}, "Berechnung mit diesen Werten ergibt keinen Sinn !", std::nullopt},
};

// The texts and power classes of the stages computed so far.
void ShowStages(const LedCalculatorResult& result, PageChanges& changes) {
    if (const auto& stage1 = result.stage1) {
        changes.texts.push_back({Control::Label2, stage1->resistanceText});
        changes.texts.push_back({Control::Label4, stage1->powerText});
        changes.powerClasses.push_back({Control::Label4, stage1->powerClass});
    }
    if (const auto& stage2 = result.stage2) {
        changes.texts.push_back({Control::Label16, stage2->recommendedResistanceText});
        changes.texts.push_back({Control::Label17, stage2->currentText});
        changes.texts.push_back({Control::Label18, stage2->powerText});
        changes.powerClasses.push_back({Control::Label18, stage2->powerClass});
    }
    // Ranges are only computed with CheckBox1 checked; whether they show is CheckBox1's click.
    if (const auto& stage3 = result.stage3) {
        changes.texts.push_back({Control::Label19, stage3->resistanceRange});
        changes.texts.push_back({Control::Label20, stage3->currentRange});
        changes.texts.push_back({Control::Label21, stage3->powerRange});
        changes.powerClasses.push_back({Control::Label21, stage3->powerClass});
    }
}

// The rings of the recommended resistor (ohms).
void ShowRecommendedResistor(double recommendedResistance, const CalculatorControls& controls,
                             PageChanges& changes) {
    const BandCount bandCount = controls.fiveRings ? BandCount::Five : BandCount::Four;
    // Every E12 value from 1 ohm to 8.2e8 ohms has a code in both layouts.
    const auto code = SelectColourCode(recommendedResistance, bandCount, false);
    if (!code) {
        return;
    }
    changes.rings.push_back({Control::RingImage1, RingBitmapIdOf(code->digits[0])});
    changes.rings.push_back({Control::RingImage2, RingBitmapIdOf(code->digits[1])});
    // The multiplier sits in slot 4 with either band count; a 4-ring code leaves slot 3 plain.
    changes.rings.push_back({Control::RingImage3, bandCount == BandCount::Five
                                                      ? RingBitmapIdOf(code->digits[2])
                                                      : kPlainBodyBitmap});
    changes.rings.push_back({Control::RingImage4, RingBitmapIdOf(code->multiplier)});
    // Without a tolerance slot 5 keeps whatever an earlier click put there.
    const int index = controls.toleranceIndex;
    if (controls.toleranceWanted && index >= 0 &&
        index < static_cast<int>(kToleranceByPercentList.size())) {
        changes.rings.push_back(
            {Control::RingImage5,
             RingBitmapIdOf(kToleranceByPercentList[static_cast<std::size_t>(index)])});
    }
}

}  // namespace

PageChanges CalculatorButton1Click(const CalculatorControls& controls, char separator) {
    LedCalculatorInput input;
    input.supplyVoltageText = controls.supplyVoltageText;
    input.ledVoltageText = controls.ledVoltageText;
    input.ledCurrentText = controls.ledCurrentText;
    input.toleranceWanted = controls.toleranceWanted;
    input.toleranceIndex = controls.toleranceIndex;

    PageChanges changes;
    LedCalculatorResult result;
    std::optional<LedRefusal> refusal;
    try {
        refusal = ComputeLedResistor(input, separator, result);
    } catch (const ArithmeticError& error) {
        // The stages computed before the failure stay shown.
        ShowStages(result, changes);
        changes.message = ClickMessage{ArithmeticErrorMessage(error), std::nullopt};
        return changes;
    }
    if (refusal) {
        const RefusalMessage& row = MessageRow(kRefusalMessages, *refusal);
        changes.message = ClickMessage{row.text, row.focus};
        return changes;
    }
    ShowStages(result, changes);
    ShowRecommendedResistor(result.stage2->recommendedResistance, controls, changes);
    return changes;
}

PageChanges CalculatorCheckBox1Click(bool checked) {
    PageChanges changes;
    for (const Control control : {Control::Label11, Control::Label12, Control::CB4}) {
        changes.enabled.push_back({control, checked});
    }
    // The range labels keep their texts while hidden.
    for (const Control label : {Control::Label19, Control::Label20, Control::Label21,
                                Control::Label1, Control::Label3, Control::Label44}) {
        changes.visible.push_back({label, checked});
    }
    return changes;
}

}  // namespace ohmrix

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
    {{ToleranceList, NothingChosen},
     "Bitte eine brauchbare Toleranz auswählen !",
     Control::ToleranceBox},
    {{SupplyVoltage, Unreadable},
     "Eingabe für Eingangsspannung checken !",
     Control::SupplyVoltageBox},
    {{LedVoltage, Unreadable}, "Eingabe für LED-Spannungabfall checken !", Control::LedVoltageBox},
    {{LedCurrent, Unreadable}, "Eingabe für LED-Strom checken !", Control::LedCurrentBox},
    {{Voltages, Contradictory}, "Spannungswerte passen nicht zusammen !", std::nullopt},
    {{LedCurrent, NotPositive}, "Strom durch LED ist unsinnig !", Control::LedCurrentBox},
    {{AllValues, NoResult}, "Berechnung mit diesen Werten ergibt keinen Sinn !", std::nullopt},
};

// The texts and power classes of the stages computed so far.
void ShowStages(const LedCalculatorResult& result, PageChanges& changes) {
    if (const auto& stage1 = result.stage1) {
        changes.texts.push_back({Control::ResistanceResult, stage1->resistanceText});
        changes.texts.push_back({Control::PowerResult, stage1->powerText});
        changes.powerClasses.push_back({Control::PowerResult, stage1->powerClass});
    }
    if (const auto& stage2 = result.stage2) {
        changes.texts.push_back({Control::E12Resistance, stage2->recommendedResistanceText});
        changes.texts.push_back({Control::E12Current, stage2->currentText});
        changes.texts.push_back({Control::E12Power, stage2->powerText});
        changes.powerClasses.push_back({Control::E12Power, stage2->powerClass});
    }
    // Ranges are only computed with tolerance wanted; whether they show is that box's own click.
    if (const auto& stage3 = result.stage3) {
        changes.texts.push_back({Control::ResistanceRange, stage3->resistanceRange});
        changes.texts.push_back({Control::CurrentRange, stage3->currentRange});
        changes.texts.push_back({Control::PowerRange, stage3->powerRange});
        changes.powerClasses.push_back({Control::PowerRange, stage3->powerClass});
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
    changes.rings.push_back({Control::CalculatorRing1, RingBitmapIdOf(code->digits[0])});
    changes.rings.push_back({Control::CalculatorRing2, RingBitmapIdOf(code->digits[1])});
    // The multiplier sits in slot 4 with either band count; a 4-ring code leaves slot 3 plain.
    changes.rings.push_back({Control::CalculatorRing3, bandCount == BandCount::Five
                                                           ? RingBitmapIdOf(code->digits[2])
                                                           : kPlainBodyBitmap});
    changes.rings.push_back({Control::CalculatorRing4, RingBitmapIdOf(code->multiplier)});
    // Without a tolerance slot 5 keeps whatever an earlier click put there.
    const int index = controls.toleranceIndex;
    if (controls.toleranceWanted && index >= 0 &&
        index < static_cast<int>(kToleranceByPercentList.size())) {
        changes.rings.push_back(
            {Control::CalculatorRing5,
             RingBitmapIdOf(kToleranceByPercentList[static_cast<std::size_t>(index)])});
    }
}

}  // namespace

PageChanges CalculatorComputeClick(const CalculatorControls& controls, char separator) {
    LedCalculatorInput input;
    input.supplyVoltageText = controls.supplyVoltageText;
    input.ledVoltageText = controls.ledVoltageText;
    input.ledCurrentText = controls.ledCurrentText;
    input.toleranceWanted = controls.toleranceWanted;
    input.toleranceIndex = controls.toleranceIndex;

    PageChanges changes;
    const LedOutcome outcome = ComputeLedResistor(input, separator);
    if (const auto* refusal = outcome.refusal()) {
        const RefusalMessage& row = MessageRow(kRefusalMessages, *refusal);
        changes.message = ClickMessage{row.text, row.focus};
        return changes;
    }
    // After an arithmetic failure the stages computed before it stay shown.
    if (outcome.value()) {
        ShowStages(*outcome.value(), changes);
    }
    if (const auto failure = outcome.arithmeticFailure()) {
        changes.message = ClickMessage{ArithmeticFailureMessage(*failure), std::nullopt};
        return changes;
    }
    ShowRecommendedResistor(outcome.value()->stage2->recommendedResistance, controls, changes);
    return changes;
}

PageChanges CalculatorToleranceWantedClick(bool checked) {
    PageChanges changes;
    for (const Control control :
         {Control::ToleranceCaption, Control::ToleranceUnitCaption, Control::ToleranceBox}) {
        changes.enabled.push_back({control, checked});
    }
    // The range labels keep their texts while hidden.
    for (const Control label : {Control::ResistanceRange, Control::CurrentRange,
                                Control::PowerRange, Control::ResistanceRangeCaption,
                                Control::CurrentRangeCaption, Control::PowerRangeCaption}) {
        changes.visible.push_back({label, checked});
    }
    return changes;
}

}  // namespace ohmrix

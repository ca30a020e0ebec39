// SPDX-License-Identifier: GPL-3.0-or-later
#include "led/calculator_clicks.h"

#include <array>
#include <cstddef>
#include <optional>

#include "core/colour_code.h"
#include "core/failure_messages.h"
#include "core/message_table.h"
#include "core/pictures.h"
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
    if (const auto& needed = result.resistance) {
        changes.texts.push_back({Control::ResistanceResult, needed->resistanceText});
        changes.texts.push_back({Control::PowerResult, needed->powerText});
        changes.powerClasses.push_back({Control::PowerResult, needed->powerClass});
    }
    if (const auto& e12 = result.e12) {
        changes.texts.push_back({Control::E12Resistance, e12->recommendedResistanceText});
        changes.texts.push_back({Control::E12Current, e12->currentText});
        changes.texts.push_back({Control::E12Power, e12->powerText});
        changes.powerClasses.push_back({Control::E12Power, e12->powerClass});
    }
    // Ranges are only computed with tolerance wanted; whether they show is that box's own click.
    if (const auto& ranges = result.ranges) {
        changes.texts.push_back({Control::ResistanceRange, ranges->resistanceRange});
        changes.texts.push_back({Control::CurrentRange, ranges->currentRange});
        changes.texts.push_back({Control::PowerRange, ranges->powerRange});
        changes.powerClasses.push_back({Control::PowerRange, ranges->powerClass});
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
    const PictureImages& picture = kCalculatorPicture;
    const std::array<RingBitmapId, 4> segments = CodeSegments(*code);
    for (std::size_t slot = 0; slot < segments.size(); ++slot) {
        changes.rings.push_back({picture.rings[slot], segments[slot]});
    }
    // Without a tolerance slot 5 keeps whatever an earlier click put there.
    if (!controls.toleranceWanted) {
        return;
    }
    if (const auto tolerance = ItemOf(kToleranceByPercentList, controls.toleranceIndex)) {
        changes.rings.push_back({picture.rings[4], RingBitmapIdOf(*tolerance)});
    }
}

}  // namespace

PageChanges CalculatorComputeClick(const CalculatorControls& controls, char separator) {
    PageChanges changes;
    const LedOutcome outcome = ComputeLedResistor(controls, separator);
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
    ShowRecommendedResistor(outcome.value()->e12->recommendedResistance, controls, changes);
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

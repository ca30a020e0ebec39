// SPDX-License-Identifier: GPL-3.0-or-later
#include "encode/encoder_clicks.h"

#include "core/arithmetic_error.h"
#include "core/message_table.h"
#include "encode/colour_code_encoder.h"

namespace ohmrix {

namespace {

// What the page says to a refusal of the typed value; the typed value takes the focus after each.
constexpr ReasonMessage kRefusalMessages[] = {
    {RefusalReason::Unreadable, "Widerstandswert sieht ungültig aus !"},
    {RefusalReason::NotRepresentable, "Widerstandswert nicht darstellbar !"},
};

// A ring's line and its slot in the picture.
void ShowRing(Control label, Control image, const RingLine& line, PageChanges& changes) {
    changes.texts.push_back({label, line.text});
    changes.rings.push_back({image, line.bitmap});
}

}  // namespace

PageChanges EncoderComputeClick(const EncoderControls& controls, char separator) {
    EncoderInput input;
    input.valueText = controls.resistanceText;
    input.prefixIndex = controls.prefixIndex;
    input.bandCount = controls.fourRings ? BandCount::Four : BandCount::Five;
    if (controls.toleranceWanted) {
        input.toleranceIndex = controls.toleranceIndex;
    }

    PageChanges changes;
    const EncoderOutcome outcome = EncodeColourCode(input, separator);
    if (const auto* refusal = outcome.refusal()) {
        changes.message = ClickMessage{MessageRow(kRefusalMessages, refusal->reason).text,
                                       Control::ResistanceEdit};
        return changes;
    }
    if (const auto failure = outcome.arithmeticFailure()) {
        changes.message = ClickMessage{ArithmeticFailureMessage(*failure), std::nullopt};
        return changes;
    }

    const EncodedColourCode& encoded = *outcome.value();
    ShowRing(Control::FirstDigitColour, Control::EncoderRing1, encoded.firstDigit, changes);
    ShowRing(Control::SecondDigitColour, Control::EncoderRing2, encoded.secondDigit, changes);
    // With 4 rings the third slot is painted plain and the third digit's line keeps its last text.
    if (encoded.thirdDigit) {
        ShowRing(Control::ThirdDigitColour, Control::EncoderRing3, *encoded.thirdDigit, changes);
    } else {
        changes.rings.push_back({Control::EncoderRing3, encoded.slot3});
    }
    ShowRing(Control::MultiplierColour, Control::EncoderRing4, encoded.multiplier, changes);
    // Without a tolerance the fifth line and slot keep what an earlier encoding left.
    if (encoded.tolerance) {
        ShowRing(Control::ToleranceColour, Control::EncoderRing5, *encoded.tolerance, changes);
    }
    return changes;
}

PageChanges EncoderFourRingsClick() {
    PageChanges changes;
    changes.enabled.push_back({Control::ThirdDigitColour, false});
    return changes;
}

PageChanges EncoderFiveRingsClick() {
    PageChanges changes;
    changes.enabled.push_back({Control::ThirdDigitColour, true});
    return changes;
}

PageChanges EncoderToleranceWantedClick(bool checked) {
    PageChanges changes;
    changes.enabled.push_back({Control::EncoderToleranceBox, checked});
    return changes;
}

}  // namespace ohmrix

// SPDX-License-Identifier: GPL-3.0-or-later
#include "encode/encoder_clicks.h"

#include <cstddef>

#include "core/failure_messages.h"
#include "core/message_table.h"
#include "core/pictures.h"
#include "encode/colour_code_encoder.h"

namespace ohmrix {

namespace {

// What the page says to a refusal of the typed value; the typed value takes the focus after each.
constexpr ReasonMessage kRefusalMessages[] = {
    {RefusalReason::Unreadable, "Widerstandswert sieht ungültig aus !"},
    {RefusalReason::NotRepresentable, "Widerstandswert nicht darstellbar !"},
};

}  // namespace

PageChanges EncoderComputeClick(const EncoderInput& controls, char separator) {
    PageChanges changes;
    const EncoderOutcome outcome = EncodeColourCode(controls, separator);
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
    changes.texts.push_back({Control::FirstDigitColour, encoded.firstDigit.text});
    changes.texts.push_back({Control::SecondDigitColour, encoded.secondDigit.text});
    // With 4 rings the third digit's line keeps its last text while its slot is painted plain.
    if (encoded.thirdDigit) {
        changes.texts.push_back({Control::ThirdDigitColour, encoded.thirdDigit->text});
    }
    changes.texts.push_back({Control::MultiplierColour, encoded.multiplier.text});
    for (std::size_t slot = 0; slot < encoded.segments.size(); ++slot) {
        changes.rings.push_back({kEncoderPicture.rings[slot], encoded.segments[slot]});
    }
    // Without a tolerance the fifth line and slot keep what an earlier encoding left.
    if (encoded.tolerance) {
        changes.texts.push_back({Control::ToleranceColour, encoded.tolerance->text});
        changes.rings.push_back({kEncoderPicture.rings[4], encoded.tolerance->bitmap});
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

// SPDX-License-Identifier: GPL-3.0-or-later
#include "decode/decoder_clicks.h"

#include <cstddef>

#include "core/message_table.h"
#include "core/pictures.h"
#include "decode/colour_code_decoder.h"

namespace ohmrix {

namespace {

// What the page says to a refusal; every ring without a choice gets the same message, and the
// focus stays where it is.
constexpr ReasonMessage kRefusalMessages[] = {
    {RefusalReason::NothingChosen, "Bitte nen gültigen Farbcode einstellen !"},
};

// The third ring's list, its caption and its line.
PageChanges ThirdRingEnabled(bool enabled) {
    PageChanges changes;
    for (const Control control :
         {Control::ThirdRingBox, Control::ThirdRingCaption, Control::ThirdRingMeaning}) {
        changes.enabled.push_back({control, enabled});
    }
    return changes;
}

}  // namespace

PageChanges DecoderComputeClick(const ColourCodeSelection& controls, char separator) {
    PageChanges changes;
    const DecoderOutcome outcome = DecodeColourCode(controls, separator);
    if (const auto* refusal = outcome.refusal()) {
        changes.message = ClickMessage{MessageRow(kRefusalMessages, refusal->reason).text, {}};
        return changes;
    }
    const DecodedColourCode& decoded = *outcome.value();
    changes.texts.push_back({Control::FirstRingMeaning, decoded.firstRingLine});
    changes.texts.push_back({Control::SecondRingMeaning, decoded.secondRingLine});
    // With 4 rings the third ring's line keeps its last text while the third slot is painted plain.
    if (decoded.thirdRingLine) {
        changes.texts.push_back({Control::ThirdRingMeaning, *decoded.thirdRingLine});
    }
    changes.texts.push_back({Control::MultiplierMeaning, decoded.multiplierLine});
    changes.texts.push_back({Control::DecodedValue, decoded.resultText});
    for (std::size_t slot = 0; slot < decoded.ringBitmaps.size(); ++slot) {
        changes.rings.push_back({kDecoderPicture.rings[slot], decoded.ringBitmaps[slot]});
    }
    return changes;
}

PageChanges DecoderFourRingsClick() {
    return ThirdRingEnabled(false);
}

PageChanges DecoderFiveRingsClick() {
    return ThirdRingEnabled(true);
}

}  // namespace ohmrix

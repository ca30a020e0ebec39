// SPDX-License-Identifier: GPL-3.0-or-later
#include "decode/decoder_clicks.h"

#include <cstddef>
#include <variant>

#include "core/message_table.h"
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
    for (const Control control : {Control::Ring3, Control::Label25, Control::Label30}) {
        changes.enabled.push_back({control, enabled});
    }
    return changes;
}

}  // namespace

PageChanges DecoderButton2Click(const DecoderControls& controls, char separator) {
    ColourCodeSelection selection;
    selection.bandCount = controls.fourRings ? BandCount::Four : BandCount::Five;
    selection.ringIndex = controls.ringIndex;

    PageChanges changes;
    const auto outcome = DecodeColourCode(selection, separator);
    if (const auto* refusal = std::get_if<DecoderRefusal>(&outcome)) {
        changes.message = ClickMessage{MessageRow(kRefusalMessages, refusal->reason).text, {}};
        return changes;
    }
    const auto& decoded = std::get<DecodedColourCode>(outcome);
    changes.texts.push_back({Control::Label28, decoded.firstRingLine});
    changes.texts.push_back({Control::Label29, decoded.secondRingLine});
    // With 4 rings Label30 keeps its last text while the third slot is painted plain.
    if (decoded.thirdRingLine) {
        changes.texts.push_back({Control::Label30, *decoded.thirdRingLine});
    }
    changes.texts.push_back({Control::Label31, decoded.multiplierLine});
    changes.texts.push_back({Control::Label33, decoded.resultText});
    constexpr Control kSlots[] = {Control::Image5, Control::Image6, Control::Image7,
                                  Control::Image8, Control::Image9};
    for (std::size_t slot = 0; slot < std::size(kSlots); ++slot) {
        changes.rings.push_back({kSlots[slot], decoded.ringBitmaps[slot]});
    }
    return changes;
}

PageChanges DecoderRB4Click() {
    return ThirdRingEnabled(false);
}

PageChanges DecoderRB5Click() {
    return ThirdRingEnabled(true);
}

}  // namespace ohmrix

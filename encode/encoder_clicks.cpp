// SPDX-License-Identifier: GPL-3.0-or-later
#include "encode/encoder_clicks.h"

#include <variant>

#include "core/arithmetic_error.h"
#include "core/message_table.h"
#include "encode/colour_code_encoder.h"

namespace ohmrix {

namespace {

// What the page says to a refusal of the typed value; Edit1 takes the focus after each.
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

PageChanges EncoderButton3Click(const EncoderControls& controls, char separator) {
    EncoderInput input;
    input.valueText = controls.resistanceText;
    input.prefixIndex = controls.prefixIndex;
    input.bandCount = controls.fourRings ? BandCount::Four : BandCount::Five;
    if (controls.toleranceWanted) {
        input.toleranceIndex = controls.toleranceIndex;
    }

    PageChanges changes;
    std::variant<EncodedColourCode, EncoderRefusal> outcome;
    try {
        outcome = EncodeColourCode(input, separator);
    } catch (const ArithmeticError& error) {
        changes.message = ClickMessage{ArithmeticErrorMessage(error), std::nullopt};
        return changes;
    }
    if (const auto* refusal = std::get_if<EncoderRefusal>(&outcome)) {
        changes.message =
            ClickMessage{MessageRow(kRefusalMessages, refusal->reason).text, Control::Edit1};
        return changes;
    }

    const auto& encoded = std::get<EncodedColourCode>(outcome);
    ShowRing(Control::Label36, Control::Image12, encoded.firstDigit, changes);
    ShowRing(Control::Label37, Control::Image13, encoded.secondDigit, changes);
    // With 4 rings the third slot is painted plain and Label38 keeps its last text.
    if (encoded.thirdDigit) {
        ShowRing(Control::Label38, Control::Image14, *encoded.thirdDigit, changes);
    } else {
        changes.rings.push_back({Control::Image14, encoded.slot3});
    }
    ShowRing(Control::Label39, Control::Image15, encoded.multiplier, changes);
    // Without a tolerance the fifth line and slot keep what an earlier encoding left.
    if (encoded.tolerance) {
        ShowRing(Control::Label40, Control::Image16, *encoded.tolerance, changes);
    }
    return changes;
}

PageChanges EncoderRB41Click() {
    PageChanges changes;
    changes.enabled.push_back({Control::Label38, false});
    return changes;
}

PageChanges EncoderRB51Click() {
    PageChanges changes;
    changes.enabled.push_back({Control::Label38, true});
    return changes;
}

PageChanges EncoderCheckBox2Click(bool checked) {
    PageChanges changes;
    changes.enabled.push_back({Control::ComboBox2, checked});
    return changes;
}

}  // namespace ohmrix

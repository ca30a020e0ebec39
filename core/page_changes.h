// SPDX-License-Identifier: GPL-3.0-or-later
// What a click on one of the three pages shows, as plain data: the texts, power classes,
// rings, enabled and visible states it changes, and the message it ends with. The page
// functions beside each operation (led/calculator_clicks.h, decode/decoder_clicks.h,
// encode/encoder_clicks.h) decide it; a front end only carries it out, so the window and any
// other front end show the same. Controls are named as the window's design names them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/band_colour.h"
#include "core/power_load_class.h"

namespace ohmrix {

// The controls a click changes or sends the keyboard focus to, under their design names.
enum class Control : int {
    // Calculator page.
    CB1,
    CB2,
    CB3,
    CB4,
    Label1,
    Label2,
    Label3,
    Label4,
    Label11,
    Label12,
    Label16,
    Label17,
    Label18,
    Label19,
    Label20,
    Label21,
    Label44,
    RingImage1,
    RingImage2,
    RingImage3,
    RingImage4,
    RingImage5,
    // Decoder page.
    Ring3,
    Label25,
    Label28,
    Label29,
    Label30,
    Label31,
    Label33,
    Image5,
    Image6,
    Image7,
    Image8,
    Image9,
    // Encoder page.
    Edit1,
    ComboBox2,
    Label36,
    Label37,
    Label38,
    Label39,
    Label40,
    Image12,
    Image13,
    Image14,
    Image15,
    Image16,
};

inline constexpr int kControlCount = static_cast<int>(Control::Image16) + 1;

// The control's name in the design ("Label2", "RingImage5"); empty for a value outside the
// enumeration.
std::string_view ControlName(Control control);

// A label's new text (UTF-8).
struct TextChange {
    Control label;
    std::string text;

    friend bool operator==(const TextChange&, const TextChange&) = default;
};

// The power class a label's text is coloured by.
struct PowerClassChange {
    Control label;
    PowerLoadClass powerClass;

    friend bool operator==(const PowerClassChange&, const PowerClassChange&) = default;
};

// The segment a picture image shows; image is one of the five ring slots of a page's picture.
struct RingChange {
    Control image;
    RingBitmapId bitmap;

    friend bool operator==(const RingChange&, const RingChange&) = default;
};

// A control becoming usable or greyed.
struct EnabledChange {
    Control control;
    bool enabled;

    friend bool operator==(const EnabledChange&, const EnabledChange&) = default;
};

// A control being shown or hidden.
struct VisibleChange {
    Control control;
    bool visible;

    friend bool operator==(const VisibleChange&, const VisibleChange&) = default;
};

// A message for an error box (UTF-8), and the control that takes the keyboard focus after it;
// without one the focus stays where it is.
struct ClickMessage {
    std::string text;
    std::optional<Control> focus;

    friend bool operator==(const ClickMessage&, const ClickMessage&) = default;
};

// Everything one click changes on its page; what is not named keeps what it shows. A front end
// makes the changes (in any order: no control is named twice), closes up the page's picture
// when a ring changed, and then shows the message, if any.
struct PageChanges {
    std::vector<TextChange> texts;
    std::vector<PowerClassChange> powerClasses;
    std::vector<RingChange> rings;
    std::vector<EnabledChange> enabled;
    std::vector<VisibleChange> visible;
    std::optional<ClickMessage> message;

    friend bool operator==(const PageChanges&, const PageChanges&) = default;
};

}  // namespace ohmrix

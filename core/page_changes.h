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

// The controls that a page function or a front end names, under their design names: one list,
// from which both the enumeration and the names are made, so that the two cannot drift apart.
// Calculator page, decoder page, encoder page; the pictures' end pieces last.
#define OHMRIX_CONTROLS(X)                                                                         \
    X(CB1)                                                                                         \
    X(CB2) X(CB3) X(CB4) X(Label1) X(Label2) X(Label3) X(Label4) X(Label11) X(Label12) X(Label16)  \
        X(Label17) X(Label18) X(Label19) X(Label20) X(Label21) X(Label44) X(RingImage1)            \
            X(RingImage2) X(RingImage3) X(RingImage4) X(RingImage5) X(Ring3) X(Label25) X(Label28) \
                X(Label29) X(Label30) X(Label31) X(Label33) X(Image5) X(Image6) X(Image7)          \
                    X(Image8) X(Image9) X(Edit1) X(ComboBox2) X(Label36) X(Label37) X(Label38)     \
                        X(Label39) X(Label40) X(Image12) X(Image13) X(Image14) X(Image15)          \
                            X(Image16) X(Image2) X(Image3) X(Image4) X(Image10) X(Image11)         \
                                X(Image17)

enum class Control : int {
#define OHMRIX_CONTROL_ENUMERATOR(name) name,
    OHMRIX_CONTROLS(OHMRIX_CONTROL_ENUMERATOR)
#undef OHMRIX_CONTROL_ENUMERATOR
};

#define OHMRIX_CONTROL_ONE(name) +1
inline constexpr int kControlCount = 0 OHMRIX_CONTROLS(OHMRIX_CONTROL_ONE);
#undef OHMRIX_CONTROL_ONE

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

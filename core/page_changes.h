// SPDX-License-Identifier: GPL-3.0-or-later
// What a click on one of the three pages shows, as plain data: the texts, power classes,
// rings, enabled and visible states it changes, and the message it ends with. The page
// functions beside each operation (led/calculator_clicks.h, decode/decoder_clicks.h,
// encode/encoder_clicks.h) decide it; a front end only carries it out, so the window and any
// other front end show the same.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/band_colour.h"
#include "core/power_load_class.h"

namespace ohmrix {

// The controls that a page function or a front end names: what each holds, and its name in the
// window's design, by which both front ends find it (the window's widget, the page's element).
// One list, from which both the enumeration and the names are made, so that the two cannot
// drift apart. Calculator page, decoder page, encoder page; the pictures' end pieces; the
// controls whose events the pages handle (core/page_events.h).
#define OHMRIX_CONTROLS(X)                       \
    X(SupplyVoltageBox, "CB1")                   \
    X(LedVoltageBox, "CB2")                      \
    X(LedCurrentBox, "CB3")                      \
    X(ToleranceBox, "CB4")                       \
    X(ResistanceRangeCaption, "Label1")          \
    X(ResistanceResult, "Label2")                \
    X(CurrentRangeCaption, "Label3")             \
    X(PowerResult, "Label4")                     \
    X(ToleranceCaption, "Label11")               \
    X(ToleranceUnitCaption, "Label12")           \
    X(E12Resistance, "Label16")                  \
    X(E12Current, "Label17")                     \
    X(E12Power, "Label18")                       \
    X(ResistanceRange, "Label19")                \
    X(CurrentRange, "Label20")                   \
    X(PowerRange, "Label21")                     \
    X(PowerRangeCaption, "Label44")              \
    X(CalculatorRing1, "RingImage1")             \
    X(CalculatorRing2, "RingImage2")             \
    X(CalculatorRing3, "RingImage3")             \
    X(CalculatorRing4, "RingImage4")             \
    X(CalculatorRing5, "RingImage5")             \
    X(ThirdRingBox, "Ring3")                     \
    X(ThirdRingCaption, "Label25")               \
    X(FirstRingMeaning, "Label28")               \
    X(SecondRingMeaning, "Label29")              \
    X(ThirdRingMeaning, "Label30")               \
    X(MultiplierMeaning, "Label31")              \
    X(DecodedValue, "Label33")                   \
    X(DecoderRing1, "Image5")                    \
    X(DecoderRing2, "Image6")                    \
    X(DecoderRing3, "Image7")                    \
    X(DecoderRing4, "Image8")                    \
    X(DecoderRing5, "Image9")                    \
    X(ResistanceEdit, "Edit1")                   \
    X(EncoderToleranceBox, "ComboBox2")          \
    X(FirstDigitColour, "Label36")               \
    X(SecondDigitColour, "Label37")              \
    X(ThirdDigitColour, "Label38")               \
    X(MultiplierColour, "Label39")               \
    X(ToleranceColour, "Label40")                \
    X(EncoderRing1, "Image12")                   \
    X(EncoderRing2, "Image13")                   \
    X(EncoderRing3, "Image14")                   \
    X(EncoderRing4, "Image15")                   \
    X(EncoderRing5, "Image16")                   \
    X(CalculatorLeftEnd, "Image2")               \
    X(CalculatorRightEnd, "Image3")              \
    X(DecoderLeftEnd, "Image4")                  \
    X(DecoderRightEnd, "Image10")                \
    X(EncoderLeftEnd, "Image11")                 \
    X(EncoderRightEnd, "Image17")                \
    X(CalculatorComputeButton, "Button1")        \
    X(CalculatorToleranceWantedBox, "CheckBox1") \
    X(DecoderFourRingsButton, "RB4")             \
    X(DecoderFiveRingsButton, "RB5")             \
    X(DecoderComputeButton, "Button2")           \
    X(EncoderFourRingsButton, "RB41")            \
    X(EncoderFiveRingsButton, "RB51")            \
    X(EncoderToleranceWantedBox, "CheckBox2")    \
    X(EncoderComputeButton, "Button3")

enum class Control : int {
#define OHMRIX_CONTROL_ENUMERATOR(enumerator, designName) enumerator,
    OHMRIX_CONTROLS(OHMRIX_CONTROL_ENUMERATOR)
#undef OHMRIX_CONTROL_ENUMERATOR
};

#define OHMRIX_CONTROL_ONE(enumerator, designName) +1
inline constexpr int kControlCount = 0 OHMRIX_CONTROLS(OHMRIX_CONTROL_ONE);
#undef OHMRIX_CONTROL_ONE

// The control's name in the design ("Label2", "RingImage5"); empty for a value outside the
// enumeration.
std::string_view ControlName(Control control);

// The control of a design name; none for a name outside the list.
std::optional<Control> ControlNamed(std::string_view name);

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

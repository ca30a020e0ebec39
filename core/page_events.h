// SPDX-License-Identifier: GPL-3.0-or-later
// The events the three pages handle, and the button Enter presses on each page. Both front
// ends connect exactly these; the page functions (led/calculator_clicks.h,
// decode/decoder_clicks.h, encode/encoder_clicks.h) say what each shows.
#pragma once

#include <array>
#include <optional>

#include "core/page_changes.h"

namespace ohmrix {

// The three pages, in the order of their tabs.
enum class Page { Calculator, Decoder, Encoder };

// How a control reports its event: a button's click, or a box's or radio button's change of
// state (a radio button only when it becomes the checked one).
enum class Trigger { Click, Change };

struct HandledEvent {
    Control control;
    Trigger trigger;
    Page page;
};

// Every handled event, page by page in the order of the page's controls.
inline constexpr std::array<HandledEvent, 9> kHandledEvents{{
    {Control::CalculatorComputeButton, Trigger::Click, Page::Calculator},
    {Control::CalculatorToleranceWantedBox, Trigger::Change, Page::Calculator},
    {Control::DecoderFourRingsButton, Trigger::Change, Page::Decoder},
    {Control::DecoderFiveRingsButton, Trigger::Change, Page::Decoder},
    {Control::DecoderComputeButton, Trigger::Click, Page::Decoder},
    {Control::EncoderFourRingsButton, Trigger::Change, Page::Encoder},
    {Control::EncoderFiveRingsButton, Trigger::Change, Page::Encoder},
    {Control::EncoderToleranceWantedBox, Trigger::Change, Page::Encoder},
    {Control::EncoderComputeButton, Trigger::Click, Page::Encoder},
}};

// The button that Enter presses on a page: its compute button.
constexpr Control DefaultButton(Page page) {
    switch (page) {
        case Page::Decoder:
            return Control::DecoderComputeButton;
        case Page::Encoder:
            return Control::EncoderComputeButton;
        case Page::Calculator:
            break;
    }
    return Control::CalculatorComputeButton;
}

// The handled event of a control; none for a control whose events no page handles.
constexpr std::optional<HandledEvent> HandledEventOf(Control control) {
    for (const HandledEvent& event : kHandledEvents) {
        if (event.control == control) return event;
    }
    return std::nullopt;
}

}  // namespace ohmrix

// SPDX-License-Identifier: GPL-3.0-or-later
// The lists whose items are numbers: the design writes them with a decimal comma, and a desktop
// or browser with another separator is offered them in its own, since the pages would refuse
// to read the comma there.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/page_changes.h"

namespace ohmrix {

// Supply voltage, LED voltage, LED current, the calculator's and the encoder's tolerance.
inline constexpr std::array<Control, 5> kNumberLists{
    Control::SupplyVoltageBox, Control::LedVoltageBox, Control::LedCurrentBox,
    Control::ToleranceBox, Control::EncoderToleranceBox};

// A number item of the design (UTF-8) as shown with separator.
std::string ItemWithSeparator(std::string_view item, char separator);

}  // namespace ohmrix

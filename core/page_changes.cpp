// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/page_changes.h"

#include <array>
#include <optional>
#include <string_view>

namespace ohmrix {

namespace {

// Maps controls to design names and back through one table, expanded from the same list as the
// enumeration, so a control's value is its index here.
constexpr std::array<std::string_view, kControlCount> kControlNames = {
#define OHMRIX_CONTROL_NAME(enumerator, designName) designName,
    OHMRIX_CONTROLS(OHMRIX_CONTROL_NAME)
#undef OHMRIX_CONTROL_NAME
};

}  // namespace

std::string_view ControlName(Control control) {
    const int index = static_cast<int>(control);
    // A cast integer can lie outside the list, so the range is checked before indexing.
    if (index < 0 || index >= kControlCount) {
        return {};
    }
    return kControlNames[static_cast<std::size_t>(index)];
}

std::optional<Control> ControlNamed(std::string_view name) {
    for (int index = 0; index < kControlCount; ++index) {
        // The first match wins; names compare exactly, case included.
        if (kControlNames[static_cast<std::size_t>(index)] == name) {
            return static_cast<Control>(index);
        }
    }
    return std::nullopt;
}

}  // namespace ohmrix

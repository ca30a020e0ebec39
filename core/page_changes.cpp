// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/page_changes.h"

#include <array>
#include <string_view>

namespace ohmrix {

namespace {

// In the order of the enumeration.
constexpr std::array<std::string_view, kControlCount> kControlNames = {
    "CB1",        "CB2",     "CB3",     "CB4",        "Label1",     "Label2",     "Label3",
    "Label4",     "Label11", "Label12", "Label16",    "Label17",    "Label18",    "Label19",
    "Label20",    "Label21", "Label44", "RingImage1", "RingImage2", "RingImage3", "RingImage4",
    "RingImage5", "Ring3",   "Label25", "Label28",    "Label29",    "Label30",    "Label31",
    "Label33",    "Image5",  "Image6",  "Image7",     "Image8",     "Image9",     "Edit1",
    "ComboBox2",  "Label36", "Label37", "Label38",    "Label39",    "Label40",    "Image12",
    "Image13",    "Image14", "Image15", "Image16",
};

}  // namespace

std::string_view ControlName(Control control) {
    const int index = static_cast<int>(control);
    if (index < 0 || index >= kControlCount) {
        return {};
    }
    return kControlNames[static_cast<std::size_t>(index)];
}

}  // namespace ohmrix

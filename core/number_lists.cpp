// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/number_lists.h"

namespace ohmrix {

// Copies the item and replaces each comma with separator; all other bytes stay as they are.
std::string ItemWithSeparator(std::string_view item, char separator) {
    std::string shown(item);
    for (char& c : shown) {
        if (c == ',') c = separator;
    }
    return shown;
}

}  // namespace ohmrix

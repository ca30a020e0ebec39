// SPDX-License-Identifier: GPL-3.0-or-later
// The lookup in a page's table of German messages, one row per refusal of its operation.
#pragma once

#include <cstddef>
#include <stdexcept>

#include "core/input_refusal.h"

namespace ohmrix {

// A row of a page whose messages depend on the reason alone, not on the input.
struct ReasonMessage {
    RefusalReason key;
    const char* text;
};

// The row whose key equals key. Every refusal of a page's operation has its row; a missing one
// is a slip of that page and ends its handler through the guard.
template <typename Row, std::size_t N, typename Key>
const Row& MessageRow(const Row (&table)[N], const Key& key) {
    for (const Row& row : table) {
        if (row.key == key) {
            return row;
        }
    }
    throw std::logic_error("Keine Meldung für diese Eingabe");
}

}  // namespace ohmrix

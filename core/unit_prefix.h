// SPDX-License-Identifier: GPL-3.0-or-later
// The unit prefixes of the number texts, and the one rule that steps through them: scaled by
// 1000 a step at a time while the quantity is outside its plain range, up to the last prefix,
// so that the scaling ends for any value and a prefix is never dropped.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace ohmrix {

using UnitPrefixes = std::array<std::string_view, 5>;

// For quantities that may be large (ohms): a value of 1000 or more takes the next prefix.
inline constexpr UnitPrefixes kMultiplePrefixes{" ", " K", " M", " G", " T"};

// For quantities that may be small (amperes, watts): a value below 1 takes the next prefix.
inline constexpr UnitPrefixes kSubmultiplePrefixes{" ", " m", " u", " n", " p"};

// Scales value in place by step while needsStep(value) holds, at most to the last of prefixes,
// and returns the prefix reached.
template <typename Quantity, typename NeedsStep, typename Step>
std::string_view StepThroughPrefixes(Quantity& value, const UnitPrefixes& prefixes,
                                     NeedsStep needsStep, Step step) {
    std::size_t steps = 0;
    while (needsStep(value) && steps + 1 < prefixes.size()) {
        value = step(value);
        ++steps;
    }
    return prefixes[steps];
}

}  // namespace ohmrix

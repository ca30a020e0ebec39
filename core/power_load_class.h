// SPDX-License-Identifier: GPL-3.0-or-later
// The load of a power against the quarter-watt rating of a common resistor. The LED computation
// decides it; the pages colour a power's text by it (black, blue, red in the window).
#pragma once

#include <string_view>

namespace ohmrix {

enum class PowerLoadClass : int { Normal = 0, Marginal = 1, Overloaded = 2 };

// The class in words, for those who do not see the colour (a screen reader hears them after
// the power); nothing for a normal load.
constexpr std::string_view PowerLoadWords(PowerLoadClass powerClass) {
    switch (powerClass) {
        case PowerLoadClass::Marginal:
            return "knapp unter der Grenze von 0,25 W";
        case PowerLoadClass::Overloaded:
            return "an oder über der Grenze von 0,25 W";
        case PowerLoadClass::Normal:
            break;
    }
    return {};
}

}  // namespace ohmrix

// SPDX-License-Identifier: GPL-3.0-or-later
// The load of a power against the quarter-watt rating of a common resistor. The LED computation
// decides it; the pages colour a power's text by it (black, blue, red in the window).
#pragma once

namespace ohmrix {

enum class PowerLoadClass : int { Normal = 0, Marginal = 1, Overloaded = 2 };

}  // namespace ohmrix

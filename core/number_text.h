// SPDX-License-Identifier: GPL-3.0-or-later
// Number texts: fixed decimals, and resistances with unit prefixes.
// Exact and locale-free: the decimal separator is always a parameter.
#pragma once

#include <string>

namespace ohmrix {

// A double written with a fixed number of decimals (0, 1 or 2), like the
// patterns "0", "0.0" and "0.00": no grouping, at least one integer digit.
// Rounds the double's 18-significant-digit decimal form, a tie away from zero.
// Large values are written in full, zeros after the 18th digit; a value that rounds to
// zero has no sign; NaN and infinities give "NAN", "INF" and "-INF".
std::string FormatFixed(double value, int decimals, char separator);

// A quantity that may be large (ohms), scaled by 1000 with " K", " M", " G", " T";
// values below 1000 keep the plain " ". decimals is 1 ("4,7 K") or 2 ("1,99 K").
// Scaling stops at T ("1000,0 T"); negative values scale by their magnitude.
// The caller appends the unit.
std::string FormatWithMultiplePrefix(double value, char separator, int decimals = 1);

}  // namespace ohmrix

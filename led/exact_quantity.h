// SPDX-License-Identifier: GPL-3.0-or-later
// Exact rational quantities for the LED computation: the typed numbers are decimals, and their
// differences, products and quotients are rationals (1/3 has no end), compared and rounded
// without the error of binary floating point. Private to the LED computation.
#pragma once

#include <boost/multiprecision/cpp_int.hpp>
#include <string>

#include "core/power_load_class.h"

namespace ohmrix {

using ExactQuantity = boost::multiprecision::cpp_rational;

// The shortest decimal that reads back as value (finite): a typed number of up to 15
// significant digits is exactly what was typed.
ExactQuantity ShortestDecimalOf(double value);

// The double nearest to value, a tie to even; beyond the largest double the largest double,
// since whether a quantity overflows is decided on the doubles of the computation.
double NearestDouble(const ExactQuantity& value);

// The next E12 value (IEC 60063) not below resistance (ohms, > 0), exactly: 1 ohm for anything
// up to 1 ohm, at most 8.2e8 ohms; throws IntegerOverflowError above that, as the decade of
// the rounding leaves a signed 32-bit integer.
ExactQuantity RoundUpToE12Exactly(const ExactQuantity& resistance);

// Class of a power (watts) against exactly 0.2 W and 0.25 W; a power equal to a threshold
// reaches it.
PowerLoadClass ClassifyPowerExactly(const ExactQuantity& power);

// As FormatWithMultiplePrefix and FormatWithSubmultiplePrefix (core/number_text.h), for an
// exact value of zero or more: the prefix step is chosen on the exact value, which is then
// rounded once, a tie away from zero, at its last shown digit: the one decimal, or the 18th
// significant digit where that comes first (zeros after it).
std::string FormatExactWithMultiplePrefix(const ExactQuantity& value, char separator);
std::string FormatExactWithSubmultiplePrefix(const ExactQuantity& value, char separator);

}  // namespace ohmrix

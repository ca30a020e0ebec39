// SPDX-License-Identifier: GPL-3.0-or-later
// Exact rational quantities for the LED computation: the typed numbers are decimals, and their
// differences, products and quotients are fractions (1/3 has no end), compared and rounded
// without the error of binary floating point. Private to the LED computation.
#pragma once

#include <boost/multiprecision/cpp_int.hpp>
#include <string>

#include "core/power_load_class.h"

namespace ohmrix {

// A fraction of Boost.Multiprecision's integers, as large as the typed numbers need (1e300 -
// 1e-300 has 600 digits). It is never reduced: the computation makes a handful of them, and
// without greatest common divisors and Boost's rational type (which brings the standard
// library's streams and locales along) the web page's WebAssembly stays small.
class ExactQuantity {
  public:
    using Integer = boost::multiprecision::cpp_int;

    ExactQuantity(Integer numerator, Integer denominator = 1);  // denominator > 0

    const Integer& Numerator() const { return numerator_; }
    const Integer& Denominator() const { return denominator_; }

    friend ExactQuantity operator+(const ExactQuantity& a, const ExactQuantity& b);
    friend ExactQuantity operator-(const ExactQuantity& a, const ExactQuantity& b);
    friend ExactQuantity operator*(const ExactQuantity& a, const ExactQuantity& b);
    friend ExactQuantity operator/(const ExactQuantity& a, const ExactQuantity& b);  // b != 0
    // -1, 0 or 1 as a is below, equal to or above b.
    friend int Compare(const ExactQuantity& a, const ExactQuantity& b);

  private:
    Integer numerator_;
    Integer denominator_;
};

// The shortest decimal that reads back as value (finite): a typed number of up to 15
// significant digits is exactly what was typed.
ExactQuantity ShortestDecimalOf(double value);

// The double nearest to value, a tie to even; beyond the largest double the largest double,
// since whether a quantity overflows is decided on the doubles of the computation.
double NearestDouble(const ExactQuantity& value);

// The next E12 value (IEC 60063) not below resistance (ohms, > 0), exactly: 1 ohm for anything
// up to 1 ohm, at most 8.2e8 ohms; throws IntegerOverflowError above that, as the decade of
// the rounding leaves a signed 32-bit integer.
ExactQuantity RoundUpToE12(const ExactQuantity& resistance);

// Class of a power (watts) against exactly 0.2 W and 0.25 W, the quarter-watt rating; a power
// equal to a threshold reaches it. A range is classed by its upper end.
PowerLoadClass ClassifyPowerLoad(const ExactQuantity& power);

// An exact value of zero or more with one decimal and the prefix of its size (ohms: " ", " K",
// " M", " G", " T"; amperes and watts: " ", " m", " u", " n", " p"), for the caller to append
// the unit. The prefix is chosen on the exact value, which is then rounded once, a tie away
// from zero, at its last shown digit: the one decimal, or the 18th significant digit where that
// comes first (zeros after it).
std::string FormatExactWithMultiplePrefix(const ExactQuantity& value, char separator);
std::string FormatExactWithSubmultiplePrefix(const ExactQuantity& value, char separator);

}  // namespace ohmrix

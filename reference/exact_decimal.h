// SPDX-License-Identifier: GPL-3.0-or-later
// A slow, exact decimal reference for the tests and the fuzz targets: every double is a finite
// decimal, and these helpers work on its full digit string with big-integer arithmetic, independent
// of the library's own conversions.
#pragma once

#include <string>

namespace ohmrix::reference {

// A non-negative number digits x 10^scale; digits has no leading zeros ("" is zero).
struct ExactDecimal {
    std::string digits;
    long scale = 0;
};

// The exact value of |value| (finite).
ExactDecimal ExactValue(double value);

// The shortest digits that read back as |value| (finite), found with the exact value: rounded
// to 1, 2, ... significant digits, a tie to even, until one reads back (17 always do).
ExactDecimal ShortestDigits(double value);

// The exact value of a text of decimal digits times 10^scale.
ExactDecimal FromDigits(const std::string& digits, long scale);

// Power of ten of the first significant digit; meaningless for zero.
long LeadingExponent(const ExactDecimal& number);

// -1, 0 or 1 as a is below, equal to or above b.
int Compare(const ExactDecimal& a, const ExactDecimal& b);

// a + b, exactly.
ExactDecimal Sum(const ExactDecimal& a, const ExactDecimal& b);

// (a + b) / 2, exactly.
ExactDecimal Midpoint(const ExactDecimal& a, const ExactDecimal& b);

enum class Tie { ToEven, AwayFromZero };

// The number rounded at the place 10^place.
ExactDecimal RoundAtPlace(const ExactDecimal& number, long place, Tie tie);

// The number rounded to count significant digits.
ExactDecimal RoundToSignificant(const ExactDecimal& number, int count, Tie tie);

// Plain text: integer digits (at least one), then separator and exactly decimals digits.
// The number must have no digits below 10^-decimals.
std::string PlainText(const ExactDecimal& number, int decimals, char separator);

}  // namespace ohmrix::reference

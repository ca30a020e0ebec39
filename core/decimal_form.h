// SPDX-License-Identifier: GPL-3.0-or-later
// The exact decimal digits of a double, shared by the number texts and the colour code.
#pragma once

#include <string>

namespace ohmrix {

// A finite double as sign, decimal digits and the power of ten of the first digit.
struct DecimalForm {
    bool negative = false;
    std::string digits;  // digits[0] stands for 10^exponent; zero is all zeros
    int exponent = 0;
};

// The finite value correctly rounded to significantDigits digits, or, with 0, the shortest
// digits that read back as the same double.
DecimalForm ToDecimalForm(double value, int significantDigits);

// Adds one to a string of decimal digits; a carry out of the first digit prepends a "1".
void IncrementDigits(std::string& digits);

}  // namespace ohmrix

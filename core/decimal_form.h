// SPDX-License-Identifier: GPL-3.0-or-later
// The exact decimal digits of a double, shared by the number texts and the colour code.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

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

// The most significant digits a DecimalDigits holds; a double needs at most 17 to read back.
inline constexpr int kMaxSignificantDigits = 40;

// DecimalForm with its digits on the stack, for the number texts, which run on every click.
struct DecimalDigits {
    bool negative = false;
    std::array<char, kMaxSignificantDigits> digits{};
    std::size_t count = 0;
    int exponent = 0;

    std::string_view Digits() const { return {digits.data(), count}; }
};

// As ToDecimalForm; more than kMaxSignificantDigits digits are rounded to that many.
DecimalDigits ToDecimalDigits(double value, int significantDigits);

// Adds one to the decimal digits first..last; true when the carry leaves the first digit
// (all nines, now all zeros).
bool IncrementInPlace(char* first, char* last);

}  // namespace ohmrix

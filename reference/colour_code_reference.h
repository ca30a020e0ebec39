// SPDX-License-Identifier: GPL-3.0-or-later
// The colour-code rule written out once more on exact decimals, for the tests and the fuzz
// targets to check the program's colour code against. It shares no code with the program.
#pragma once

#include <optional>
#include <string>

namespace ohmrix::reference {

// The rings a value should get: digits x 10^exponent.
struct ExpectedColourCode {
    std::string digits;  // exactly the layout's 2 or 3 digits, the first not 0
    int exponent = 0;    // -2 to 9

    // The digit of ring i (0-based) as a colour index: Schwarz 0 .. Weiß 9.
    int DigitIndex(int i) const { return digits[static_cast<std::size_t>(i)] - '0'; }
    // The multiplier as a colour index: Schwarz 0 .. Weiß 9, Gold 10 (x0,1), Silber 11 (x0,01).
    int MultiplierIndex() const { return exponent >= 0 ? exponent : 9 - exponent; }
};

// The rule: the value (ohms) is taken as its shortest decimal digits that read back as the same
// double, the number as typed; rounded to digitCount (2 or 3) significant digits, a tie going
// up; a code exists when the last kept digit stands for 10^-2 to 10^9. No code for a value that
// is not positive or not finite, nor, when a prefix was chosen, for one that is not whole.
std::optional<ExpectedColourCode> ExpectedCode(double value, int digitCount, bool prefixChosen);

}  // namespace ohmrix::reference

// SPDX-License-Identifier: GPL-3.0-or-later
// Arithmetic failures that the design lets happen for absurd inputs. They are
// exceptions, not values: the window's guard reports them in an error box.
#pragma once

#include <stdexcept>
#include <string>

namespace ohmrix {

// Base of every arithmetic failure; what() is a German text fit for the user.
class ArithmeticError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A number beyond the range of a double (typed, or produced by a product or quotient).
class FloatOverflowError : public ArithmeticError {
  public:
    FloatOverflowError() : ArithmeticError("Gleitkommaüberlauf") {}
};

// A signed 32-bit integer left its range (the decade of the E12 rounding).
class IntegerOverflowError : public ArithmeticError {
  public:
    IntegerOverflowError() : ArithmeticError("Ganzzahlüberlauf") {}
};

// What an error box says to an arithmetic failure: "Rechenfehler: Gleitkommaüberlauf".
inline std::string ArithmeticErrorMessage(const ArithmeticError& error) {
    return std::string("Rechenfehler: ") + error.what();
}

}  // namespace ohmrix

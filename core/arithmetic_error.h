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

// What the guard around every handler says to a failure that no page turned into a message of
// its own, a slip of ours: "Unerwarteter Fehler: ..." with the failure's text, or without one.
inline std::string UnexpectedErrorMessage(const char* what) {
    return what == nullptr ? std::string("Unerwarteter Fehler.")
                           : std::string("Unerwarteter Fehler: ") + what;
}

}  // namespace ohmrix

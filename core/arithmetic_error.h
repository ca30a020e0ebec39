// SPDX-License-Identifier: GPL-3.0-or-later
// Arithmetic failures that absurd inputs can cause: a number leaves the range it is computed in.
// Inside an operation they are exceptions, thrown where the number overflows; each operation
// hands them on as a value in its Outcome (core/outcome.h). The window's guard still reports one
// that a slip of ours lets out of a handler.
#pragma once

#include <stdexcept>
#include <string>

namespace ohmrix {

// The kinds of arithmetic failure.
enum class ArithmeticFailure {
    FloatOverflow,    // a number beyond the range of a double (typed, a product or a quotient)
    IntegerOverflow,  // a signed 32-bit integer left its range (the decade of the E12 rounding)
};

// Its German name: "Gleitkommaüberlauf", "Ganzzahlüberlauf".
inline const char* ArithmeticFailureName(ArithmeticFailure failure) {
    return failure == ArithmeticFailure::FloatOverflow ? "Gleitkommaüberlauf" : "Ganzzahlüberlauf";
}

// What a page says to an arithmetic failure: "Rechenfehler: Gleitkommaüberlauf".
inline std::string ArithmeticFailureMessage(ArithmeticFailure failure) {
    return std::string("Rechenfehler: ") + ArithmeticFailureName(failure);
}

// Base of the thrown failures; what() is the failure's German name.
class ArithmeticError : public std::runtime_error {
  public:
    explicit ArithmeticError(ArithmeticFailure failure)
        : std::runtime_error(ArithmeticFailureName(failure)), failure_(failure) {}
    ArithmeticFailure failure() const { return failure_; }

  private:
    ArithmeticFailure failure_;
};

class FloatOverflowError : public ArithmeticError {
  public:
    FloatOverflowError() : ArithmeticError(ArithmeticFailure::FloatOverflow) {}
};

class IntegerOverflowError : public ArithmeticError {
  public:
    IntegerOverflowError() : ArithmeticError(ArithmeticFailure::IntegerOverflow) {}
};

// What an error box says to a thrown failure: "Rechenfehler: Gleitkommaüberlauf".
inline std::string ArithmeticErrorMessage(const ArithmeticError& error) {
    return ArithmeticFailureMessage(error.failure());
}

// What the guard around every handler says to a failure that no page turned into a message of
// its own, a slip of ours: "Unerwarteter Fehler: ..." with the failure's text, or without one.
inline std::string UnexpectedErrorMessage(const char* what) {
    return what == nullptr ? std::string("Unerwarteter Fehler.")
                           : std::string("Unerwarteter Fehler: ") + what;
}

}  // namespace ohmrix

// SPDX-License-Identifier: GPL-3.0-or-later
// Arithmetic failures that absurd inputs can cause: a number leaves the range it is computed in.
// Inside an operation they are exceptions, thrown where the number overflows; each operation
// hands them on as a value in its Outcome (core/outcome.h). What the pages say to them is in
// core/failure_messages.h.
#pragma once

#include <stdexcept>

namespace ohmrix {

// The kinds of arithmetic failure.
enum class ArithmeticFailure {
    FloatOverflow,    // a number beyond the range of a double (typed, a product or a quotient)
    IntegerOverflow,  // a signed 32-bit integer left its range (the decade of the E12 rounding)
};

// Base of the thrown failures; what() names the failure for a developer.
class ArithmeticError : public std::runtime_error {
  public:
    explicit ArithmeticError(ArithmeticFailure failure)
        : std::runtime_error(failure == ArithmeticFailure::FloatOverflow ? "floating-point overflow"
                                                                         : "integer overflow"),
          failure_(failure) {}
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

}  // namespace ohmrix

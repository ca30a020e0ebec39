// SPDX-License-Identifier: GPL-3.0-or-later
// The one shape in which each of the three operations answers: its result, a refusal of an
// input, or an arithmetic failure, as a value. A page function looks at it once and turns a
// refusal or a failure into its message; nothing is thrown past the operation.
#pragma once

#include <optional>
#include <variant>

#include "core/arithmetic_error.h"
#include "core/input_refusal.h"

namespace ohmrix {

// Value is the operation's result, Field the operation's enumeration of its inputs.
template <typename Value, typename Field>
class [[nodiscard]] Outcome {
  public:
    using Refusal = InputRefusal<Field>;

    // What an operation runs: fill fills the result in place and returns the refusal of an
    // input, if any, or throws an ArithmeticError where a number overflows. A refusal leaves no
    // value; after a failure the value filled so far stays where keepAfterFailure says it holds
    // something to show (the LED calculation's finished stages), and goes otherwise.
    template <typename Fill>
    static Outcome Run(Fill&& fill, bool (*keepAfterFailure)(const Value&) = nullptr) {
        Outcome outcome;
        Value& value = outcome.value_.emplace();
        try {
            if (const std::optional<Refusal> refusal = fill(value)) {
                outcome.value_.reset();
                outcome.failure_ = *refusal;
            }
        } catch (const ArithmeticError& error) {
            if (keepAfterFailure == nullptr || !keepAfterFailure(value)) outcome.value_.reset();
            outcome.failure_ = error.failure();
        }
        return outcome;
    }

    // Whether the operation computed its whole result.
    bool Computed() const { return std::holds_alternative<std::monostate>(failure_); }

    // The whole result, or after an arithmetic failure what was computed before it; none after
    // a refusal.
    const std::optional<Value>& value() const { return value_; }

    // The refusal, if the operation refused an input; it computed nothing then.
    const Refusal* refusal() const { return std::get_if<Refusal>(&failure_); }

    // The arithmetic failure, if one ended the operation.
    std::optional<ArithmeticFailure> arithmeticFailure() const {
        if (const auto* failure = std::get_if<ArithmeticFailure>(&failure_)) return *failure;
        return std::nullopt;
    }

  private:
    Outcome() = default;

    std::optional<Value> value_;
    std::variant<std::monostate, Refusal, ArithmeticFailure> failure_;
};

}  // namespace ohmrix

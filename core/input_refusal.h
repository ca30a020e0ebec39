// SPDX-License-Identifier: GPL-3.0-or-later
// The one shape in which the three operations refuse an input they cannot compute: which input,
// and why. It is a plain value; each page turns it into its German message (a table in the
// page's file) and, where the page wants it, a move of the keyboard focus. Arithmetic that
// overflows is no refusal but a failure of its own; an operation's Outcome (core/outcome.h)
// carries either.
#pragma once

namespace ohmrix {

// Why an input cannot be computed.
enum class RefusalReason {
    Unreadable,        // a text that is no number
    NothingChosen,     // a list without a usable choice
    Contradictory,     // values that do not fit together
    NotPositive,       // a quantity that has to be above zero is not
    NoResult,          // the values give no result (a quotient beyond a double, or zero)
    NotRepresentable,  // no colour code stands for the value
};

// Field is the operation's own enumeration of its inputs.
template <typename Field>
struct InputRefusal {
    Field input;
    RefusalReason reason;

    friend bool operator==(const InputRefusal&, const InputRefusal&) = default;
};

}  // namespace ohmrix

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/failure_messages.h"

#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>
#include <string>

namespace ohmrix {
namespace {

template <typename Thrown>
std::exception_ptr Escaped(Thrown thrown) {
    try {
        throw thrown;
    } catch (...) {
        return std::current_exception();
    }
}

TEST(FailureMessagesTest, AnArithmeticFailureIsACalculationError) {
    EXPECT_EQ(ArithmeticFailureMessage(ArithmeticFailure::FloatOverflow),
              "Rechenfehler: Gleitkommaüberlauf");
    EXPECT_EQ(ArithmeticFailureMessage(ArithmeticFailure::IntegerOverflow),
              "Rechenfehler: Ganzzahlüberlauf");
}

// The guard of the window and of the web page: an escaped arithmetic failure reads as the pages
// report it, not as a slip; anything else as a slip, with its text where it has one.
TEST(FailureMessagesTest, TheGuardNamesWhatEscaped) {
    const struct {
        const char* name;
        std::exception_ptr escaped;
        const char* message;
    } cases[] = {
        {"float overflow", Escaped(FloatOverflowError()), "Rechenfehler: Gleitkommaüberlauf"},
        {"integer overflow", Escaped(IntegerOverflowError()), "Rechenfehler: Ganzzahlüberlauf"},
        {"a standard exception", Escaped(std::out_of_range("kaputt")),
         "Unerwarteter Fehler: kaputt"},
        {"no exception type", Escaped(42), "Unerwarteter Fehler."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GuardMessage(c.escaped), c.message) << c.name;
    }
}

}  // namespace
}  // namespace ohmrix

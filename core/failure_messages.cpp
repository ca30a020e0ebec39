// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/failure_messages.h"

namespace ohmrix {

// Turns failures into the German texts shown for them; GuardMessage sorts an escaped exception by
// its type and, where it knows the type, leaves the wording to the other two.
std::string ArithmeticFailureMessage(ArithmeticFailure failure) {
    return failure == ArithmeticFailure::FloatOverflow ? "Rechenfehler: Gleitkommaüberlauf"
                                                       : "Rechenfehler: Ganzzahlüberlauf";
}

std::string UnexpectedErrorMessage(std::string_view what) {
    return std::string("Unerwarteter Fehler: ").append(what);
}

std::string GuardMessage(const std::exception_ptr& escaped) {
    try {
        // An exception_ptr does not tell its type, so it is thrown again for the handlers to sort;
        // it must not be null.
        std::rethrow_exception(escaped);
    } catch (const ArithmeticError& error) {
        return ArithmeticFailureMessage(error.failure());
    } catch (const std::exception& error) {
        return UnexpectedErrorMessage(error.what());
    } catch (...) {
        return "Unerwarteter Fehler.";
    }
}

}  // namespace ohmrix

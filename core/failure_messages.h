// SPDX-License-Identifier: GPL-3.0-or-later
// What the pages say to a failure that is not a refusal of an input: an arithmetic failure an
// operation reports, and whatever escapes a handler to the guard around it. Both front ends
// show these texts, so that the window and the web page say the same to the same failure.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "core/arithmetic_error.h"

namespace ohmrix {

// "Rechenfehler: Gleitkommaüberlauf", "Rechenfehler: Ganzzahlüberlauf".
std::string ArithmeticFailureMessage(ArithmeticFailure failure);

// A slip of ours that no page turned into a message of its own: "Unerwarteter Fehler: " with
// its text.
std::string UnexpectedErrorMessage(std::string_view what);

// What the guard around every handler says to what escaped it: an arithmetic failure as a page
// says it, any other exception as a slip with its text, anything else "Unerwarteter Fehler.".
std::string GuardMessage(const std::exception_ptr& escaped);

}  // namespace ohmrix

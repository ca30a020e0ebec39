// SPDX-License-Identifier: GPL-3.0-or-later
// The reading of typed decimal numbers. Exact and locale-free: the decimal separator is
// always a parameter.
#pragma once

#include <optional>
#include <string_view>

namespace ohmrix {

// Reads a typed number: a point always counts as the separator too. Nullopt when the
// text is not of the accepted form; throws FloatOverflowError beyond the range of a double.
std::optional<double> ParseDecimalInput(std::string_view text, char separator);

}  // namespace ohmrix

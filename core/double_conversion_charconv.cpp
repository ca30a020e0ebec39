// SPDX-License-Identifier: GPL-3.0-or-later
// The conversions with the standard library's own, where it has them for double.
#include <charconv>
#include <system_error>

#include "core/double_conversion.h"

namespace ohmrix {

char* WriteScientific(char* first, char* last, double value, int precision) {
    return precision >= 0
               ? std::to_chars(first, last, value, std::chars_format::scientific, precision).ptr
               : std::to_chars(first, last, value, std::chars_format::scientific).ptr;
}

bool ReadScientific(const char* first, const char* last, double& value) {
    return std::from_chars(first, last, value).ec != std::errc::result_out_of_range;
}

}  // namespace ohmrix

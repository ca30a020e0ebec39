// SPDX-License-Identifier: GPL-3.0-or-later
// The conversions with fmt (writing) and fast_float (reading), for standard libraries without
// std::to_chars and std::from_chars for double. Both are exact like those: fmt rounds a given
// precision correctly with a tie to even, and its shortest form is the shortest that reads back.
// The formats are compiled (FMT_COMPILE): only the writers they use are built, not fmt's
// parser and formatters of every type, which the web page would otherwise download.
#include <fast_float/fast_float.h>
#include <fmt/compile.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>

#include "core/double_conversion.h"

namespace ohmrix {

namespace {

// "4.7e+03" from the digits "47" (count of them) whose first stands for 10^exponent.
char* WriteDigits(char* out, char* last, const char* digits, std::size_t count, int exponent) {
    *out++ = digits[0];
    if (count > 1) {
        *out++ = '.';
        out = std::copy(digits + 1, digits + count, out);
    }
    return fmt::format_to_n(out, static_cast<std::size_t>(last - out), FMT_COMPILE("e{}{:02}"),
                            exponent < 0 ? '-' : '+', exponent < 0 ? -exponent : exponent)
        .out;
}

// fmt writes the shortest digits only in its general form ("4700", "0.047", "1e+20"); they are
// rewritten into the scientific form std::to_chars gives ("4.7e+03", "4.7e-02", "1e+20").
char* ShortestScientific(char* first, char* last, double value) {
    std::array<char, 40> general{};
    const char* const end =
        fmt::format_to_n(general.data(), general.size(), FMT_COMPILE("{}"), value).out;
    const char* p = general.data();
    char* out = first;
    if (*p == '-') {
        *out++ = *p++;
    }
    // The digits without the point; the first of them stands for 10^exponent.
    std::array<char, 40> digits{};
    std::size_t count = 0;
    int exponent = -1;
    bool beforePoint = true;
    for (; p != end && *p != 'e'; ++p) {
        if (*p == '.') {
            beforePoint = false;
            continue;
        }
        digits[count++] = *p;
        exponent += beforePoint ? 1 : 0;
    }
    if (p != end) {
        int written = 0;
        std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, written);
        exponent += written;
    }
    // Leading zeros ("0.047") move the first digit down; trailing ones ("4700") are no digits
    // of the shortest form. Zero keeps its one digit.
    std::size_t firstDigit = 0;
    while (firstDigit + 1 < count && digits[firstDigit] == '0') {
        ++firstDigit;
        --exponent;
    }
    while (count > firstDigit + 1 && digits[count - 1] == '0') {
        --count;
    }
    if (digits[firstDigit] == '0') {
        exponent = 0;
    }
    return WriteDigits(out, last, digits.data() + firstDigit, count - firstDigit, exponent);
}

}  // namespace

char* WriteScientific(char* first, char* last, double value, int precision) {
    if (precision < 0 || !std::isfinite(value)) {
        return ShortestScientific(first, last, value);
    }
    // fmt's correctly rounded digits, taken from its digit generator rather than its writer of
    // a format: that writer's branch for hexadecimal floats, never taken here, would bring the
    // C library's printf into the web page.
    fmt::memory_buffer digits;
    fmt::detail::float_specs specs{};
    specs.format = fmt::detail::float_format::exp;
    specs.showpoint = true;  // trailing zeros are digits of the precision
    const auto count = static_cast<std::size_t>(precision) + 1;
    // The value is the digits times 10^lastDigitExponent; zero comes as one digit.
    const int lastDigitExponent =
        fmt::detail::format_float(std::fabs(value), precision + 1, specs, digits);
    const int exponent = value == 0 ? 0 : lastDigitExponent + static_cast<int>(digits.size()) - 1;
    while (digits.size() < count) {
        digits.push_back('0');
    }
    char* out = first;
    if (std::signbit(value)) {
        *out++ = '-';
    }
    return WriteDigits(out, last, digits.data(), count, exponent);
}

bool ReadScientific(const char* first, const char* last, double& value) {
    fast_float::from_chars(first, last, value);
    // fast_float gives an infinity beyond the largest double without reporting it, and a zero
    // below the smallest, which is the caller's answer to that end anyway.
    return !std::isinf(value);
}

}  // namespace ohmrix

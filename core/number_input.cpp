// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/number_input.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/arithmetic_error.h"
#include "core/double_conversion.h"

namespace ohmrix {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads digits at pos and returns them; pos ends behind the last one.
std::string_view TakeDigits(std::string_view text, size_t& pos) {
    const size_t start = pos;
    while (pos < text.size() && IsDigit(text[pos])) {
        ++pos;
    }
    return text.substr(start, pos - start);
}

// Exponents beyond this cannot change the outcome: the result is infinite or zero anyway.
constexpr std::int64_t kExponentCap = 1'000'000'000;

// Beyond a double's last halfway point (767 significant digits) further digits matter only
// through whether any of them is nonzero.
constexpr size_t kKeptDigits = 800;

}  // namespace

std::optional<double> ParseDecimalInput(std::string_view text, char separator) {
    // A point always counts as the separator, as if every "." were replaced by it first.
    const auto isSeparator = [separator](char c) { return c == separator || c == '.'; };

    size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ') {
        ++pos;
    }
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    const std::string_view intDigits = TakeDigits(text, pos);
    bool hasSeparator = false;
    std::string_view fracDigits;
    if (pos < text.size() && isSeparator(text[pos])) {
        hasSeparator = true;
        ++pos;
        fracDigits = TakeDigits(text, pos);
    }
    if (intDigits.empty() && !hasSeparator) {
        return std::nullopt;
    }
    std::int64_t exponent = 0;
    if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
        ++pos;
        bool negativeExponent = false;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
            negativeExponent = text[pos] == '-';
            ++pos;
        }
        for (const char c : TakeDigits(text, pos)) {
            exponent = std::min(exponent * 10 + (c - '0'), kExponentCap);
        }
        exponent = negativeExponent ? -exponent : exponent;
    }
    while (pos < text.size() && text[pos] == ' ') {
        ++pos;
    }
    if (pos != text.size()) {
        return std::nullopt;
    }

    // Rewritten as "<digits>e<n>" from the first nonzero digit on: at most the kept digits,
    // one more for those dropped, and the sign and exponent.
    std::array<char, kKeptDigits + 32> normalised;
    char* out = normalised.data();
    if (negative) {
        *out++ = '-';
    }
    char* const mantissa = out;
    std::int64_t firstDigitExponent = static_cast<std::int64_t>(intDigits.size()) - 1 + exponent;
    bool nonzeroDropped = false;
    for (const std::string_view part : {intDigits, fracDigits}) {
        for (const char c : part) {
            if (out == mantissa && c == '0') {
                --firstDigitExponent;
            } else if (static_cast<size_t>(out - mantissa) < kKeptDigits) {
                *out++ = c;
            } else {
                nonzeroDropped = nonzeroDropped || c != '0';
            }
        }
    }
    const double zero = negative ? -0.0 : 0.0;
    if (out == mantissa || firstDigitExponent < -400) {
        return zero;
    }
    if (firstDigitExponent > 400) {
        throw FloatOverflowError();
    }
    if (nonzeroDropped) {
        *out++ = '1';  // keeps "more than the digits kept" for the rounding
    }
    // The exponent of the last digit written.
    const std::int64_t lastDigitExponent = firstDigitExponent - (out - mantissa - 1);
    *out++ = 'e';
    out = std::to_chars(out, normalised.data() + normalised.size(), lastDigitExponent).ptr;

    double result = 0.0;
    if (!ReadScientific(normalised.data(), out, result)) {
        // Both ends of the range are reported the same way; the exponent tells them apart.
        if (firstDigitExponent > 0) {
            throw FloatOverflowError();
        }
        return zero;
    }
    return result;
}

}  // namespace ohmrix

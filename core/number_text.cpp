// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/engineering_notation.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

#include "core/arithmetic_error.h"
#include "core/decimal_form.h"

namespace ohmrix {

namespace {

// The most significant digits ToDecimalForm writes; a double needs at most 17 to read back.
constexpr int kMaxSignificantDigits = 40;

// DecimalForm with its digits on the stack, for the number texts, which run on every click.
struct ScientificDigits {
    bool negative = false;
    std::array<char, kMaxSignificantDigits> digits{};
    size_t count = 0;
    int exponent = 0;

    std::string_view Digits() const { return {digits.data(), count}; }
};

ScientificDigits ToScientificDigits(double value, int significantDigits) {
    // "-d.dddd…e+ddd": 64 characters hold every precision up to 40.
    std::array<char, 64> buffer{};
    char* const first = buffer.data();
    char* const last = first + buffer.size();
    const int precision = std::min(significantDigits, kMaxSignificantDigits) - 1;
    const char* const end =
        significantDigits > 0
            ? std::to_chars(first, last, value, std::chars_format::scientific, precision).ptr
            : std::to_chars(first, last, value, std::chars_format::scientific).ptr;
    ScientificDigits form;
    const char* p = first;
    if (*p == '-') {
        form.negative = true;
        ++p;
    }
    // One digit, then the point and the others when there are more; with a precision their
    // number is known.
    const char* const e = significantDigits <= 0 ? std::find(p, end, 'e')
                          : precision > 0        ? p + 2 + precision
                                                 : p + 1;
    form.digits[0] = *p;
    const char* const others = p + 1 == e ? e : p + 2;
    form.count = static_cast<size_t>(1 + (e - others));
    std::copy(others, e, form.digits.begin() + 1);
    std::from_chars(e + 1 + (e[1] == '+' ? 1 : 0), end, form.exponent);
    return form;
}

// Adds one to the decimal digits first..last; true when the carry leaves the first digit
// (all nines, now all zeros).
bool IncrementInPlace(char* first, char* last) {
    while (last != first) {
        --last;
        if (*last != '9') {
            ++*last;
            return false;
        }
        *last = '0';
    }
    return true;
}

}  // namespace

DecimalForm ToDecimalForm(double value, int significantDigits) {
    const ScientificDigits form = ToScientificDigits(value, significantDigits);
    return {form.negative, std::string(form.Digits()), form.exponent};
}

void IncrementDigits(std::string& digits) {
    if (IncrementInPlace(digits.data(), digits.data() + digits.size())) {
        digits.insert(digits.begin(), '1');
    }
}

namespace {

// The number texts round from this many significant digits of the double, not from its
// exact value: 0.35 is 0.349999999999999978 there and gives "0,3".
constexpr int kSignificantDigits = 18;

}  // namespace

std::string FormatFixed(double value, int decimals, char separator) {
    if (std::isnan(value)) {
        return "NAN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-INF" : "INF";
    }
    decimals = std::max(decimals, 0);
    const ScientificDigits form = ToScientificDigits(value, kSignificantDigits);

    // The value in units of 10^-decimals, rounded at that place: the digits of rounded,
    // then zeros for the places below the 18th digit.
    const long kept = static_cast<long>(form.exponent) + 1 + decimals;
    std::string_view rounded;
    size_t trailingZeros = 0;
    // A leading slot takes the carry of the rounding ("99,96" becomes "100,0").
    std::array<char, kSignificantDigits + 1> carried{};
    if (kept >= kSignificantDigits) {
        rounded = form.Digits();
        trailingZeros = static_cast<size_t>(kept - kSignificantDigits);
    } else if (kept >= 0) {
        carried[0] = '0';
        std::copy_n(form.digits.begin(), kept, carried.begin() + 1);
        rounded = std::string_view(carried.data() + 1, static_cast<size_t>(kept));
        // Judged on the 18 digits alone: a 5 or more in the first dropped place goes away from
        // zero, so an exact tie does too.
        if (form.digits[static_cast<size_t>(kept)] >= '5' &&
            IncrementInPlace(carried.data() + 1, carried.data() + 1 + kept)) {
            carried[0] = '1';
            rounded = std::string_view(carried.data(), static_cast<size_t>(kept) + 1);
        }
    }
    const bool isZero =
        trailingZeros == 0 && rounded.find_first_not_of('0') == std::string_view::npos;
    const size_t unitCount = rounded.size() + trailingZeros;
    const size_t width = static_cast<size_t>(decimals) + 1;  // at least one integer digit
    const size_t leadingZeros = unitCount < width ? width - unitCount : 0;

    std::string text;
    text.reserve(2 + leadingZeros + unitCount);
    // A value that rounds to zero is written without a sign: -0.04 gives "0,0", not "-0,0".
    if (form.negative && !isZero) {
        text.push_back('-');
    }
    text.append(leadingZeros, '0');
    text.append(rounded);
    text.append(trailingZeros, '0');
    if (decimals > 0) {
        text.insert(text.end() - decimals, separator);
    }
    return text;
}

namespace {

// Writes the scaled value with the suffix of its step count; the count never passes the
// last row, so the loops that scale cannot run forever and a prefix is never dropped.
std::string WithSuffix(double scaled, int steps, const std::array<const char*, 5>& suffixes,
                       char separator, int decimals) {
    return FormatFixed(scaled, decimals, separator) + suffixes[static_cast<size_t>(steps)];
}

constexpr int kLastStep = 4;

}  // namespace

std::string FormatWithMultiplePrefix(double value, char separator, int decimals) {
    static constexpr std::array<const char*, 5> kSuffixes{" ", " K", " M", " G", " T"};
    int steps = 0;
    // Scaled by magnitude, so a negative value reads like its positive counterpart.
    while (std::fabs(value) >= 1000.0 && steps < kLastStep) {
        value /= 1000.0;
        ++steps;
    }
    return WithSuffix(value, steps, kSuffixes, separator, decimals);
}

std::string FormatWithSubmultiplePrefix(double value, char separator) {
    static constexpr std::array<const char*, 5> kSuffixes{" ", " m", " u", " n", " p"};
    int steps = 0;
    while (std::fabs(value) < 1.0 && steps < kLastStep) {
        value *= 1000.0;
        ++steps;
    }
    return WithSuffix(value, steps, kSuffixes, separator, 1);
}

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
    const auto [end, ec] = std::from_chars(normalised.data(), out, result);
    if (ec == std::errc::result_out_of_range) {
        // from_chars reports both ends of the range the same way; the exponent tells them apart.
        if (firstDigitExponent > 0) {
            throw FloatOverflowError();
        }
        return zero;
    }
    return result;
}

}  // namespace ohmrix

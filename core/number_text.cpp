// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/number_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "core/decimal_form.h"
#include "core/unit_prefix.h"

namespace ohmrix {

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
    const DecimalDigits form = ToDecimalDigits(value, kSignificantDigits);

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

std::string FormatWithMultiplePrefix(double value, char separator, int decimals) {
    // Scaled by magnitude, so a negative value reads like its positive counterpart.
    const std::string_view prefix = StepThroughPrefixes(
        value, kMultiplePrefixes, [](double v) { return std::fabs(v) >= 1000.0; },
        [](double v) { return v / 1000.0; });
    return FormatFixed(value, decimals, separator).append(prefix);
}

}  // namespace ohmrix

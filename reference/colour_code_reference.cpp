// SPDX-License-Identifier: GPL-3.0-or-later
#include "reference/colour_code_reference.h"

#include <charconv>
#include <cmath>
#include <string>

#include "reference/exact_decimal.h"

namespace ohmrix::reference {

namespace {

// The shortest decimal digits that read back as value, found with the exact value: rounded to
// 1, 2, ... significant digits until one reads back (17 always do).
ExactDecimal ShortestDigits(double value) {
    const ExactDecimal exact = ExactValue(value);
    for (int count = 1;; ++count) {
        const ExactDecimal candidate = RoundToSignificant(exact, count, Tie::ToEven);
        const std::string text = candidate.digits + "e" + std::to_string(candidate.scale);
        double back = 0;
        std::from_chars(text.data(), text.data() + text.size(), back);
        if (back == value || count == 17) {
            return candidate;
        }
    }
}

}  // namespace

std::optional<ExpectedColourCode> ExpectedCode(double value, int digitCount, bool prefixChosen) {
    if (!std::isfinite(value) || !(value > 0)) {
        return std::nullopt;
    }
    double whole = 0;
    if (prefixChosen && std::modf(value, &whole) != 0.0) {
        return std::nullopt;
    }
    const ExactDecimal rounded =
        RoundToSignificant(ShortestDigits(value), digitCount, Tie::AwayFromZero);
    const long lastPlace = LeadingExponent(rounded) - digitCount + 1;
    if (lastPlace < -2 || lastPlace > 9) {
        return std::nullopt;
    }
    // rounded is digits x 10^scale: zeros fill the places down to the last kept one, or, after
    // a carry (99.5 to 100), trailing zeros go.
    ExpectedColourCode code;
    code.digits = rounded.digits;
    if (rounded.scale >= lastPlace) {
        code.digits.append(static_cast<std::size_t>(rounded.scale - lastPlace), '0');
    } else {
        code.digits.resize(code.digits.size() -
                           static_cast<std::size_t>(lastPlace - rounded.scale));
    }
    code.exponent = static_cast<int>(lastPlace);
    return code;
}

}  // namespace ohmrix::reference

// SPDX-License-Identifier: GPL-3.0-or-later
#include "reference/colour_code_reference.h"

#include <cmath>
#include <string>

#include "reference/exact_decimal.h"

namespace ohmrix::reference {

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

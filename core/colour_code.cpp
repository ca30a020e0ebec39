// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/colour_code.h"

#include <array>
#include <cmath>
#include <string>

#include "core/decimal_form.h"

namespace ohmrix {

namespace {

// The prefix multiplied a typed number by 1000 or more: a fraction left over means the
// typed text had more decimals than the rings can stand for.
bool RefusedByPrefix(double value, bool prefixChosen) {
    return prefixChosen && value - std::trunc(value) != 0.0;
}

constexpr int DigitCount(BandCount bandCount) {
    return bandCount == BandCount::Four ? 2 : 3;
}

}  // namespace

std::optional<ColourCode> SelectColourCode(double value, BandCount bandCount, bool prefixChosen) {
    if (!std::isfinite(value) || value <= 0.0) {
        return std::nullopt;
    }
    if (RefusedByPrefix(value, prefixChosen)) {
        return std::nullopt;
    }

    // The digits come from the value's own decimal digits, the shortest that read back as
    // the same double, that is the number as typed. Dividing and multiplying the value by
    // powers of ten instead would misjudge ties (981 500 000 with 5 rings would give 981) and
    // lose a decade when the rounding carries.
    const auto digitCount = static_cast<size_t>(DigitCount(bandCount));
    DecimalForm form = ToDecimalForm(value, 0);
    std::string digits = form.digits.substr(0, digitCount);
    digits.resize(digitCount, '0');
    if (form.digits.size() > digitCount && form.digits[digitCount] >= '5') {
        IncrementDigits(digits);  // a tie goes up
    }
    int exponent = form.exponent - static_cast<int>(digitCount) + 1;
    if (digits.size() > digitCount) {  // "99.5" became "100": one decade up
        digits.pop_back();
        ++exponent;
    }
    if (exponent < -2 || exponent > 9) {
        return std::nullopt;  // below Silber or beyond Weiß
    }

    ColourCode code;
    code.bandCount = bandCount;
    code.multiplier = exponent >= 0 ? static_cast<BandColour>(exponent)
                                    : (exponent == -1 ? BandColour::Gold : BandColour::Silber);
    code.digits.fill(BandColour::Keiner);  // the third stays the plain body with 4 rings
    for (size_t i = 0; i < digitCount; ++i) {
        code.digits[i] = static_cast<BandColour>(digits[i] - '0');
    }
    return code;
}

std::array<RingBitmapId, 4> CodeSegments(const ColourCode& code) {
    return {RingBitmapIdOf(code.digits[0]), RingBitmapIdOf(code.digits[1]),
            code.bandCount == BandCount::Five ? RingBitmapIdOf(code.digits[2]) : kPlainBodyBitmap,
            RingBitmapIdOf(code.multiplier)};
}

}  // namespace ohmrix

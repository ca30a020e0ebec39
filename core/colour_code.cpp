// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/colour_code.h"

#include <array>
#include <cmath>
#include <string>

#include "core/decimal_form.h"
#include "core/number_text.h"

namespace ohmrix {

namespace {

// 10^0 to 10^11, each exact in a double.
constexpr std::array<double, 12> kPowersOfTen{1e0, 1e1, 1e2, 1e3, 1e4,  1e5,
                                              1e6, 1e7, 1e8, 1e9, 1e10, 1e11};

constexpr int kGold = Index(BandColour::Gold);
constexpr int kSilver = Index(BandColour::Silber);

// The prefix multiplied a typed number by 1000 or more: a fraction left over means the
// typed text had more decimals than the rings can stand for.
bool RefusedByPrefix(double value, bool prefixChosen) {
    return prefixChosen && value - std::trunc(value) != 0.0;
}

// digitCount is 2 or 3: band b of the coloured multipliers takes values from 10^(b + digitCount -
// 1) on and leaves value / 10^(b + digitCount - 1), a figure from 1 up to 10.
int SelectMultiplierBand(double& value, bool prefixChosen, int digitCount) {
    if (RefusedByPrefix(value, prefixChosen)) {
        return -1;
    }
    const int shift = digitCount - 1;
    for (int band = 9; band >= 1; --band) {
        const double divisor = kPowersOfTen[static_cast<size_t>(band + shift)];
        if (value >= divisor) {
            value /= divisor;
            return band;
        }
    }
    if (value >= kPowersOfTen[static_cast<size_t>(shift)]) {
        return 0;
    }
    return value >= kPowersOfTen[static_cast<size_t>(shift - 1)] ? kGold : kSilver;
}

constexpr int DigitCount(BandCount bandCount) {
    return bandCount == BandCount::Four ? 2 : 3;
}

}  // namespace

int SelectMultiplierBandFour(double& value, bool prefixChosen) {
    return SelectMultiplierBand(value, prefixChosen, 2);
}

int SelectMultiplierBandFive(double& value, bool prefixChosen) {
    return SelectMultiplierBand(value, prefixChosen, 3);
}

std::string SignificandDigits(double figure, BandCount bandCount) {
    // Zero, a negative or a non-finite figure would never reach the limit: no digits at all.
    if (!(figure > 0.0) || std::isinf(figure)) {
        return {};
    }
    const double limit = bandCount == BandCount::Four ? 10.0 : 100.0;
    while (figure < limit) {
        figure *= 10.0;
    }
    return FormatFixed(figure, 0, '.');
}

std::optional<ColourCode> SelectColourCode(double value, BandCount bandCount, bool prefixChosen) {
    if (!std::isfinite(value) || value <= 0.0) {
        return std::nullopt;
    }
    // The band table holds the refusal of a typed value with too many decimals.
    double figure = value;
    if (SelectMultiplierBand(figure, prefixChosen, DigitCount(bandCount)) < 0) {
        return std::nullopt;
    }

    // The digits come from the value's own decimal digits, the shortest that read back as
    // the same double, that is the number as typed. Dividing and multiplying the figure by
    // powers of ten, as the band table and SignificandDigits do, misjudges ties (981 500 000
    // with 5 rings would give 981) and loses a decade when the rounding carries.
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

}  // namespace ohmrix

// SPDX-License-Identifier: GPL-3.0-or-later
// The band operations: SelectMultiplierBandFour/Five reduce the value by the band's power of
// ten (or refuse a fraction after a prefix), SignificandDigits writes only digits, and
// SelectColourCode keeps the invariant digits x multiplier = the value rounded.
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/band_colour.h"
#include "core/colour_code.h"
#include "fuzz_support.h"

using namespace ohmrix;
using namespace ohmrix::fuzz;

namespace {

bool SameDouble(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// A value as a user would type it, digits x 10^exponent: ties such as 1.005 come up often.
double TypedValue(ByteReader& in) {
    std::uint32_t digits = 0;
    for (int i = 0; i < 3; ++i) {
        digits = digits << 8 | in.Byte();
    }
    const int exponent = in.Byte() % 32 - 16;
    const std::string text = std::to_string(digits) + "e" + std::to_string(exponent);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void CheckBandSelection(double value, BandCount bandCount, bool prefixChosen) {
    const int digitCount = bandCount == BandCount::Four ? 2 : 3;
    double figure = value;
    const int band = bandCount == BandCount::Four ? SelectMultiplierBandFour(figure, prefixChosen)
                                                  : SelectMultiplierBandFive(figure, prefixChosen);
    double integral = 0;
    const bool fraction = !(std::modf(value, &integral) == 0.0) || std::isinf(value);
    if (prefixChosen && fraction) {
        Require(band == -1 && SameDouble(figure, value));
        return;
    }
    Require(band >= 0 && band <= 11);
    // Bands 1 .. 9 divide by 10^(band + digitCount - 1) those values that reach it.
    if (band >= 1 && band <= 9) {
        const double divisor = std::pow(10.0, band + digitCount - 1);
        Require(value >= divisor);
        Require(band == 9 || value < divisor * 10);
        Require(SameDouble(figure, value / divisor));
    } else {
        const double low = std::pow(10.0, digitCount - 1);  // band 0 from here, gold below
        Require(SameDouble(figure, value) || (std::isnan(figure) && std::isnan(value)));
        if (band == 0) {
            Require(value >= low && value < low * 10);
        } else if (band == Index(BandColour::Gold)) {
            Require(value >= low / 10 && value < low);
        } else {
            Require(band == Index(BandColour::Silber) && !(value >= low / 10));
        }
    }

    const std::string digits = SignificandDigits(figure, bandCount);
    if (!(figure > 0) || std::isinf(figure)) {
        Require(digits.empty());
        return;
    }
    Require(digits.size() >= static_cast<std::size_t>(digitCount) && digits[0] != '0');
    for (const char c : digits) {
        Require(IsAsciiDigit(c));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteReader in(data, size);
    const BandCount bandCount = in.Bool() ? BandCount::Five : BandCount::Four;
    const bool prefixChosen = in.Bool();
    const double value = in.Bool() ? TypedValue(in) : in.Double();

    CheckBandSelection(value, bandCount, prefixChosen);
    CheckColourCode(value, bandCount, prefixChosen,
                    SelectColourCode(value, bandCount, prefixChosen));
    return 0;
}

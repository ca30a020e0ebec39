// SPDX-License-Identifier: GPL-3.0-or-later
#include "led/exact_quantity.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "core/arithmetic_error.h"
#include "core/decimal_form.h"

namespace ohmrix {

namespace {

using boost::multiprecision::cpp_int;

cpp_int PowerOfTen(long exponent) {
    return boost::multiprecision::pow(cpp_int(10), static_cast<unsigned>(exponent));
}

// E12 series of IEC 60063 in its two-digit form: entry x 10^k / 10 is the decimal value.
constexpr std::array<int, 12> kE12TwoDigit{10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
constexpr int kLastDecade = 8;  // 8.2e8 ohms is the largest value; 10^9 overflows the decade

// The value rounded at its shown place and written with one decimal.
std::string FixedText(const ExactQuantity& value, char separator) {
    const cpp_int numerator = boost::multiprecision::numerator(value);
    const cpp_int denominator = boost::multiprecision::denominator(value);
    const cpp_int integerPart = numerator / denominator;
    std::string text;
    const std::string integerDigits = integerPart.str();
    constexpr std::size_t kSignificantDigits = 18;
    if (integerDigits.size() >= kSignificantDigits) {
        // The 18th significant digit comes before the decimal: rounded there, zeros after it.
        const long place = static_cast<long>(integerDigits.size() - kSignificantDigits);
        const cpp_int unit = PowerOfTen(place);
        // A tie rounds away from zero: floor(value / unit + 1/2).
        const cpp_int rounded = (2 * numerator + denominator * unit) / (2 * denominator * unit);
        text = rounded.str();
        text.append(static_cast<std::size_t>(place), '0');
        text.push_back(separator);
        text.push_back('0');
        return text;
    }
    const cpp_int tenths = (20 * numerator + denominator) / (2 * denominator);
    text = tenths.str();
    if (text.size() < 2) {
        text.insert(0, 1, '0');
    }
    text.insert(text.end() - 1, separator);
    return text;
}

// Scaling stops at the last prefix, so the loops end for any value.
constexpr int kLastStep = 4;

}  // namespace

ExactQuantity ShortestDecimalOf(double value) {
    const DecimalDigits form = ToDecimalDigits(value, 0);
    const cpp_int digits(std::string(form.Digits()));
    // digits[0] stands for 10^exponent.
    const long scale = static_cast<long>(form.exponent) - static_cast<long>(form.count) + 1;
    ExactQuantity exact = scale >= 0 ? ExactQuantity(digits * PowerOfTen(scale))
                                     : ExactQuantity(digits, PowerOfTen(-scale));
    return form.negative ? ExactQuantity(-exact) : exact;
}

double NearestDouble(const ExactQuantity& value) {
    cpp_int numerator = boost::multiprecision::numerator(value);
    const cpp_int denominator = boost::multiprecision::denominator(value);
    if (numerator == 0) {
        return 0;
    }
    const bool negative = numerator < 0;
    if (negative) {
        numerator = -numerator;
    }
    // A quotient of 53 bits, 2^52 <= q < 2^53, at the binary place 2^-shift; no finer than the
    // smallest subnormal's place 2^-1074.
    constexpr long kSmallestPlace = 1074;
    const long magnitude = static_cast<long>(boost::multiprecision::msb(numerator)) -
                           static_cast<long>(boost::multiprecision::msb(denominator));
    long shift = std::min(53 - magnitude, kSmallestPlace);
    cpp_int quotient, remainder, divisor;
    for (;;) {
        const cpp_int scaled =
            shift >= 0 ? cpp_int(numerator << static_cast<unsigned>(shift)) : numerator;
        divisor = shift >= 0 ? denominator : cpp_int(denominator << static_cast<unsigned>(-shift));
        boost::multiprecision::divide_qr(scaled, divisor, quotient, remainder);
        if (quotient < (cpp_int(1) << 53)) {
            break;
        }
        --shift;
    }
    // The nearest, a tie to the even quotient.
    const cpp_int twice = 2 * remainder;
    if (twice > divisor || (twice == divisor && boost::multiprecision::bit_test(quotient, 0))) {
        ++quotient;
    }
    double result = std::ldexp(quotient.convert_to<double>(), static_cast<int>(-shift));
    if (std::isinf(result)) {
        result = std::numeric_limits<double>::max();
    }
    return negative ? -result : result;
}

ExactQuantity RoundUpToE12Exactly(const ExactQuantity& resistance) {
    // resistance <= entry x 10^k / 10, compared as 10 x numerator <= entry x 10^k x denominator.
    const cpp_int numerator = 10 * boost::multiprecision::numerator(resistance);
    const cpp_int denominator = boost::multiprecision::denominator(resistance);
    cpp_int decade = 1;
    for (int k = 0; k <= kLastDecade; ++k) {
        for (const int entry : kE12TwoDigit) {
            if (numerator <= entry * decade * denominator) {
                return ExactQuantity(entry * decade, 10);
            }
        }
        decade *= 10;
    }
    // The pass with the decade 10^9 would follow, and the decade after it overflows.
    throw IntegerOverflowError();
}

PowerLoadClass ClassifyPowerExactly(const ExactQuantity& power) {
    if (power >= ExactQuantity(1, 4)) return PowerLoadClass::Overloaded;
    if (power >= ExactQuantity(1, 5)) return PowerLoadClass::Marginal;
    return PowerLoadClass::Normal;
}

std::string FormatExactWithMultiplePrefix(const ExactQuantity& value, char separator) {
    static constexpr std::array<std::string_view, 5> kSuffixes{" ", " K", " M", " G", " T"};
    ExactQuantity scaled = value;
    int steps = 0;
    while (scaled >= 1000 && steps < kLastStep) {
        scaled /= 1000;
        ++steps;
    }
    return FixedText(scaled, separator).append(kSuffixes[static_cast<std::size_t>(steps)]);
}

std::string FormatExactWithSubmultiplePrefix(const ExactQuantity& value, char separator) {
    static constexpr std::array<std::string_view, 5> kSuffixes{" ", " m", " u", " n", " p"};
    ExactQuantity scaled = value;
    int steps = 0;
    while (scaled < 1 && steps < kLastStep) {
        scaled *= 1000;
        ++steps;
    }
    return FixedText(scaled, separator).append(kSuffixes[static_cast<std::size_t>(steps)]);
}

}  // namespace ohmrix

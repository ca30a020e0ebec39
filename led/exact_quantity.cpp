// SPDX-License-Identifier: GPL-3.0-or-later
#include "led/exact_quantity.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "core/arithmetic_error.h"
#include "core/decimal_form.h"
#include "core/unit_prefix.h"

namespace ohmrix {

namespace {

using Integer = ExactQuantity::Integer;

Integer PowerOfTen(long exponent) {
    return boost::multiprecision::pow(Integer(10), static_cast<unsigned>(exponent));
}

// The decimal digits of a number of zero or more, in pieces of 18 digits: Boost's own text
// conversion would bring the standard library's streams along.
std::string DigitsOf(Integer number) {
    constexpr std::uint64_t kPiece = 1'000'000'000'000'000'000;
    std::string digits;
    Integer quotient, remainder;
    do {
        boost::multiprecision::divide_qr(number, Integer(kPiece), quotient, remainder);
        std::array<char, 20> piece{};
        const char* const end =
            std::to_chars(piece.begin(), piece.end(), static_cast<std::uint64_t>(remainder)).ptr;
        const auto length = static_cast<std::size_t>(end - piece.data());
        digits.insert(0, piece.data(), length);
        if (quotient != 0) {
            digits.insert(0, 18 - length, '0');
        }
        number = quotient;
    } while (number != 0);
    return digits;
}

// E12 series of IEC 60063 in its two-digit form: entry x 10^k / 10 is the decimal value.
constexpr std::array<int, 12> kE12TwoDigit{10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
constexpr int kLastDecade = 8;  // 8.2e8 ohms is the largest value; 10^9 overflows the decade

// The power classes' thresholds in watts: 0.2 W, and 0.25 W, the quarter-watt rating.
const ExactQuantity kMarginalPower(1, 5);
const ExactQuantity kOverloadedPower(1, 4);

// The value (zero or more) rounded at its shown place and written with one decimal.
std::string FixedText(const ExactQuantity& value, char separator) {
    const Integer& numerator = value.Numerator();
    const Integer& denominator = value.Denominator();
    constexpr std::size_t kSignificantDigits = 18;
    const std::string integerDigits = DigitsOf(numerator / denominator);
    std::string text;
    if (integerDigits.size() >= kSignificantDigits) {
        // The 18th significant digit comes before the decimal: rounded there, zeros after it.
        const long place = static_cast<long>(integerDigits.size() - kSignificantDigits);
        const Integer unit = PowerOfTen(place);
        // A tie rounds away from zero: floor(value / unit + 1/2).
        text = DigitsOf((2 * numerator + denominator * unit) / (2 * denominator * unit));
        text.append(static_cast<std::size_t>(place), '0');
        text.push_back(separator);
        text.push_back('0');
        return text;
    }
    text = DigitsOf((20 * numerator + denominator) / (2 * denominator));
    if (text.size() < 2) {
        text.insert(0, 1, '0');
    }
    text.insert(text.end() - 1, separator);
    return text;
}

}  // namespace

ExactQuantity::ExactQuantity(Integer numerator, Integer denominator)
    : numerator_(std::move(numerator)), denominator_(std::move(denominator)) {}

ExactQuantity operator+(const ExactQuantity& a, const ExactQuantity& b) {
    return {a.numerator_ * b.denominator_ + b.numerator_ * a.denominator_,
            a.denominator_ * b.denominator_};
}

ExactQuantity operator-(const ExactQuantity& a, const ExactQuantity& b) {
    return {a.numerator_ * b.denominator_ - b.numerator_ * a.denominator_,
            a.denominator_ * b.denominator_};
}

ExactQuantity operator*(const ExactQuantity& a, const ExactQuantity& b) {
    return {a.numerator_ * b.numerator_, a.denominator_ * b.denominator_};
}

ExactQuantity operator/(const ExactQuantity& a, const ExactQuantity& b) {
    // The denominator stays positive.
    if (b.numerator_ < 0) {
        return {-a.numerator_ * b.denominator_, a.denominator_ * -b.numerator_};
    }
    return {a.numerator_ * b.denominator_, a.denominator_ * b.numerator_};
}

int Compare(const ExactQuantity& a, const ExactQuantity& b) {
    const Integer left = a.numerator_ * b.denominator_;
    const Integer right = b.numerator_ * a.denominator_;
    return left < right ? -1 : left > right ? 1 : 0;
}

ExactQuantity ShortestDecimalOf(double value) {
    const DecimalDigits form = ToDecimalDigits(value, 0);
    // At most 17 digits: they fit into 64 bits.
    std::uint64_t digits = 0;
    for (const char digit : form.Digits()) {
        digits = digits * 10 + static_cast<std::uint64_t>(digit - '0');
    }
    Integer numerator(digits);
    if (form.negative) {
        numerator = -numerator;
    }
    // digits[0] stands for 10^exponent.
    const long scale = static_cast<long>(form.exponent) - static_cast<long>(form.count) + 1;
    return scale >= 0 ? ExactQuantity(numerator * PowerOfTen(scale))
                      : ExactQuantity(numerator, PowerOfTen(-scale));
}

double NearestDouble(const ExactQuantity& value) {
    Integer numerator = value.Numerator();
    const Integer& denominator = value.Denominator();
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
    Integer quotient, remainder, divisor;
    for (;;) {
        const Integer scaled =
            shift >= 0 ? Integer(numerator << static_cast<unsigned>(shift)) : numerator;
        divisor = shift >= 0 ? denominator : Integer(denominator << static_cast<unsigned>(-shift));
        boost::multiprecision::divide_qr(scaled, divisor, quotient, remainder);
        if (quotient < (Integer(1) << 53)) {
            break;
        }
        --shift;
    }
    // The nearest, a tie to the even quotient.
    const Integer twice = 2 * remainder;
    if (twice > divisor || (twice == divisor && boost::multiprecision::bit_test(quotient, 0))) {
        ++quotient;
    }
    double result = std::ldexp(static_cast<double>(static_cast<std::uint64_t>(quotient)),
                               static_cast<int>(-shift));
    if (std::isinf(result)) {
        result = std::numeric_limits<double>::max();
    }
    return negative ? -result : result;
}

ExactQuantity RoundUpToE12(const ExactQuantity& resistance) {
    // resistance <= entry x 10^k / 10, compared as 10 x numerator <= entry x 10^k x denominator.
    const Integer numerator = 10 * resistance.Numerator();
    const Integer& denominator = resistance.Denominator();
    Integer decade = 1;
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

PowerLoadClass ClassifyPowerLoad(const ExactQuantity& power) {
    if (Compare(power, kOverloadedPower) >= 0) return PowerLoadClass::Overloaded;
    if (Compare(power, kMarginalPower) >= 0) return PowerLoadClass::Marginal;
    return PowerLoadClass::Normal;
}

std::string FormatExactWithMultiplePrefix(const ExactQuantity& value, char separator) {
    ExactQuantity scaled = value;
    const std::string_view prefix = StepThroughPrefixes(
        scaled, kMultiplePrefixes,
        [](const ExactQuantity& v) { return Compare(v, ExactQuantity(1000)) >= 0; },
        [](const ExactQuantity& v) {
            return ExactQuantity(v.Numerator(), v.Denominator() * 1000);
        });
    return FixedText(scaled, separator).append(prefix);
}

std::string FormatExactWithSubmultiplePrefix(const ExactQuantity& value, char separator) {
    ExactQuantity scaled = value;
    const std::string_view prefix = StepThroughPrefixes(
        scaled, kSubmultiplePrefixes,
        [](const ExactQuantity& v) { return Compare(v, ExactQuantity(1)) < 0; },
        [](const ExactQuantity& v) {
            return ExactQuantity(v.Numerator() * 1000, v.Denominator());
        });
    return FixedText(scaled, separator).append(prefix);
}

}  // namespace ohmrix

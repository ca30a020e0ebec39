// SPDX-License-Identifier: GPL-3.0-or-later
// The number texts and the decimal input on many seeded random values, against the slow
// exact reference of exact_decimal.h.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "core/arithmetic_error.h"
#include "core/engineering_notation.h"
#include "exact_decimal.h"

namespace ohmrix {
namespace {

using test::ExactDecimal;
using test::ExactValue;
using test::Tie;

constexpr double kMax = std::numeric_limits<double>::max();

// 18 significant digits of the exact value, then the wanted decimals with a tie away from zero.
std::string ReferenceFixed(double value, int decimals, char separator) {
    const ExactDecimal digits18 = test::RoundToSignificant(ExactValue(value), 18, Tie::ToEven);
    const ExactDecimal rounded = test::RoundAtPlace(digits18, -decimals, Tie::AwayFromZero);
    const std::string text = test::PlainText(rounded, decimals, separator);
    return std::signbit(value) && !rounded.digits.empty() ? "-" + text : text;
}

// The scaling as the formatters describe it, with the suffix tables written out again.
std::string ReferenceMultiple(double value, char separator) {
    const char* const suffixes[] = {" ", " K", " M", " G", " T"};
    int steps = 0;
    for (; steps < 4 && value >= 1000; ++steps) {
        value /= 1000;
    }
    return ReferenceFixed(value, 1, separator) + suffixes[steps];
}

std::string ReferenceSubmultiple(double value, char separator) {
    const char* const suffixes[] = {" ", " m", " u", " n", " p"};
    int steps = 0;
    for (; steps < 4 && value < 1; ++steps) {
        value *= 1000;
    }
    return ReferenceFixed(value, 1, separator) + suffixes[steps];
}

class Random {
  public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}

    int Between(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(engine_);
    }
    bool Chance(double p) { return std::bernoulli_distribution(p)(engine_); }

    // Any finite double, each bit pattern alike.
    double AnyFinite() {
        for (;;) {
            const double value = std::bit_cast<double>(engine_());
            if (std::isfinite(value)) {
                return value;
            }
        }
    }

    // A positive double whose decades lie evenly between 10^low and 10^high.
    double OverDecades(double low, double high) {
        return std::pow(10.0, std::uniform_real_distribution<double>(low, high)(engine_));
    }

    // A decimal that lies on or next to a tie at the place 10^-decimals: digits ending in 5.
    double NearTie(int decimals) {
        std::string text = std::to_string(Between(0, 99999)) + ".";
        for (int i = 0; i < decimals; ++i) {
            text.push_back(static_cast<char>('0' + Between(0, 9)));
        }
        text.push_back('5');
        const double value = ParseDecimalInput(text, '.').value();
        const int step = Between(-1, 1);
        return step == 0 ? value : std::nextafter(value, step * kMax);
    }

    std::string Digits(int count) {
        std::string digits;
        for (int i = 0; i < count; ++i) {
            digits.push_back(static_cast<char>('0' + Between(0, 9)));
        }
        return digits;
    }

  private:
    std::mt19937_64 engine_;
};

TEST(FormatPropertyTest, FixedMatchesTheExactReference) {
    Random random(20260001);
    for (int i = 0; i < 30000; ++i) {
        const int decimals = random.Between(0, 2);
        double value = 0;
        switch (i % 3) {
            case 0:
                value = random.AnyFinite();
                break;
            case 1:
                value = random.OverDecades(-20, 25) * (random.Chance(0.1) ? -1 : 1);
                break;
            default:
                value = random.NearTie(decimals);
                break;
        }
        const char separator = random.Chance(0.5) ? ',' : '.';
        ASSERT_EQ(FormatFixed(value, decimals, separator),
                  ReferenceFixed(value, decimals, separator))
            << std::bit_cast<std::uint64_t>(value) << " with " << decimals << " decimals";
    }
}

TEST(FormatPropertyTest, PrefixesMatchTheExactReference) {
    Random random(20260002);
    for (int i = 0; i < 20000; ++i) {
        const double value = i % 2 == 0 ? random.OverDecades(-18, 18) : random.NearTie(1) * 1e3;
        ASSERT_EQ(FormatWithMultiplePrefix(value, ','), ReferenceMultiple(value, ','))
            << std::bit_cast<std::uint64_t>(value);
        ASSERT_EQ(FormatWithSubmultiplePrefix(value, ','), ReferenceSubmultiple(value, ','))
            << std::bit_cast<std::uint64_t>(value);
    }
}

// The exact number of a text of the grammar, with its sign.
struct TypedNumber {
    std::string text;
    bool negative = false;
    ExactDecimal magnitude;
};

TypedNumber RandomText(Random& random, char separator) {
    TypedNumber typed;
    typed.text = std::string(static_cast<size_t>(random.Between(0, 2)), ' ');
    const int sign = random.Between(0, 2);
    typed.negative = sign == 2;
    typed.text += sign == 0 ? "" : (sign == 1 ? "+" : "-");
    std::string intDigits = random.Digits(random.Between(0, 20));
    std::string fracDigits;
    const bool hasSeparator = intDigits.empty() || random.Chance(0.7);
    typed.text += intDigits;
    if (hasSeparator) {
        fracDigits = random.Digits(random.Between(0, 20));
        typed.text += (random.Chance(0.5) ? separator : '.') + fracDigits;
    }
    long exponent = 0;
    if (random.Chance(0.5)) {
        typed.text += random.Chance(0.5) ? "e" : "E";
        const int exponentSign = random.Between(0, 2);
        typed.text += exponentSign == 0 ? "" : (exponentSign == 1 ? "+" : "-");
        const std::string exponentDigits = random.Digits(random.Between(0, 3));
        typed.text += exponentDigits;
        exponent = exponentDigits.empty() ? 0 : std::stol(exponentDigits);
        exponent = exponentSign == 2 ? -exponent : exponent;
    }
    typed.text += std::string(static_cast<size_t>(random.Between(0, 2)), ' ');
    typed.magnitude =
        test::FromDigits(intDigits + fracDigits, exponent - static_cast<long>(fracDigits.size()));
    return typed;
}

// From here on a double rounds to infinity: the largest double plus half its last place.
ExactDecimal OverflowThreshold() {
    return test::Sum(ExactValue(kMax), ExactValue(std::ldexp(1.0, 970)));
}

// Checks that read is the double nearest to the exact number, a tie going to an even
// last bit, or that the number lies beyond the range of a double and read overflowed.
void ExpectCorrectlyRounded(const TypedNumber& typed, char separator) {
    static const ExactDecimal threshold = OverflowThreshold();
    if (test::Compare(typed.magnitude, threshold) >= 0) {
        EXPECT_THROW(ParseDecimalInput(typed.text, separator), FloatOverflowError) << typed.text;
        return;
    }
    const std::optional<double> read = ParseDecimalInput(typed.text, separator);
    ASSERT_TRUE(read.has_value()) << typed.text;
    EXPECT_EQ(std::signbit(*read), typed.negative) << typed.text;
    const double magnitude = std::fabs(*read);
    const ExactDecimal exact = ExactValue(magnitude);
    const ExactDecimal below =
        magnitude == 0 ? exact : test::Midpoint(ExactValue(std::nextafter(magnitude, 0.0)), exact);
    const ExactDecimal above =
        magnitude == kMax ? threshold
                          : test::Midpoint(exact, ExactValue(std::nextafter(magnitude, kMax)));
    const int fromBelow = test::Compare(typed.magnitude, below);
    const int fromAbove = test::Compare(typed.magnitude, above);
    ASSERT_TRUE(fromBelow >= 0 && fromAbove <= 0) << typed.text << " read as " << *read;
    if (fromBelow == 0 || fromAbove == 0) {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(magnitude) % 2, 0u) << typed.text;
    }
}

TEST(ParsePropertyTest, RandomTextsOfTheGrammarReadAsTheNearestDouble) {
    Random random(20260003);
    for (int i = 0; i < 20000; ++i) {
        const char separator = random.Chance(0.5) ? ',' : '.';
        ExpectCorrectlyRounded(RandomText(random, separator), separator);
    }
}

// Texts exactly halfway between two neighbouring doubles, and just either side of halfway.
TEST(ParsePropertyTest, TiesAndNearTiesBetweenNeighbours) {
    Random random(20260004);
    for (int i = 0; i < 2000; ++i) {
        const double low = std::fabs(random.AnyFinite());
        if (low == kMax) {
            continue;
        }
        const ExactDecimal middle =
            test::Midpoint(ExactValue(low), ExactValue(std::nextafter(low, kMax)));
        std::string digits = middle.digits;
        long scale = middle.scale;
        const int where = random.Between(-1, 1);
        if (where == 1) {  // a hair above halfway
            digits += "1";
            --scale;
        } else if (where == -1 && digits.back() != '0') {  // a hair below: ...5 becomes ...49
            digits.back() = static_cast<char>(digits.back() - 1);
            digits += "9";
            --scale;
        }
        TypedNumber typed;
        typed.text = digits + "e" + std::to_string(scale);
        typed.magnitude = test::FromDigits(digits, scale);
        ExpectCorrectlyRounded(typed, ',');
    }
}

}  // namespace
}  // namespace ohmrix

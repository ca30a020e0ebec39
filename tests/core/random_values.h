// SPDX-License-Identifier: GPL-3.0-or-later
// Seeded random values for the tests that compare with the exact reference: doubles of every
// kind, decimals on or next to a tie, digit strings.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#include "double_bits.h"

namespace ohmrix::test {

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
            const double value = DoubleOfBits(engine_());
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
        // Written as digits and an exponent, which strtod reads exactly in any locale.
        std::string text = std::to_string(Between(0, 99999));
        for (int i = 0; i < decimals; ++i) {
            text.push_back(static_cast<char>('0' + Between(0, 9)));
        }
        text += "5e-" + std::to_string(decimals + 1);
        const double value = std::strtod(text.c_str(), nullptr);
        const int step = Between(-1, 1);
        return step == 0 ? value : std::nextafter(value, step * std::numeric_limits<double>::max());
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

}  // namespace ohmrix::test

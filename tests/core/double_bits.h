// SPDX-License-Identifier: GPL-3.0-or-later
// The bits of a double and back, for tests that walk or name doubles by their bits. memcpy,
// since std::bit_cast is missing from emscripten's standard library.
#pragma once

#include <cstdint>
#include <cstring>

namespace ohmrix {

inline std::uint64_t BitsOf(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

inline double DoubleOfBits(std::uint64_t bits) {
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

}  // namespace ohmrix

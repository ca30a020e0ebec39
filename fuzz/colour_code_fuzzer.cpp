// SPDX-License-Identifier: GPL-3.0-or-later
// The code operation: SelectColourCode refuses a fraction left after a prefix, and keeps the
// invariant digits x multiplier = the value rounded.
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "core/band_colour.h"
#include "core/colour_code.h"
#include "fuzz_support.h"

using namespace ohmrix;
using namespace ohmrix::fuzz;

namespace {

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteReader in(data, size);
    const BandCount bandCount = in.Bool() ? BandCount::Five : BandCount::Four;
    const bool prefixChosen = in.Bool();
    const double value = in.Bool() ? TypedValue(in) : in.Double();

    const std::optional<ColourCode> code = SelectColourCode(value, bandCount, prefixChosen);
    double integral = 0;
    const bool fraction = !(std::modf(value, &integral) == 0.0) || std::isinf(value);
    if (prefixChosen && fraction) {
        Require(!code);
    }
    CheckColourCode(value, bandCount, prefixChosen, code);
    return 0;
}

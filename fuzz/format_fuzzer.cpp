// SPDX-License-Identifier: GPL-3.0-or-later
// FormatFixed and the prefix formatter: every finite value gives [-]digits, the separator,
// the decimals and a known suffix, naming the (scaled) value to within half a last digit.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/number_text.h"
#include "fuzz_support.h"

using namespace ohmrix;
using namespace ohmrix::fuzz;

namespace {

constexpr std::array<std::string_view, 5> kNoSuffix{"", "", "", "", ""};
constexpr std::array<std::string_view, 5> kMultiple{" ", " K", " M", " G", " T"};

// The written number lies within half a unit of its last place of the value (with room for
// the 18 significant digits that the rounding is judged on).
void RequireNear(double written, double value, int decimals) {
    const double halfUnit = 0.5 * std::pow(10.0, -decimals);
    Require(std::fabs(written - value) <= halfUnit * (1 + 1e-9) + std::fabs(value) * 1e-15);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteReader in(data, size);
    const char separator = in.Separator();
    const bool fixed = in.Byte() % 2 == 0;
    const int decimals = in.Byte() % 3;
    const double value = in.Double();

    if (fixed) {
        const std::string text = FormatFixed(value, decimals, separator);
        if (!std::isfinite(value)) {
            Require(!text.empty());
            return 0;
        }
        const NumberText written = CheckNumberText(text, separator, decimals, kNoSuffix);
        RequireNear(written.number, value, decimals);
        return 0;
    }

    const int shownDecimals = 1 + decimals % 2;
    const std::string text = FormatWithMultiplePrefix(value, separator, shownDecimals);
    if (!std::isfinite(value)) {
        Require(!text.empty());
        return 0;
    }
    const NumberText written = CheckNumberText(text, separator, shownDecimals, kMultiple);

    // Scale as far as the suffix says, and check that the suffix is the right one: one step
    // less would leave a figure below 1, one step more was possible only before T.
    double scaled = value;
    for (std::size_t step = 0; step < written.suffix; ++step) {
        scaled = scaled / 1000;
    }
    const double magnitude = std::fabs(scaled);
    Require(written.suffix == 0 || magnitude >= 1);
    Require(written.suffix == 4 || magnitude < 1000);
    RequireNear(written.number, scaled, shownDecimals);
    return 0;
}

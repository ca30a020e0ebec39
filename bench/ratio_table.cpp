// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/ratio_table.h"

#include <algorithm>
#include <cstdio>

namespace ohmrix::bench {

double Median(std::vector<double> samples) {
    if (samples.empty()) {
        return 0;
    }
    const auto middle = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
    // Puts just the middle sample in its sorted place, with nothing larger before it; a full sort
    // isn't needed.
    std::nth_element(samples.begin(), middle, samples.end());
    if (samples.size() % 2 == 1) {
        return *middle;
    }
    // An even count takes the mean of the two middle samples.
    const double upper = *middle;
    // For 4, 1, 3, 2 the middle is index 2, holding 3; the largest before it is 2, so the median
    // is 2.5.
    const double lower = *std::max_element(samples.begin(), middle);
    return (lower + upper) / 2;
}

void PrintRatioHeader(const std::string& title) {
    // Each 14-wide column spans the number, space and unit of a figure line: 11 + 1 + 2.
    std::printf("\n%s\n%-44s %14s %14s %8s %8s\n", title.c_str(), "figure", "value", "baseline",
                "ratio", "target");
}

bool PrintRatioLine(const std::string& label, double value, double baseline, double target,
                    const std::string& unit) {
    // Without a positive baseline the ratio prints as 0, yet the line counts as MISSED. Against a
    // target of 1.10, 230 over 200 gives 1.15 and misses as well.
    const double ratio = baseline > 0 ? value / baseline : 0;
    const bool kept = baseline > 0 && ratio <= target;
    std::printf("%-44s %11.3f %-2s %11.3f %-2s %8.2f  <=%4.2f %s\n", label.c_str(), value,
                unit.c_str(), baseline, unit.c_str(), ratio, target, kept ? "ok" : "MISSED");
    std::fflush(stdout);
    return kept;
}

void PrintRatioInformation(const std::string& label, double value, double baseline,
                           const std::string& unit) {
    const double ratio = baseline > 0 ? value / baseline : 0;
    std::printf("%-44s %11.3f %-2s %11.3f %-2s %8.2f  %s\n", label.c_str(), value, unit.c_str(),
                baseline, unit.c_str(), ratio, "(no target)");
    std::fflush(stdout);
}

}  // namespace ohmrix::bench

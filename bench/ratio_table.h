// SPDX-License-Identifier: GPL-3.0-or-later
// The figures of every benchmark program, printed the same way: a measurement, its
// baseline, the ratio and whether it keeps the target.
#pragma once

#include <string>
#include <vector>

namespace ohmrix::bench {

// The median of samples (any unit); 0 for none.
double Median(std::vector<double> samples);

// Prints the table's header line.
void PrintRatioHeader(const std::string& title);

// Prints one figure: label, value and baseline in unit, value / baseline, and "ok" or "MISSED"
// against target (the highest ratio allowed). Returns whether the target is kept.
bool PrintRatioLine(const std::string& label, double value, double baseline, double target,
                    const std::string& unit);

// Prints one figure that has no target of its own: value, baseline and their ratio.
void PrintRatioInformation(const std::string& label, double value, double baseline,
                           const std::string& unit);

}  // namespace ohmrix::bench

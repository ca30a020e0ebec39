// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/band_colour.h"

#include <string_view>

namespace ohmrix {

namespace {

// One row per colour, indexed by BandColour.
struct BandRow {
    std::string_view name;
    int digit;     // -1: the colour has no digit
    int exponent;  // decimal exponent of the multiplier
    bool hasMultiplier;
    double tolerance;  // percent; 0: the colour has no tolerance
};

// Resistor colour code of IEC 60062 with the German colour names the window shows.
constexpr std::array<BandRow, kBandColourCount> kBandTable{{
    {"Schwarz", 0, 0, true, 0.0},
    {"Braun", 1, 1, true, 1.0},
    {"Rot", 2, 2, true, 2.0},
    {"Orange", 3, 3, true, 0.0},
    {"Gelb", 4, 4, true, 0.0},
    {"Grün", 5, 5, true, 0.5},
    {"Blau", 6, 6, true, 0.25},
    {"Violett", 7, 7, true, 0.1},
    {"Grau", 8, 8, true, 0.0},
    {"Weiß", 9, 9, true, 0.0},
    {"Gold", -1, -1, true, 5.0},
    {"Silber", -1, -2, true, 10.0},
    {"(keiner)", -1, 0, false, 20.0},
}};

// What a value outside 0 to 12 reads as (an enum can hold one after a cast): nothing at all.
constexpr BandRow kNoRow{"", -1, 0, false, 0.0};

constexpr const BandRow& Row(BandColour colour) {
    const int index = Index(colour);
    return index >= 0 && index < kBandColourCount ? kBandTable[index] : kNoRow;
}

}  // namespace

std::optional<BandColour> BandColourFromIndex(int index) {
    if (index < 0 || index >= kBandColourCount) {
        return std::nullopt;
    }
    return static_cast<BandColour>(index);
}

std::string_view BandName(BandColour colour) {
    return Row(colour).name;
}

std::optional<int> BandDigit(BandColour colour) {
    const int digit = Row(colour).digit;
    return digit < 0 ? std::nullopt : std::optional<int>(digit);
}

std::optional<int> MultiplierExponent(BandColour colour) {
    const BandRow& row = Row(colour);
    return row.hasMultiplier ? std::optional<int>(row.exponent) : std::nullopt;
}

std::optional<double> TolerancePercent(BandColour colour) {
    const double tolerance = Row(colour).tolerance;
    return tolerance > 0.0 ? std::optional<double>(tolerance) : std::nullopt;
}

using enum BandColour;

const std::array<BandColour, 9> kFirstDigitList{Braun, Rot,     Orange, Gelb, Gruen,
                                                Blau,  Violett, Grau,   Weiss};
const std::array<BandColour, 10> kOtherDigitList{Schwarz, Braun, Rot,     Orange, Gelb,
                                                 Gruen,   Blau,  Violett, Grau,   Weiss};
const std::array<BandColour, 12> kMultiplierList{Schwarz, Braun,   Rot,  Orange, Gelb, Gruen,
                                                 Blau,    Violett, Grau, Weiss,  Gold, Silber};
const std::array<BandColour, 8> kToleranceByColourList{Braun,   Rot,  Gruen,  Blau,
                                                       Violett, Gold, Silber, Keiner};
const std::array<BandColour, 8> kToleranceByPercentList{Violett, Blau, Gruen,  Braun,
                                                        Rot,     Gold, Silber, Keiner};

}  // namespace ohmrix

// SPDX-License-Identifier: GPL-3.0-or-later
// The resistor colour code: digits, multipliers, tolerances and German names
// of the band colours, and the picture segment that shows each colour.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace ohmrix {

// Colour code of IEC 60062; the number is the colour's index everywhere in the program.
enum class BandColour : int {
    Schwarz = 0,
    Braun = 1,
    Rot = 2,
    Orange = 3,
    Gelb = 4,
    Gruen = 5,
    Blau = 6,
    Violett = 7,
    Grau = 8,
    Weiss = 9,
    Gold = 10,
    Silber = 11,
    Keiner = 12,  // no band: the plain body
};

inline constexpr int kBandColourCount = 13;

// Number of rings of a colour code.
enum class BandCount : int { Four = 4, Five = 5 };

// Numeric id of a picture segment in the program's resources.
using RingBitmapId = int;
inline constexpr RingBitmapId kPlainBodyBitmap = 112;
inline constexpr RingBitmapId kLeftEndBitmap = 120;
inline constexpr RingBitmapId kRightEndBitmap = 121;
inline constexpr RingBitmapId kQuestionMarkBitmap = 122;

// Index of a colour as a plain int (0 to 12).
constexpr int Index(BandColour colour) {
    return static_cast<int>(colour);
}

// Colour for an index 0 to 12; nullopt for anything else.
std::optional<BandColour> BandColourFromIndex(int index);

// German name as shown in the window ("Grün", "Weiß", "(keiner)").
std::string_view BandName(BandColour colour);

// Digit 0 to 9 of the colours Schwarz to Weiß; nullopt for Gold, Silber, (keiner).
std::optional<int> BandDigit(BandColour colour);

// Decimal exponent of the multiplier: 0 to 9, -1 for Gold, -2 for Silber; nullopt for (keiner).
std::optional<int> MultiplierExponent(BandColour colour);

// Tolerance in percent (1, 2, 0.5, 0.25, 0.1, 5, 10, 20); nullopt where the colour has none.
std::optional<double> TolerancePercent(BandColour colour);

// Segment that shows the colour: 100 + index.
constexpr RingBitmapId RingBitmapIdOf(BandColour colour) {
    return 100 + Index(colour);
}

// The fixed orders in which the pages offer the colours; item index = position in the list.
extern const std::array<BandColour, 9> kFirstDigitList;          // Braun .. Weiß
extern const std::array<BandColour, 10> kOtherDigitList;         // Schwarz .. Weiß
extern const std::array<BandColour, 12> kMultiplierList;         // Schwarz .. Silber
extern const std::array<BandColour, 8> kToleranceByColourList;   // 1 %, 2 %, 0.5 % .. 20 %
extern const std::array<BandColour, 8> kToleranceByPercentList;  // 0.1 %, 0.25 % .. 20 %

// The colour at item index of one of these lists; nullopt for -1 (nothing chosen) and for any
// index outside the list.
template <std::size_t N>
constexpr std::optional<BandColour> ItemOf(const std::array<BandColour, N>& list, int index) {
    if (index < 0 || index >= static_cast<int>(N)) return std::nullopt;
    return list[static_cast<std::size_t>(index)];
}

}  // namespace ohmrix

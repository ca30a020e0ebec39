// SPDX-License-Identifier: GPL-3.0-or-later
// The colours a power's text is shown in, and the contrast rule that keeps a coloured text
// readable on the background a front end draws it on. The window and the web page both take
// their power colours from here; each says how it treats a light background.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/power_load_class.h"

namespace ohmrix {

// An sRGB colour, 0 to 255 a channel.
struct Rgb {
    std::uint8_t red = 0, green = 0, blue = 0;

    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kPureBlue{0, 0, 255};
inline constexpr Rgb kPureRed{255, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBlack{0, 0, 0};

// The designed colour of a power's text: blue for a marginal load, red for an overload; none for
// a normal one, which keeps the normal text colour.
std::optional<Rgb> DesignedPowerColour(PowerLoadClass powerClass);

// Relative luminance after WCAG 2: 0 for black to 1 for white.
double RelativeLuminance(Rgb colour);

// Contrast ratio after WCAG 2: 1 for equal colours to 21 for black on white.
double ContrastRatio(Rgb first, Rgb second);

// The least contrast of text against its background: WCAG AA for text of normal size, which
// every text of the program is.
inline constexpr double kMinimumTextContrast = 4.5;

// The least changed mix of colour with towards (white or black), in steps of 1/255 with each
// channel rounded half away from zero, that reaches kMinimumTextContrast against background;
// towards itself where none does.
Rgb MixedToContrast(Rgb colour, Rgb towards, Rgb background);

// What a front end does with a designed colour on a light background. On a dark one every front
// end shows the least lightened tint that reaches the contrast, so pure blue stays a blue.
enum class OnLightBackground {
    KeepDesigned,  // the window: the desktop's colours as designed
    Darken,        // the web page: the least darkened shade that reaches the contrast
};

// A designed text colour as shown on background, dark or light as the front end judges it.
Rgb ReadableTextColour(Rgb designed, Rgb background, bool darkBackground,
                       OnLightBackground onLight);

// "#0000ff".
std::string HexColour(Rgb colour);

}  // namespace ohmrix

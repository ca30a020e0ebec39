// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text_colours.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace ohmrix {

namespace {

// An sRGB channel 0 to 255 as linear light 0 to 1.
double LinearChannel(int channel) {
    const double value = channel / 255.0;
    // Near black the curve is a straight line: channel 10 (0.039) is divided, channel 11 (0.043)
    // takes the power.
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

}  // namespace

std::optional<Rgb> DesignedPowerColour(PowerLoadClass powerClass) {
    switch (powerClass) {
        case PowerLoadClass::Marginal:
            return kPureBlue;
        case PowerLoadClass::Overloaded:
            return kPureRed;
        case PowerLoadClass::Normal:
            break;
    }
    return std::nullopt;
}

double RelativeLuminance(Rgb colour) {
    // The weights add up to 1, so white gives 1; pure blue gives only 0.0722.
    return 0.2126 * LinearChannel(colour.red) + 0.7152 * LinearChannel(colour.green) +
           0.0722 * LinearChannel(colour.blue);
}

double ContrastRatio(Rgb first, Rgb second) {
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    // The lighter colour goes on top, so argument order does not matter; 0.05 keeps black from
    // dividing by zero: white on black is 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

Rgb MixedToContrast(Rgb colour, Rgb towards, Rgb background) {
    // Step 0 is the colour itself, so one that already reaches the contrast comes back unchanged;
    // step 255 is towards.
    for (int step = 0; step <= 255; ++step) {
        const auto mix = [step](int from, int to) {
            // The difference is a signed int, so darkening works too: from 255 to 0, step 1 gives
            // 254.
            return static_cast<std::uint8_t>(from + std::lround((to - from) * step / 255.0));
        };
        const Rgb tint{mix(colour.red, towards.red), mix(colour.green, towards.green),
                       mix(colour.blue, towards.blue)};
        if (ContrastRatio(tint, background) >= kMinimumTextContrast) {
            return tint;
        }
    }
    return towards;
}

Rgb ReadableTextColour(Rgb designed, Rgb background, bool darkBackground,
                       OnLightBackground onLight) {
    if (darkBackground) {
        return MixedToContrast(designed, kWhite, background);
    }
    if (onLight == OnLightBackground::KeepDesigned) {
        return designed;
    }
    // On white, pure red has a contrast of about 4.0 and is darkened; pure blue, about 8.6, stays.
    return MixedToContrast(designed, kBlack, background);
}

std::string HexColour(Rgb colour) {
    // Room for the hash sign, six digits and the terminating null.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
    return text;
}

}  // namespace ohmrix

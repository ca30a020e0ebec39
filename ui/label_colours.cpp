// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/label_colours.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <cstdint>
#include <optional>
#include <utility>

namespace ohmrix {

// Chooses and applies label colours that stay legible on the desktop's palette. Colour choices
// start from a palette: a light one keeps the designed colours, a dark one sends them through the
// contrast arithmetic on Rgb values, with QColor converted on the way in and out. The two setters
// instead change a copy of the label's own palette or font and put it back, so its other
// attributes stay; a new font colour leaves the disabled group alone.
void SetFontColour(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::Active, QPalette::WindowText, colour);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, colour);
    label->setPalette(palette);
}

// A class without a designed colour falls back to the plain window text colour, which needs no
// contrast adjustment.
QColor PowerClassColour(PowerLoadClass powerClass) {
    const std::optional<Rgb> designed = DesignedPowerColour(powerClass);
    return designed ? ReadableTextColour(ToQColor(*designed)) : WindowTextColour();
}

QColor WindowTextColour() {
    return QGuiApplication::palette().color(QPalette::Active, QPalette::WindowText);
}

namespace {

// Converts to the RGB model first and drops alpha, so a translucent colour is treated as opaque.
Rgb ToRgb(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return {static_cast<std::uint8_t>(rgb.red()), static_cast<std::uint8_t>(rgb.green()),
            static_cast<std::uint8_t>(rgb.blue())};
}

}  // namespace

// The ToRgb conversion selects the Rgb overload; passing the QColor itself would call this
// function again without end.
double RelativeLuminance(const QColor& colour) {
    return RelativeLuminance(ToRgb(colour));
}

double ContrastRatio(const QColor& first, const QColor& second) {
    return ContrastRatio(ToRgb(first), ToRgb(second));
}

// Equal lightness counts as light: text 255 on window 40 is dark, text 0 on window 240 is not.
bool IsDarkPalette(const QPalette& palette) {
    // Lightness tells light from dark as well as luminance does, without the power function:
    // a light palette, which keeps the designed colours, then costs no contrast arithmetic and
    // not the maths library's pages at start.
    return palette.color(QPalette::Active, QPalette::WindowText).lightness() >
           palette.color(QPalette::Active, QPalette::Window).lightness();
}

QColor ReadableTextColour(const QColor& designed, const QPalette& palette) {
    if (!IsDarkPalette(palette)) {
        return designed;
    }
    return ToQColor(ReadableTextColour(ToRgb(designed),
                                       ToRgb(palette.color(QPalette::Active, QPalette::Window)),
                                       true, OnLightBackground::KeepDesigned));
}

QColor ReadableTextColour(const QColor& designed) {
    return ReadableTextColour(designed, QGuiApplication::palette());
}

QPalette ReadableDisabledTextColours(const QPalette& palette) {
    // Starts with an empty resolve mask, so only the roles set below override anything; the caller
    // reads a zero mask as "nothing to change".
    QPalette changes;
    if (!IsDarkPalette(palette)) {
        return changes;
    }
    const std::pair<QPalette::ColorRole, QPalette::ColorRole> textOnBackground[] = {
        {QPalette::WindowText, QPalette::Window},
        {QPalette::Text, QPalette::Base},
        {QPalette::ButtonText, QPalette::Button},
    };
    for (const auto& [text, background] : textOnBackground) {
        const QColor colour = palette.color(QPalette::Disabled, text);
        const QColor behind = palette.color(QPalette::Disabled, background);
        // Pairs that already reach the minimum stay out of the result and keep following the
        // application palette.
        if (ContrastRatio(colour, behind) < kMinimumTextContrast) {
            changes.setColor(QPalette::Disabled, text,
                             ToQColor(MixedToContrast(ToRgb(colour), kWhite, ToRgb(behind))));
        }
    }
    return changes;
}

void SetFontUnderline(QLabel* label, bool underline) {
    QFont font = label->font();
    font.setUnderline(underline);
    if (!underline) {
        // Plain is the designed font again, equal to it in every respect, not a font that
        // merely says "no underline" explicitly.
        font.setResolveMask(font.resolveMask() & ~QFont::UnderlineResolved);
    }
    label->setFont(font);
}

}  // namespace ohmrix

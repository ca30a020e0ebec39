// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/label_colours.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <utility>

namespace ohmrix {

void SetFontColour(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::Active, QPalette::WindowText, colour);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, colour);
    label->setPalette(palette);
}

QColor PowerClassColour(PowerLoadClass powerClass) {
    switch (powerClass) {
        case PowerLoadClass::Marginal:
            return ReadableTextColour(kClBlue);
        case PowerLoadClass::Overloaded:
            return ReadableTextColour(kClRed);
        case PowerLoadClass::Normal:
            break;
    }
    return WindowTextColour();
}

QColor WindowTextColour() {
    return QGuiApplication::palette().color(QPalette::Active, QPalette::WindowText);
}

namespace {

// An sRGB channel 0 to 255 as linear light 0 to 1.
double LinearChannel(int channel) {
    const double value = channel / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

// The least lightened tint of colour, in steps of 1/255 towards white, that reaches
// kMinimumTextContrast against background; white where none does.
QColor LightenedToContrast(const QColor& colour, const QColor& background) {
    for (int step = 0; step <= 255; ++step) {
        const auto mix = [step](int channel) {
            return channel + static_cast<int>(std::lround((255 - channel) * step / 255.0));
        };
        const QColor tint(mix(colour.red()), mix(colour.green()), mix(colour.blue()));
        if (ContrastRatio(tint, background) >= kMinimumTextContrast) {
            return tint;
        }
    }
    return QColor(255, 255, 255);
}

}  // namespace

double RelativeLuminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * LinearChannel(rgb.red()) + 0.7152 * LinearChannel(rgb.green()) +
           0.0722 * LinearChannel(rgb.blue());
}

double ContrastRatio(const QColor& first, const QColor& second) {
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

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
    return LightenedToContrast(designed, palette.color(QPalette::Active, QPalette::Window));
}

QColor ReadableTextColour(const QColor& designed) {
    return ReadableTextColour(designed, QGuiApplication::palette());
}

QPalette ReadableDisabledTextColours(const QPalette& palette) {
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
        if (ContrastRatio(colour, behind) < kMinimumTextContrast) {
            changes.setColor(QPalette::Disabled, text, LightenedToContrast(colour, behind));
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

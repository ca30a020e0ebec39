// SPDX-License-Identifier: GPL-3.0-or-later
// The colours of the window's label texts as Qt colours: the power classes and the contrast
// rule (core/text_colours.h) on the desktop's palette, the window text; and the font helpers
// beside them.
#pragma once

#include <QColor>
#include <QString>

#include "core/power_load_class.h"
#include "core/text_colours.h"

class QLabel;
class QPalette;

namespace ohmrix {

inline QColor ToQColor(Rgb colour) {
    return QColor(colour.red, colour.green, colour.blue);
}

// The design's pure blue and red as Qt colours: the font colours of the marginal and the
// overloaded power (the blue also the credit link's), besides the normal window-text colour.
inline const QColor kQtPureBlue = ToQColor(kPureBlue);
inline const QColor kQtPureRed = ToQColor(kPureRed);

// The font colour that shows a power's load against the quarter-watt rating: the window text,
// blue or red; a dark palette gets the readable tints of the blue and the red.
QColor PowerClassColour(PowerLoadClass powerClass);

// Sets the colour of a label's text (kept greyed while the label is disabled).
void SetFontColour(QLabel* label, const QColor& colour);

// The desktop's window-text colour, the normal colour of every label.
QColor WindowTextColour();

// Relative luminance of a colour after WCAG 2: 0 for black to 1 for white.
double RelativeLuminance(const QColor& colour);

// Contrast ratio of two colours after WCAG 2: 1 for equal colours to 21 for black on white.
double ContrastRatio(const QColor& first, const QColor& second);

// Whether a palette is a dark colour scheme: its window text is lighter than its window.
bool IsDarkPalette(const QPalette& palette);

// A designed text colour as shown on palette. A light palette shows it as designed (the
// desktop's colours, as the design has them); a dark one the least lightened tint of it that
// reaches kMinimumTextContrast against the window, so pure blue stays a blue and pure red a red.
QColor ReadableTextColour(const QColor& designed, const QPalette& palette);

// The same on the application's palette.
QColor ReadableTextColour(const QColor& designed);

// The disabled text colours that palette must change to keep greyed texts legible: on a dark
// palette each disabled text colour below kMinimumTextContrast against its background is
// lightened to reach it. The result sets only those colours (none on a light palette), to be
// laid over palette with QWidget::setPalette.
QPalette ReadableDisabledTextColours(const QPalette& palette);

// Switches a label's font between underlined and plain, leaving face and size as they are.
void SetFontUnderline(QLabel* label, bool underline);

}  // namespace ohmrix

// SPDX-License-Identifier: GPL-3.0-or-later
// Small helpers with which the page handlers write into the window's labels.
#pragma once

#include <QColor>
#include <QString>

class QLabel;

namespace ohmrix {

// The two font colours of the power classes besides the normal window-text colour.
inline const QColor kClBlue(0, 0, 255);
inline const QColor kClRed(255, 0, 0);

// Sets the colour of a label's text (kept greyed while the label is disabled).
void SetFontColour(QLabel* label, const QColor& colour);

// The desktop's window-text colour, the normal colour of every label.
QColor WindowTextColour();

// Switches a label's font between underlined and plain, leaving face and size as they are.
void SetFontUnderline(QLabel* label, bool underline);

}  // namespace ohmrix

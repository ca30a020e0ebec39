// SPDX-License-Identifier: GPL-3.0-or-later
// The look of the whole application, shared by the program, its tests and the test probe.
#pragma once

#include <QFont>
#include <QIcon>

class QApplication;

namespace ohmrix {

// A 32 x 32 pixel icon of our own: a small resistor with coloured rings.
QIcon AppIcon();

// Tells Qt which installed faces stand in for the design's "MS Sans Serif" and "Arial": the
// metric-compatible sans faces first, so that the texts keep their widths. Call before the
// first text is laid out in them; calling again does nothing.
void RegisterDesignFontSubstitutes();

// The window's font of the design, "MS Sans Serif" at 11 pixels (8 points at 96 pixels per
// inch), and the credit lines' "Arial" at 10 pixels (7.5 points).
QFont DesignWindowFont();
QFont DesignCreditFont();

// Gives application the classic desktop look that the window was designed for (group box
// captions on the frame line, sunken lists, the design's font) and the program's icon.
void SetUpApplication(QApplication& application);

}  // namespace ohmrix

// SPDX-License-Identifier: GPL-3.0-or-later
// The look of the whole application, shared by the program, its tests and the test probe.
#pragma once

#include <QFont>

#include "ui/icons/icons.h"

class QApplication;

namespace ohmrix {

// Tells Qt which installed faces stand in for the design's "MS Sans Serif" and "Arial": the
// metric-compatible sans faces first, so that the texts keep their widths. Call before the
// first text is laid out in them; calling again does nothing.
void RegisterDesignFontSubstitutes();

// The window's font of the design, "MS Sans Serif" at 11 pixels (8 points at 96 pixels per
// inch), and the credit lines' "Arial" at 10 pixels (7.5 points).
QFont DesignWindowFont();
QFont DesignCreditFont();

// Gives application the classic desktop look that the window was designed for (group box
// captions on the frame line, sunken lists, the design's font), the program's icon, and the
// name, version and desktop entry by which the desktop knows the program, and Qt's own texts
// in German.
void SetUpApplication(QApplication& application);

// The one line the program prints when it finds no display to open its window on.
extern const char kNoDisplayMessage[];

// Covers the construction of the QApplication. Without a reachable display Qt ends the
// process with a fatal message and an abort; while a guard lives, such an end prints
// kNoDisplayMessage instead and exits with status 1. Qt's other messages of that time are
// held back and passed on when the guard is released, so that the failing case prints one
// line and the good case loses nothing.
class NoDisplayGuard {
  public:
    NoDisplayGuard();
    ~NoDisplayGuard() { Release(); }
    NoDisplayGuard(const NoDisplayGuard&) = delete;
    NoDisplayGuard& operator=(const NoDisplayGuard&) = delete;

    // Puts Qt's previous message handler back and passes on what was held back.
    void Release();

  private:
    bool active = true;
};

}  // namespace ohmrix

// The look of the whole application, shared by the program, its tests and the test probe.
#pragma once

#include <QIcon>

class QApplication;

namespace ohmrix {

// A 32 x 32 pixel icon of our own: a small resistor with coloured rings.
QIcon AppIcon();

// Gives application the classic desktop look that the window was designed for (group box
// captions on the frame line, sunken lists) and the program's icon.
void SetUpApplication(QApplication& application);

}  // namespace ohmrix

// The program's icon: a small resistor with coloured rings.
#pragma once

#include <QIcon>

namespace ohmrix {

// A 32 x 32 pixel icon of our own, drawn on first use.
QIcon AppIcon();

}  // namespace ohmrix

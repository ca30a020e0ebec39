// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window opens: at the place of its design wherever it fits there.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace ohmrix {

// Top-left corner (pixels) for a window of size placed at designed on a screen whose free area
// is available: designed itself where the whole window fits there, otherwise moved the least
// distance that brings it inside. A window wider or taller than the area starts at the area's
// left or top edge, so its title bar and first controls stay on the screen.
QPoint PlaceInside(QPoint designed, QSize size, QRect available);

}  // namespace ohmrix

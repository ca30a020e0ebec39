// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_placement.h"

#include <algorithm>

namespace ohmrix {

namespace {

// The start of a stretch of length that lies within [first, first + room) as near to wanted as
// possible; first when it cannot lie within at all.
int PlaceAlong(int wanted, int length, int first, int room) {
    return std::max(first, std::min(wanted, first + room - length));
}

}  // namespace

QPoint PlaceInside(QPoint designed, QSize size, QRect available) {
    return {PlaceAlong(designed.x(), size.width(), available.x(), available.width()),
            PlaceAlong(designed.y(), size.height(), available.y(), available.height())};
}

}  // namespace ohmrix

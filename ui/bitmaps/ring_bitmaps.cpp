// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/bitmaps/ring_bitmaps.h"

#include <QtGlobal>

// The resources live in this static library. Registering them here, at start, links their
// initialiser into every program that looks a bitmap up.
static const bool ringBitmapsRegistered = [] {
    Q_INIT_RESOURCE(ring_bitmaps);
    return true;
}();

namespace ohmrix {

QString RingBitmapResourcePath(int id, int scale) {
    if (scale == 1) {
        return QStringLiteral(":/ohmrix/bitmaps/%1.bmp").arg(id);
    }
    return QStringLiteral(":/ohmrix/bitmaps/%1@%2x.bmp").arg(id).arg(scale);
}

int RingBitmapScale(double devicePixelRatio) {
    return devicePixelRatio > 1 ? 2 : 1;
}

}  // namespace ohmrix

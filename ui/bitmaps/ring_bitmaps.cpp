// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/bitmaps/ring_bitmaps.h"

namespace ohmrix {

QString RingBitmapResourcePath(int id) {
    return QStringLiteral(":/ohmrix/bitmaps/%1.bmp").arg(id);
}

}  // namespace ohmrix

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace ohmrix {

// Qt resource path of the picture bitmap with the given RingBitmapId (100 to 112, 120 to 122),
// drawn at scale 1 (the bitmap's own size) or 2 (twice its width and height).
QString RingBitmapResourcePath(int id, int scale = 1);

// The scale of the bitmaps that suits a screen with devicePixelRatio device pixels to the
// pixel: 1 up to 1, else 2. Between 1 and 2 the finer bitmap, reduced, stays sharper than the
// coarse one enlarged.
int RingBitmapScale(double devicePixelRatio);

}  // namespace ohmrix

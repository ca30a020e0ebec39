// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace ohmrix {

// Qt resource path of the picture bitmap with the given RingBitmapId (100 to 112, 120 to 122).
QString RingBitmapResourcePath(int id);

}  // namespace ohmrix

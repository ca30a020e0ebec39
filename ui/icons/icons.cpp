// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/icons/icons.h"

#include <QSize>
#include <QString>
#include <array>

namespace ohmrix {

namespace {
constexpr std::array kWindowIconSizes{OHMRIX_WINDOW_ICON_SIZES};
}

std::span<const int> WindowIconSizes() {
    return kWindowIconSizes;
}

QIcon AppIcon() {
    QIcon icon;
    for (const int size : kWindowIconSizes) {
        icon.addFile(QStringLiteral(":/ohmrix/icons/%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

}  // namespace ohmrix

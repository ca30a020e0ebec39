// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/icons/icons.h"

#include <QImageReader>
#include <QPixmap>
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
        // Read by Qt's own PNG reader alone: left to detect the format, Qt would first load
        // every image format plugin to ask whether it knows the file.
        QImageReader reader(QStringLiteral(":/ohmrix/icons/%1.png").arg(size), "PNG");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

}  // namespace ohmrix

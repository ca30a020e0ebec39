// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/icons/icons.h"

#include <QImage>
#include <QPixmap>
#include <QResource>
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
        // Bare pixels, stored uncompressed in the program: shown where they lie, without
        // decoding anything (six PNGs took most of the application's set-up at start).
        const QResource pixels(QStringLiteral(":/ohmrix/icons/%1.rgba").arg(size));
        const qint64 bytesPerLine = 4LL * size;
        if (pixels.compressionAlgorithm() != QResource::NoCompression ||
            pixels.size() != bytesPerLine * size) {
            continue;
        }
        const QImage image(pixels.data(), size, size, static_cast<qsizetype>(bytesPerLine),
                           QImage::Format_RGBA8888_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

}  // namespace ohmrix

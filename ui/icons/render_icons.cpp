// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the program's icon from its one SVG source into PNGs of the given sizes, for the
// desktop's icon theme and for the window, so that every size shows the same picture.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fputs("usage: ohmrix_render_icons ICON.svg OUTPUT_DIR SIZE...\n", stderr);
        return 2;
    }
    // Runs while building, where there may be no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "cannot read the icon %s\n", argv[1]);
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        const int size = QByteArray(argv[i]).toInt();
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        const QString path = QString::fromLocal8Bit(argv[2]) + QStringLiteral("/%1.png").arg(size);
        if (size <= 0 || !image.save(path, "PNG")) {
            std::fprintf(stderr, "cannot write a %s x %s icon to %s\n", argv[i], argv[i],
                         qPrintable(path));
            return 1;
        }
    }
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program's icon as a PNG for the desktop's icon theme, drawn by the same code
// that gives the window its icon, so that the menu and the title bar show one picture.
#include <QApplication>
#include <QPixmap>
#include <cstdio>

#include "ui/application.h"

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fputs("usage: ohmrix_generate_icon SIZE OUTPUT.png\n", stderr);
        return 2;
    }
    // Runs while building, where there may be no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int size = QByteArray(argv[1]).toInt();
    const QPixmap pixmap = ohmrix::AppIcon().pixmap(size, size);
    if (pixmap.size() != QSize(size, size) ||
        !pixmap.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "cannot write a %d x %d icon to %s\n", size, size, argv[2]);
        return 1;
    }
    return 0;
}

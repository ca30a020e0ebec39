// SPDX-License-Identifier: GPL-3.0-or-later
// Tells the window tests where a control lies inside the window: builds the window offscreen
// with the program's own style and fonts and prints "NAME LEFT TOP WIDTH HEIGHT" (pixels,
// relative to the window's client area) for each object name given. With "--bitmaps DIR" it
// instead writes the program's resource bitmaps into DIR as ID.bmp and ID@2x.bmp.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QWidget>

#include "ui/application.h"
#include "ui/bitmaps/ring_bitmaps.h"
#include "ui/form1.h"
#include "ui/platform.h"

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ohmrix::SetUpApplication(application);
    if (argc == 3 && QByteArray(argv[1]) == "--bitmaps") {
        const QDir dir(QString::fromLocal8Bit(argv[2]));
        const QFileInfo plainBody(ohmrix::RingBitmapResourcePath(ohmrix::kPlainBodyBitmap));
        int copied = 0;
        for (const QFileInfo& bitmap : plainBody.dir().entryInfoList(QDir::Files)) {
            const QString target = dir.filePath(bitmap.fileName());
            QFile::remove(target);
            if (!QFile::copy(bitmap.filePath(), target)) {
                return 1;
            }
            ++copied;
        }
        return copied > 0 ? 0 : 1;
    }
    ohmrix::DesktopPlatform platform;
    ohmrix::TForm1 form(platform);
    form.show();
    QApplication::processEvents();
    QTextStream out(stdout);
    int status = 0;
    for (int i = 1; i < argc; ++i) {
        const QString name = QString::fromLocal8Bit(argv[i]);
        const QWidget* widget = form.findChild<QWidget*>(name);
        if (widget == nullptr) {
            QTextStream(stderr) << "no control named " << name << '\n';
            status = 1;
            continue;
        }
        // Bring the control's page to the front, as a test does before it looks at it.
        for (int page = 0; page < form.ui->PageControl1->count(); ++page) {
            if (form.ui->PageControl1->widget(page)->isAncestorOf(widget)) {
                form.ui->PageControl1->setCurrentIndex(page);
                QApplication::processEvents();
            }
        }
        const QPoint origin = widget->mapTo(&form, QPoint(0, 0));
        out << name << ' ' << origin.x() << ' ' << origin.y() << ' ' << widget->width() << ' '
            << widget->height() << '\n';
    }
    return status;
}

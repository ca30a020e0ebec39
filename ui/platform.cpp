// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QLocale>
#include <QMessageBox>
#include <QUrl>

namespace ohmrix {

void DesktopPlatform::ShowErrorBox(QWidget* owner, const QString& text) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Fehler"), text, QMessageBox::Ok, owner);
    box.setWindowModality(Qt::ApplicationModal);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.exec();
}

char DesktopPlatform::DecimalSeparator() const {
    const QString point = QLocale::system().decimalPoint();
    if (point.size() == 1 && point.at(0).unicode() > 0x20 && point.at(0).unicode() < 0x7f) {
        return static_cast<char>(point.at(0).unicode());
    }
    return ',';
}

void DesktopPlatform::OpenWebAddress(QWidget* /*owner*/, const QString& address) {
    // The desktop has no notion of an owner window for this request.
    QDesktopServices::openUrl(QUrl(address));
}

}  // namespace ohmrix

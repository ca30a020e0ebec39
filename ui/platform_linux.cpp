// SPDX-License-Identifier: GPL-3.0-or-later
// The platform layer on Linux desktops.
#include <QAbstractButton>
#include <QDesktopServices>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QUrl>

#include "ui/platform.h"

namespace ohmrix {

void DesktopPlatform::ShowErrorBox(QWidget* owner, const QString& text) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Fehler"), text, QMessageBox::Ok, owner);
    box.setWindowModality(Qt::ApplicationModal);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.exec();
}

void DesktopPlatform::OpenWebAddress(QWidget* /*owner*/, const QString& address) {
    // The desktop has no notion of an owner window for this request.
    QDesktopServices::openUrl(QUrl(address));
}

QString DesktopPlatform::QtTranslationsFolder() {
    // Debian's qt6-translations-l10n.
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

QStringList DesktopPlatform::WindowFontFamilies() {
    // Linux has no face of that name: fontconfig's answer would be any sans face, so the
    // registered stand-ins decide (Liberation Sans, Arial's metric twin, keeps the widths).
    return {QStringLiteral("MS Sans Serif")};
}

}  // namespace ohmrix

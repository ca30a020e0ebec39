// SPDX-License-Identifier: GPL-3.0-or-later
// The window's small platform layer: what the pages need from the desktop,
// behind an interface so that tests record instead of showing or sending.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace ohmrix {

class Platform {
  public:
    virtual ~Platform() = default;

    // Shows a modal error box over owner: title "Fehler", the error icon, text, one button "OK".
    virtual void ShowErrorBox(QWidget* owner, const QString& text) = 0;

    // The desktop's decimal separator, one ASCII character.
    virtual char DecimalSeparator() const = 0;

    // Asks the desktop to open an absolute web address in the default browser; owner is
    // the window that asks. Returns at once; failures are the desktop's to report.
    virtual void OpenWebAddress(QWidget* owner, const QString& address) = 0;
};

// The real desktop. The separator comes from QLocale::system(), which follows LANG, LC_ALL and
// LC_NUMERIC on Linux and the regional settings on Windows. The rest has one file per desktop,
// chosen by the build: on Linux Qt's message box and QDesktopServices, on Windows the system's
// own message box and the shell's "open".
class DesktopPlatform : public Platform {
  public:
    void ShowErrorBox(QWidget* owner, const QString& text) override;
    // A locale whose separator is not a single ASCII character gets ',', the separator of
    // the window's German texts; typed input accepts a point in any case.
    char DecimalSeparator() const override;
    void OpenWebAddress(QWidget* owner, const QString& address) override;

    // The folder that holds Qt's own translations (qtbase_de.qm).
    static QString QtTranslationsFolder();

    // The faces the window's texts ask for, first that the desktop has: the design's
    // "MS Sans Serif" as this desktop can scale it.
    static QStringList WindowFontFamilies();
};

}  // namespace ohmrix

// SPDX-License-Identifier: GPL-3.0-or-later
// The platform layer on Windows: the system's own message box and the shell's "open".
#include <windows.h>
#include <shellapi.h>

#include <QWidget>

#include "ui/platform.h"

namespace ohmrix {

namespace {

HWND WindowHandle(QWidget* widget) {
    return widget == nullptr ? nullptr : reinterpret_cast<HWND>(widget->window()->winId());
}

const wchar_t* Wide(const QString& text) {
    static_assert(sizeof(wchar_t) == sizeof(char16_t));
    return reinterpret_cast<const wchar_t*>(text.utf16());
}

}  // namespace

void DesktopPlatform::ShowErrorBox(QWidget* owner, const QString& text) {
    // Modal to the owner, which it disables while it is open; its one button is the
    // system's "OK".
    MessageBoxW(WindowHandle(owner), Wide(text), L"Fehler", MB_OK | MB_ICONERROR);
}

void DesktopPlatform::OpenWebAddress(QWidget* owner, const QString& address) {
    // The shell starts the default browser; what it reports is its own business.
    ShellExecuteW(WindowHandle(owner), L"open", Wide(address), nullptr, nullptr, SW_SHOWNORMAL);
}

QString DesktopPlatform::QtTranslationsFolder() {
    // Windows has no copy of Qt's translations: the program carries qtbase_de.qm.
    return QStringLiteral(":/ohmrix/translations");
}

QStringList DesktopPlatform::WindowFontFamilies() {
    // Windows' "MS Sans Serif" is a bitmap font (sserife.fon) of a few fixed sizes: at 125 %
    // or 150 % Qt would take the nearest size or another face, and the labels would no longer
    // fit the design. "Microsoft Sans Serif", its outline twin with nearly the same metrics,
    // ships with every Windows 10 and 11; Wine has no face of that name, but its
    // "MS Sans Serif" is an outline font.
    return {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("MS Sans Serif")};
}

}  // namespace ohmrix

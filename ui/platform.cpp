// SPDX-License-Identifier: GPL-3.0-or-later
// What both desktops share; platform_linux.cpp and platform_windows.cpp hold the rest.
#include <QLocale>

#include "ui/platform.h"

namespace ohmrix {

char DesktopPlatform::DecimalSeparator() const {
    const QString point = QLocale::system().decimalPoint();
    if (point.size() == 1 && point.at(0).unicode() > 0x20 && point.at(0).unicode() < 0x7f) {
        return static_cast<char>(point.at(0).unicode());
    }
    return ',';
}

}  // namespace ohmrix

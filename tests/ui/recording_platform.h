// SPDX-License-Identifier: GPL-3.0-or-later
// A platform for GUI tests: records error boxes and web requests instead of showing or
// sending them, and answers a fixed decimal separator.
#pragma once

#include <QString>
#include <QStringList>

#include "ui/platform.h"

namespace ohmrix {

class RecordingPlatform : public Platform {
  public:
    explicit RecordingPlatform(char separator = ',') : separator(separator) {}

    void ShowErrorBox(QWidget* /*owner*/, const QString& text) override { errorBoxes << text; }
    char DecimalSeparator() const override { return separator; }
    void OpenWebAddress(QWidget* /*owner*/, const QString& address) override {
        openedAddresses << address;
    }

    char separator;
    QStringList errorBoxes;       // texts of the error boxes, in order
    QStringList openedAddresses;  // web addresses asked to open, in order
};

}  // namespace ohmrix

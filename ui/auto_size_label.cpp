// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/auto_size_label.h"

#include <QEvent>

namespace ohmrix {

// Keeps the label as large as its text by calling adjustSize after QLabel has taken a new text or
// font.
void AutoSizeLabel::setText(const QString& text) {
    QLabel::setText(text);
    adjustSize();
}

void AutoSizeLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        adjustSize();
    }
}

}  // namespace ohmrix

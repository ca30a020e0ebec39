// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPalette>

namespace ohmrix {

void SetFontColour(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::Active, QPalette::WindowText, colour);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, colour);
    label->setPalette(palette);
}

QColor WindowTextColour() {
    return QGuiApplication::palette().color(QPalette::Active, QPalette::WindowText);
}

void SetFontUnderline(QLabel* label, bool underline) {
    QFont font = label->font();
    font.setUnderline(underline);
    if (!underline) {
        // Plain is the designed font again, equal to it in every respect, not a font that
        // merely says "no underline" explicitly.
        font.setResolveMask(font.resolveMask() & ~QFont::UnderlineResolved);
    }
    label->setFont(font);
}

}  // namespace ohmrix

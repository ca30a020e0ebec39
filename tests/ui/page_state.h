// SPDX-License-Identifier: GPL-3.0-or-later
// What a page shows, property by property, so that a test can name exactly what a handler may
// change; and a user's pick of a list item.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>
#include <array>
#include <map>
#include <string>

#include "ui/form1.h"

namespace ohmrix {

// "Label30.text" -> "Ring 3=", "Image7.ringBitmapId" -> "112", "Ring3.enabled" -> "0", ...
using PageState = std::map<std::string, std::string>;

// Text, enabled state, geometry, font colour, selection, check state and picture segment of
// every named control on page.
inline PageState StateOf(const QWidget* page) {
    PageState state;
    for (const QWidget* control : page->findChildren<QWidget*>()) {
        const std::string name = control->objectName().toStdString();
        if (name.empty() || name.starts_with("qt_")) {
            continue;
        }
        const auto put = [&](const char* property, const QString& value) {
            state[name + "." + property] = value.toStdString();
        };
        const QRect g = control->geometry();
        put("geometry",
            QStringLiteral("%1,%2 %3x%4").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height()));
        put("enabled", control->isEnabled() ? "1" : "0");
        if (const auto* label = qobject_cast<const QLabel*>(control)) {
            put("text", label->text());
            put("colour", label->palette().color(QPalette::Active, QPalette::WindowText).name());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
            put("text", button->text());
            put("checked", button->isChecked() ? "1" : "0");
        } else if (const auto* edit = qobject_cast<const QLineEdit*>(control)) {
            put("text", edit->text());
        } else if (const auto* list = qobject_cast<const QComboBox*>(control)) {
            put("index", QString::number(list->currentIndex()));
        }
        const QVariant id = control->property("ringBitmapId");
        if (id.isValid()) {
            put("ringBitmapId", id.toString());
        }
    }
    return state;
}

// The segment ids that a picture's ring slots 1 to 5 show.
inline std::array<int, 5> RingBitmapIds(const ResistorPicture& picture) {
    std::array<int, 5> ids{};
    for (std::size_t i = 0; i < ids.size(); ++i) {
        ids[i] = picture.rings[i]->property("ringBitmapId").toInt();
    }
    return ids;
}

// Picks the item with exactly this text, as a user choosing it from the open list would.
inline void Choose(QComboBox* list, const char* item) {
    const int index = list->findText(QString::fromUtf8(item), Qt::MatchExactly);
    ASSERT_GE(index, 0) << list->objectName().toStdString() << " has no item " << item;
    list->setCurrentIndex(index);
}

// Fills the calculator page's three input boxes with texts, as typed (volts, volts, mA).
inline void SetLedInputs(Ui::TForm1& ui, const char* supply, const char* ledVoltage,
                         const char* current) {
    ui.CB1->setEditText(QString::fromUtf8(supply));
    ui.CB2->setEditText(QString::fromUtf8(ledVoltage));
    ui.CB3->setEditText(QString::fromUtf8(current));
}

}  // namespace ohmrix

// SPDX-License-Identifier: GPL-3.0-or-later
// How the window carries out what a click of a page shows. The decision is the page
// functions'; what is the window's alone is how it looks: the colour of a power class on the
// desktop's palette with its words as the power's tooltip, and the pictures' bitmaps.
#include <QLabel>
#include <QString>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/page_changes.h"
#include "core/power_load_class.h"
#include "ui/form1.h"
#include "ui/label_colours.h"

namespace ohmrix {

QWidget* TForm1::ControlWidget(Control control) const {
    const int index = static_cast<int>(control);
    if (index < 0 || index >= kControlCount) {
        throw std::logic_error("Kein Steuerelement dieses Fensters");
    }
    QWidget*& widget = controlWidgets[static_cast<std::size_t>(index)];
    if (widget == nullptr) {
        const std::string_view name = ControlName(control);
        widget = findChild<QWidget*>(
            QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
        if (widget == nullptr) {
            throw std::logic_error("Kein Steuerelement namens " + std::string(name));
        }
    }
    return widget;
}

QLabel* TForm1::ControlLabel(Control control) const {
    auto* label = qobject_cast<QLabel*>(ControlWidget(control));
    if (label == nullptr) {
        throw std::logic_error("Kein Label: " + std::string(ControlName(control)));
    }
    return label;
}

void TForm1::CarryOut(const PageChanges& changes) {
    for (const TextChange& change : changes.texts) {
        ControlLabel(change.label)->setText(QString::fromStdString(change.text));
    }
    for (const PowerClassChange& change : changes.powerClasses) {
        QLabel* power = ControlLabel(change.label);
        SetFontColour(power, PowerClassColour(change.powerClass));
        // Who cannot tell the colour reads the class in words when pointing at the power; a
        // screen reader hears them once, as the label's description. A normal power has none.
        const std::string_view words = PowerLoadWords(change.powerClass);
        power->setToolTip(QString::fromUtf8(words.data(), static_cast<qsizetype>(words.size())));
    }
    for (const EnabledChange& change : changes.enabled) {
        ControlWidget(change.control)->setEnabled(change.enabled);
    }
    for (const VisibleChange& change : changes.visible) {
        ControlWidget(change.control)->setVisible(change.visible);
    }
    if (!changes.rings.empty()) {
        for (const RingChange& change : changes.rings) {
            LoadRingBitmap(ControlLabel(change.image), change.bitmap);
        }
        LayoutResistorPictures();
    }
    if (const auto& message = changes.message) {
        platform.ShowErrorBox(this, QString::fromStdString(message->text));
        if (message->focus) {
            ControlWidget(*message->focus)->setFocus(Qt::OtherFocusReason);
        }
    }
}

}  // namespace ohmrix

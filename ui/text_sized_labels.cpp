// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/text_sized_labels.h"

#include <QLabel>

namespace ohmrix {

TextSizedLabels::TextSizedLabels(QWidget* parent) : QLayout(parent) {
    setContentsMargins(0, 0, 0, 0);
    // The parent keeps its designed size; the labels ask nothing of it.
    setSizeConstraint(QLayout::SetNoConstraint);
}

TextSizedLabels::~TextSizedLabels() {
    while (QLayoutItem* item = takeAt(0)) {
        delete item;
    }
}

void TextSizedLabels::addItem(QLayoutItem* item) {
    items.append(item);
    // The labels added before are fitted already.
    if (QWidget* label = item->widget()) {
        label->adjustSize();
    }
}

QLayoutItem* TextSizedLabels::itemAt(int index) const {
    return items.value(index);
}

QLayoutItem* TextSizedLabels::takeAt(int index) {
    return index >= 0 && index < items.size() ? items.takeAt(index) : nullptr;
}

int TextSizedLabels::count() const {
    return static_cast<int>(items.size());
}

QSize TextSizedLabels::sizeHint() const {
    return QSize(0, 0);
}

void TextSizedLabels::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    FitLabels();
}

void TextSizedLabels::invalidate() {
    QLayout::invalidate();
    FitLabels();
}

void TextSizedLabels::FitLabels() {
    // Resizing a label does not report back here, but polishing one on its first resize may.
    if (fitting) {
        return;
    }
    fitting = true;
    // Qt does not say which label changed; a label's size hint is kept until its text or font
    // changes, so finding the ones whose size no longer fits costs little.
    for (QLayoutItem* item : items) {
        if (QWidget* label = item->widget();
            label != nullptr && label->size() != label->sizeHint()) {
            label->adjustSize();
        }
    }
    fitting = false;
}

void SizeLabelsToTheirText(QWidget* window, const QList<const QLabel*>& except) {
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (except.contains(label) || label->minimumWidth() == label->maximumWidth()) {
            continue;
        }
        QWidget* parent = label->parentWidget();
        if (parent->layout() == nullptr) {
            new TextSizedLabels(parent);
        }
        if (auto* labels = dynamic_cast<TextSizedLabels*>(parent->layout())) {
            labels->addWidget(label);
        }
    }
}

}  // namespace ohmrix

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

namespace ohmrix {

namespace {

// A result label as screen readers see it. The name is built when asked, so it always carries
// the text that the label shows now; the label keeps no accessible name of its own, and so
// Qt still announces each new text as a change of the name.
class ResultLabelAccessible : public QAccessibleWidget {
  public:
    explicit ResultLabelAccessible(QLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name) {
            return QAccessibleWidget::text(kind);
        }
        const auto* label = static_cast<const QLabel*>(widget());
        return label->property(kAccessibleCaptionProperty).toString() + QStringLiteral(": ") +
               label->text();
    }
};

QAccessibleInterface* ResultLabelFactory(const QString& /*className*/, QObject* object) {
    auto* label = qobject_cast<QLabel*>(object);
    if (label == nullptr || !label->property(kAccessibleCaptionProperty).isValid()) {
        return nullptr;
    }
    return new ResultLabelAccessible(label);
}

}  // namespace

void InstallResultLabelAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(&ResultLabelFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace ohmrix

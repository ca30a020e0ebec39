// SPDX-License-Identifier: GPL-3.0-or-later
// Labels that take the size of their text, however the text is written.
#pragma once

#include <QLayout>
#include <QList>

class QLabel;

namespace ohmrix {

// Keeps each label it holds at its left and top and at the size of its text. Qt reports a
// new text, a new font or a label shown again to the layout of the label's parent, whichever
// pointer the text was written through, so the size follows at once. Nothing moves, and the
// parent's other controls are not touched.
class TextSizedLabels : public QLayout {
  public:
    explicit TextSizedLabels(QWidget* parent);
    ~TextSizedLabels() override;

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;
    void invalidate() override;

  private:
    void FitLabels();

    QList<QLayoutItem*> items;
    bool fitting = false;
};

// Makes every label under window take the size of its text, except those in except and
// those whose width is fixed (equal minimum and maximum). A label's parent must have no
// layout of another kind.
void SizeLabelsToTheirText(QWidget* window, const QList<const QLabel*>& except);

}  // namespace ohmrix

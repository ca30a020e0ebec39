// SPDX-License-Identifier: GPL-3.0-or-later
// A label that takes the size of its text, as the window's design wants of every
// label but Label33.
#pragma once

#include <QLabel>

namespace ohmrix {

class AutoSizeLabel : public QLabel {
    Q_OBJECT

  public:
    using QLabel::QLabel;

    // Sets the text and resizes to it at once, keeping left and top; hides QLabel::setText
    // so that handlers writing through the generated form pointer get the resize too.
    void setText(const QString& text);

  protected:
    // A new font (the credit link's underline) changes the text's size as well.
    void changeEvent(QEvent* event) override;
};

}  // namespace ohmrix

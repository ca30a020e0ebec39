// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/application.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyleFactory>

namespace ohmrix {

QIcon AppIcon() {
    // A resistor lying across the icon: grey leads, a light brown body and the rings
    // brown, black, red and gold (1 kOhm, 5 %).
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(QColor(150, 154, 162), 2.0));
    painter.drawLine(QPointF(0, 16), QPointF(32, 16));
    painter.setPen(QPen(QColor(110, 76, 50), 1.0));
    painter.setBrush(QColor(196, 146, 100));
    painter.drawRoundedRect(QRectF(5.5, 9.5, 21, 13), 4, 4);
    painter.setPen(Qt::NoPen);
    const QColor rings[] = {QColor(104, 57, 23), QColor(20, 20, 20), QColor(215, 36, 36),
                            QColor(200, 170, 60)};
    const qreal lefts[] = {9, 13, 17, 22};
    for (int i = 0; i < 4; ++i) {
        painter.setBrush(rings[i]);
        painter.drawRect(QRectF(lefts[i], 10, 2.5, 12));
    }
    painter.setBrush(QColor(255, 255, 255, 90));
    painter.drawRoundedRect(QRectF(7, 11, 18, 3), 1.5, 1.5);
    painter.end();
    return QIcon(pixmap);
}

void RegisterDesignFontSubstitutes() {
    static const bool registered = [] {
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                                   {QStringLiteral("Microsoft Sans Serif"),
                                    QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
        QFont::insertSubstitutions(QStringLiteral("Arial"),
                                   {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
        return true;
    }();
    (void)registered;
}

QFont DesignWindowFont() {
    RegisterDesignFontSubstitutes();
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    return font;
}

QFont DesignCreditFont() {
    RegisterDesignFontSubstitutes();
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(10);
    return font;
}

void SetUpApplication(QApplication& application) {
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows"))) {
        QApplication::setStyle(style);
    }
    application.setWindowIcon(AppIcon());
    // Every widget starts in the window's font. uic builds the tab pages without a parent, so
    // with another default font all their texts would be laid out twice at start: once in it,
    // and again when the pages join the window.
    QApplication::setFont(DesignWindowFont());
}

}  // namespace ohmrix

// SPDX-License-Identifier: GPL-3.0-or-later
// The credit line of the calculator page as a link: its hover look, the requests to open the
// web site, and the other pages' credit lines staying plain.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QTabWidget>
#include <QTest>

#include "build_settings.h"
#include "qt_printers.h"
#include "recording_platform.h"
#include "ui/form1.h"
#include "ui/label_colours.h"

namespace ohmrix {
namespace {

QColor FontColour(const QLabel* label) {
    return label->palette().color(QPalette::Active, QPalette::WindowText);
}

void PointerEnters(QLabel* label) {
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(label, &enter);
}

void PointerLeaves(QLabel* label) {
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(label, &leave);
}

class CreditLinkTest : public ::testing::Test {
  protected:
    RecordingPlatform platform;
    TForm1 form{platform};
    QLabel* link = form.ui->Label22;
};

TEST_F(CreditLinkTest, HoverTurnsBlueAndUnderlinedAndLeavingRestoresTheDesignedLook) {
    const QFont designedFont = link->font();
    ASSERT_EQ(FontColour(link), WindowTextColour());
    ASSERT_FALSE(designedFont.underline());

    PointerEnters(link);
    EXPECT_EQ(FontColour(link), kQtPureBlue);
    QFont hover = designedFont;
    hover.setUnderline(true);
    EXPECT_EQ(link->font(), hover);  // underline alone: no bold, italic or strike-out

    // A click keeps the hover look until the pointer leaves.
    QTest::mouseClick(link, Qt::LeftButton);
    EXPECT_EQ(FontColour(link), kQtPureBlue);
    EXPECT_TRUE(link->font().underline());

    PointerLeaves(link);
    EXPECT_EQ(FontColour(link), WindowTextColour());
    EXPECT_EQ(link->font(), designedFont);
    EXPECT_FALSE(link->testAttribute(Qt::WA_SetCursor));  // the pointer keeps its shape
}

TEST_F(CreditLinkTest, EachClickAsksOnceToOpenTheWebSite) {
    QTest::mouseClick(link, Qt::LeftButton);
    EXPECT_EQ(platform.openedAddresses, QStringList{QString::fromUtf8(kWebAddress)});
    QTest::mouseClick(link, Qt::LeftButton);
    QTest::mouseClick(link, Qt::LeftButton);
    EXPECT_EQ(platform.openedAddresses, QStringList(3, QString::fromUtf8(kWebAddress)));
    EXPECT_TRUE(platform.errorBoxes.isEmpty());
    EXPECT_EQ(form.ui->PageControl1->currentWidget(), form.ui->TabSheet1);
}

TEST_F(CreditLinkTest, TheOtherCreditLinesStayPlainAndInert) {
    for (QLabel* credit : {form.ui->Label32, form.ui->Label41}) {
        SCOPED_TRACE(credit->objectName().toStdString());
        const QFont font = credit->font();
        const QColor colour = FontColour(credit);
        PointerEnters(credit);
        EXPECT_EQ(credit->font(), font);
        EXPECT_EQ(FontColour(credit), colour);
        QTest::mouseClick(credit, Qt::LeftButton);
        PointerLeaves(credit);
        EXPECT_EQ(credit->font(), font);
        EXPECT_EQ(FontColour(credit), colour);
        EXPECT_FALSE(credit->testAttribute(Qt::WA_SetCursor));
    }
    EXPECT_TRUE(platform.openedAddresses.isEmpty());
    EXPECT_EQ(FontColour(link), WindowTextColour());  // Label22 was not touched either
}

}  // namespace
}  // namespace ohmrix

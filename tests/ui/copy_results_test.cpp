// SPDX-License-Identifier: GPL-3.0-or-later
// The result texts of all three pages can be selected with the mouse and copied with Ctrl+C,
// and look as before; the keyboard still reaches the compute buttons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QTest>

#include "qt_printers.h"
#include "recording_form.h"
#include "recording_platform.h"

namespace ohmrix {
namespace {

class CopyResultsTest : public ShownRecordingFormTest {
  protected:
    // Brings the page of label to the front.
    void ShowPageOf(QLabel* label) {
        for (QWidget* page : {form.ui->TabSheet1, form.ui->TabSheet2, form.ui->TabSheet3}) {
            if (page->isAncestorOf(label)) form.ui->PageControl1->setCurrentWidget(page);
        }
        QApplication::processEvents();
    }

    // Drags the mouse over the whole text of label, as a user selects it.
    static void DragAcross(QLabel* label) {
        const int y = label->height() / 2;
        QTest::mousePress(label, Qt::LeftButton, Qt::NoModifier, QPoint(0, y));
        QTest::mouseMove(label, QPoint(label->width() / 2, y));
        QTest::mouseMove(label, QPoint(label->width() - 1, y));
        QTest::mouseRelease(label, Qt::LeftButton, Qt::NoModifier, QPoint(label->width() - 1, y));
    }
};

// The result labels of the three pages, each with a text as a computation writes it.
struct Result {
    const char* name;
    const char* text;
};
const Result kResults[] = {
    {"Label2", "500,0 Ohm"},
    {"Label4", "200,0 mW"},
    {"Label16", "560,0 Ohm"},
    {"Label17", "17,9 mA"},
    {"Label18", "178,6 mW"},
    {"Label28", "Ring 1= 4"},
    {"Label29", "Ring 2= 7"},
    {"Label31", "Ring 4 = x 100"},
    {"Label33", "Widerstandswert = 4,7 KOhm, 5%"},
    {"Label36", "1. Ring = Gelb"},
    {"Label37", "2. Ring = Violett"},
    {"Label39", "4. Ring = Rot"},
    {"Label40", "5. Ring = Gold"},
};

TEST_F(CopyResultsTest, EveryResultIsSelectedByMouseAndCopiedWithCtrlC) {
    for (const Result& result : kResults) {
        SCOPED_TRACE(result.name);
        auto* label = form.findChild<QLabel*>(result.name);
        ASSERT_NE(label, nullptr);
        label->setText(QString::fromUtf8(result.text));
        ShowPageOf(label);
        QGuiApplication::clipboard()->clear();
        DragAcross(label);
        EXPECT_EQ(label->selectedText(), label->text());
        QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), label->text());
    }
}

TEST_F(CopyResultsTest, TheThirdRingLinesAreSelectableExactlyWhileEnabled) {
    // The ring-count handlers switch them; this window only records its handlers, so the test
    // switches them as the handlers do.
    for (QLabel* label : {form.ui->Label30, form.ui->Label38}) {
        SCOPED_TRACE(label->objectName().toStdString());
        ASSERT_FALSE(label->isEnabled());
        label->setText(QStringLiteral("Ring 3= 5"));
        ShowPageOf(label);
        DragAcross(label);
        EXPECT_FALSE(label->hasSelectedText());
        label->setEnabled(true);
        DragAcross(label);
        EXPECT_EQ(label->selectedText(), label->text());
        label->setEnabled(false);
        EXPECT_EQ(label->textInteractionFlags(), Qt::NoTextInteraction);
        EXPECT_FALSE(label->hasSelectedText());
        EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
        label->setEnabled(true);
        DragAcross(label);
        EXPECT_EQ(label->selectedText(), label->text());
    }
    // The range lines are enabled, only hidden without the tolerance.
    form.ui->CheckBox1->setChecked(true);
    for (QLabel* label : {form.ui->Label19, form.ui->Label20, form.ui->Label21}) {
        SCOPED_TRACE(label->objectName().toStdString());
        label->setVisible(true);
        label->setText(QStringLiteral("(470,0 Ohm..560,0 Ohm)"));
        ShowPageOf(label);
        DragAcross(label);
        EXPECT_EQ(label->selectedText(), label->text());
    }
}

TEST_F(CopyResultsTest, ASelectableResultLooksExactlyAsAPlainLabel) {
    // Enabled in the window-text colour, in a power class's colour, centred at a fixed width,
    // and disabled (the third ring lines at 4 rings).
    form.ui->Label4->setText(QStringLiteral("200,0 mW"));
    QPalette blue = form.ui->Label4->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    form.ui->Label4->setPalette(blue);
    form.ui->Label33->setText(QStringLiteral("Widerstandswert = 4,7 KOhm, 5%"));
    for (QLabel* label :
         {form.ui->Label2, form.ui->Label4, form.ui->Label33, form.ui->Label30, form.ui->Label38}) {
        SCOPED_TRACE(label->objectName().toStdString());
        ShowPageOf(label);
        // A click makes an enabled label selectable (and gives it the focus) without selecting.
        const QImage plain = label->grab().toImage();
        QTest::mouseClick(label, Qt::LeftButton);
        EXPECT_EQ(label->textInteractionFlags(),
                  label->isEnabled() ? Qt::TextSelectableByMouse : Qt::NoTextInteraction);
        const QImage shown = label->grab().toImage();
        EXPECT_EQ(shown, plain);
    }
}

TEST_F(CopyResultsTest, AClickedResultTakesNoTabStopAndEnterStillComputes) {
    QTest::mouseClick(form.ui->Label2, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), form.ui->Label2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(form.calls, QStringList{"Button1Click"});
    // Tab goes on to a control of the page, never to another label.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(qobject_cast<QLabel*>(QApplication::focusWidget()), nullptr);
    for (QLabel* label : form.findChildren<QLabel*>()) {
        EXPECT_FALSE(label->focusPolicy() & Qt::TabFocus) << label->objectName().toStdString();
    }
}

}  // namespace
}  // namespace ohmrix

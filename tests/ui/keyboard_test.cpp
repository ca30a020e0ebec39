// SPDX-License-Identifier: GPL-3.0-or-later
// Enter on a page runs that page's compute button and no other; the editable lists keep
// their items.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QTest>

#include "qt_printers.h"
#include "recording_form.h"
#include "recording_platform.h"

namespace ohmrix {
namespace {

// Drives a shown form with synthetic key events and then checks two records: the handler names
// collected in form.calls, and the text, index and item count of the combo boxes. The tests send
// their typing through TypeAndPress, which brings the page to the front first, because a widget on
// a hidden page cannot take the focus.
class KeyboardTest : public ShownRecordingFormTest {
  protected:
    // Focuses target on page, types text and presses key.
    void TypeAndPress(QWidget* page, QWidget* target, const QString& text, Qt::Key key,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        form.ui->PageControl1->setCurrentWidget(page);
        target->setFocus(Qt::OtherFocusReason);
        // Keys go to whichever widget holds the focus now, so a focus proxy is followed. A failed
        // assertion here leaves only this helper, and the calling test runs on.
        QWidget* receiver = QApplication::focusWidget();
        ASSERT_NE(receiver, nullptr);
        QTest::keyClicks(receiver, text);
        QTest::keyClick(receiver, key, modifiers);
    }
};

TEST_F(KeyboardTest, EnterClicksTheComputeButtonOfTheShownPageOnly) {
    struct Case {
        const char* name;
        QWidget* page;
        QWidget* target;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* handler;
    };
    const Case cases[] = {
        {"Return in CB1", form.ui->TabSheet1, form.ui->CB1, Qt::Key_Return, Qt::NoModifier,
         "Button1Click"},
        {"keypad Enter in CB3", form.ui->TabSheet1, form.ui->CB3, Qt::Key_Enter, Qt::KeypadModifier,
         "Button1Click"},
        {"Return on CheckBox3", form.ui->TabSheet1, form.ui->CheckBox3, Qt::Key_Return,
         Qt::NoModifier, "Button1Click"},
        {"Return on Ring2", form.ui->TabSheet2, form.ui->Ring2, Qt::Key_Return, Qt::NoModifier,
         "Button2Click"},
        {"Return in Edit1", form.ui->TabSheet3, form.ui->Edit1, Qt::Key_Return, Qt::NoModifier,
         "Button3Click"},
        {"keypad Enter in Edit1", form.ui->TabSheet3, form.ui->Edit1, Qt::Key_Enter,
         Qt::KeypadModifier, "Button3Click"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The record builds up over presses, so without this a case would also see the calls of
        // the cases before it. Comparing whole lists also catches a handler that runs twice.
        form.calls.clear();
        TypeAndPress(c.page, c.target, QString(), c.key, c.modifiers);
        EXPECT_EQ(form.calls, QStringList{c.handler});
    }
}

TEST_F(KeyboardTest, EnterWithTheButtonDisabledRunsNothing) {
    form.ui->Button3->setEnabled(false);
    TypeAndPress(form.ui->TabSheet3, form.ui->Edit1, "4,7", Qt::Key_Return);
    EXPECT_TRUE(form.calls.isEmpty());
}

TEST_F(KeyboardTest, TypedTextIsNeverAddedToAnEditableList) {
    TypeAndPress(form.ui->TabSheet1, form.ui->CB1, "13,8", Qt::Key_Return);
    // An editable QComboBox by default appends the typed text on Return, which would make this 6.
    EXPECT_EQ(form.ui->CB1->count(), 5);
    EXPECT_EQ(form.ui->CB1->currentText(), "13,8");
    EXPECT_EQ(form.calls, QStringList{"Button1Click"});
}

TEST_F(KeyboardTest, PickingTheNinthItemOfCB3EmptiesTheField) {
    // Tab ends the entry without Return, so no compute call is recorded before the last check.
    TypeAndPress(form.ui->TabSheet1, form.ui->CB3, "42", Qt::Key_Tab);
    ASSERT_EQ(form.ui->CB3->currentText(), "42");
    form.ui->CB3->showPopup();
    QAbstractItemView* list = form.ui->CB3->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    // Rows count from 0, so 8 is the ninth item. This only moves the list's highlight; the Return
    // below makes the pick.
    list->setCurrentIndex(list->model()->index(8, 0));
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(form.ui->CB3->currentIndex(), 8);
    EXPECT_EQ(form.ui->CB3->currentText(), QString());
    EXPECT_EQ(form.ui->CB3->lineEdit()->text(), QString());
    // Enter inside the open list picks the item; it is no click on Button1.
    EXPECT_TRUE(form.calls.isEmpty());
}

}  // namespace
}  // namespace ohmrix

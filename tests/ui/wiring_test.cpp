// SPDX-License-Identifier: GPL-3.0-or-later
// Every event of the design reaches its handler through the guard, and an error that a
// handler leaves open ends up in an error box with the window still usable.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QTest>
#include <stdexcept>

#include "core/arithmetic_error.h"
#include "qt_printers.h"
#include "recording_form.h"
#include "recording_platform.h"

namespace ohmrix {
namespace {

// Sends events to the widgets of a form and compares the handler names collected in calls with the
// expected ones. WiringTest supplies a form whose handlers just record, for the table of events.
// The first GuardTest case uses a form with two handlers that throw after recording, and reads the
// resulting texts from the platform's errorBoxes. The second hands RunGuarded a throwing function
// directly, with no event involved.
class WiringTest : public ::testing::Test {
  protected:
    RecordingPlatform platform;
    RecordingForm form{platform};
};

TEST_F(WiringTest, EachEventCallsItsHandler) {
    struct Case {
        const char* name;
        std::function<void()> act;
        QStringList handlers;
    };
    auto* ui = form.ui.get();
    // The cases share one form and run in this order, so state carries over: the second click on
    // CheckBox1 undoes the first. An empty list means that the event must reach none of the
    // recording handlers.
    const Case cases[] = {
        {"click Button1",
         [&] { QTest::mouseClick(ui->Button1, Qt::LeftButton); },
         {"Button1Click"}},
        {"tick CheckBox1",
         [&] { QTest::mouseClick(ui->CheckBox1, Qt::LeftButton); },
         {"CheckBox1Click"}},
        {"untick CheckBox1",
         [&] { QTest::mouseClick(ui->CheckBox1, Qt::LeftButton); },
         {"CheckBox1Click"}},
        {"tick CheckBox3", [&] { QTest::mouseClick(ui->CheckBox3, Qt::LeftButton); }, {}},
        {"choose RB5", [&] { QTest::mouseClick(ui->RB5, Qt::LeftButton); }, {"RB5Click"}},
        {"choose RB4", [&] { QTest::mouseClick(ui->RB4, Qt::LeftButton); }, {"RB4Click"}},
        {"click Button2",
         [&] { QTest::mouseClick(ui->Button2, Qt::LeftButton); },
         {"Button2Click"}},
        {"choose RB51", [&] { QTest::mouseClick(ui->RB51, Qt::LeftButton); }, {"RB51Click"}},
        {"choose RB41", [&] { QTest::mouseClick(ui->RB41, Qt::LeftButton); }, {"RB41Click"}},
        {"tick CheckBox2",
         [&] { QTest::mouseClick(ui->CheckBox2, Qt::LeftButton); },
         {"CheckBox2Click"}},
        {"click Button3",
         [&] { QTest::mouseClick(ui->Button3, Qt::LeftButton); },
         {"Button3Click"}},
        {"click Label22",
         [&] { QTest::mouseClick(ui->Label22, Qt::LeftButton); },
         {"Label22Click"}},
        {"click Label32", [&] { QTest::mouseClick(ui->Label32, Qt::LeftButton); }, {}},
        {"pointer enters and leaves Label22",
         [&] {
             // sendEvent delivers at once and leaves the event with the caller, so both events can
             // live on the stack and both handlers have run before the lists are compared.
             QEnterEvent enter(QPointF(3, 3), QPointF(3, 3), QPointF(3, 3));
             QApplication::sendEvent(ui->Label22, &enter);
             QEvent leave(QEvent::Leave);
             QApplication::sendEvent(ui->Label22, &leave);
         },
         {"Label22MouseEnter", "Label22MouseLeave"}},
        {"choose a list item", [&] { ui->Ring1->setCurrentIndex(3); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied before each case and then compared as a whole, so a handler that runs twice or
        // an unexpected one fails too.
        form.calls.clear();
        c.act();
        EXPECT_EQ(form.calls, c.handlers);
    }
    EXPECT_TRUE(platform.errorBoxes.isEmpty());
}

// Fails on its first run as the core does for absurd input, then works.
class FailingOnceForm : public RecordingForm {
  public:
    using RecordingForm::RecordingForm;
    void Button2Click() override {
        RecordingForm::Button2Click();
        // The base call has already added this click, so the size is 1 on the first run and 2 on
        // the second. The list counts the other handlers as well: a click on Button3 beforehand
        // would keep this from throwing.
        if (calls.size() == 1) throw FloatOverflowError();
    }
    void Button3Click() override {
        RecordingForm::Button3Click();
        throw std::runtime_error("kaputt");
    }
};

TEST(GuardTest, AnErrorTheHandlerLeavesOpenBecomesAnErrorBoxAndTheWindowGoesOn) {
    RecordingPlatform platform;
    FailingOnceForm form(platform);
    QTest::mouseClick(form.ui->Button2, Qt::LeftButton);
    EXPECT_EQ(platform.errorBoxes, QStringList{"Rechenfehler: Gleitkommaüberlauf"});
    QTest::mouseClick(form.ui->Button2, Qt::LeftButton);
    EXPECT_EQ(form.calls, QStringList({"Button2Click", "Button2Click"}));
    EXPECT_EQ(platform.errorBoxes.size(), 1);
    EXPECT_TRUE(form.isEnabled());

    QTest::mouseClick(form.ui->Button3, Qt::LeftButton);
    // The overflow box is still first in the list, hence last().
    EXPECT_EQ(platform.errorBoxes.last(), "Unerwarteter Fehler: kaputt");
}

TEST(GuardTest, RunGuardedReportsIntegerOverflowInGerman) {
    RecordingPlatform platform;
    TForm1 form(platform);
    form.RunGuarded([] { throw IntegerOverflowError(); });
    EXPECT_EQ(platform.errorBoxes, QStringList{"Rechenfehler: Ganzzahlüberlauf"});
}

}  // namespace
}  // namespace ohmrix

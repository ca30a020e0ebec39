// SPDX-License-Identifier: GPL-3.0-or-later
// A window whose handlers record that they ran, so that tests see where each event goes.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QStringList>
#include <QTest>

#include "recording_platform.h"
#include "ui/form1.h"

namespace ohmrix {

class RecordingForm : public TForm1 {
  public:
    using TForm1::TForm1;

    void Button1Click() override { calls << "Button1Click"; }
    void CheckBox1Click() override { calls << "CheckBox1Click"; }
    void RB4Click() override { calls << "RB4Click"; }
    void RB5Click() override { calls << "RB5Click"; }
    void Button2Click() override { calls << "Button2Click"; }
    void RB41Click() override { calls << "RB41Click"; }
    void RB51Click() override { calls << "RB51Click"; }
    void CheckBox2Click() override { calls << "CheckBox2Click"; }
    void Button3Click() override { calls << "Button3Click"; }
    void Label22Click() override { calls << "Label22Click"; }
    void Label22MouseEnter() override { calls << "Label22MouseEnter"; }
    void Label22MouseLeave() override { calls << "Label22MouseLeave"; }

    QStringList calls;  // handlers in the order they ran
};

// A recording window shown and active, so that keys and clicks reach its controls.
class ShownRecordingFormTest : public ::testing::Test {
  protected:
    RecordingPlatform platform;
    RecordingForm form{platform};

    void SetUp() override {
        form.show();
        QApplication::setActiveWindow(&form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
};

}  // namespace ohmrix

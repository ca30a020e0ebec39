// SPDX-License-Identifier: GPL-3.0-or-later
// Entry of the GUI tests: one QApplication for all widgets of a test binary.
#include <gmock/gmock.h>

#include <QApplication>

#include "ui/application.h"

int main(int argc, char* argv[]) {
    // The tests run offscreen also when CTest lists them without the test's environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    ohmrix::SetUpApplication(application);
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}

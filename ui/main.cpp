// SPDX-License-Identifier: GPL-3.0-or-later
// Ohmrix: one window with the LED resistor calculator and the two colour-code pages.
#include <QApplication>

#include "ui/application.h"
#include "ui/form1.h"
#include "ui/platform.h"

int main(int argc, char* argv[]) {
    ohmrix::NoDisplayGuard noDisplayGuard;
    QApplication application(argc, argv);
    noDisplayGuard.Release();
    ohmrix::SetUpApplication(application);
    ohmrix::DesktopPlatform platform;
    ohmrix::TForm1 Form1(platform);
    Form1.show();
    application.exec();
    return 0;
}

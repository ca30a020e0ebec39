// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start, as ui/main.cpp does it, ending at the window's first paint.
#include <QApplication>

#include "bench/first_paint.h"
#include "ui/application.h"
#include "ui/form1.h"
#include "ui/platform.h"

int main(int argc, char* argv[]) {
    ohmrix::bench::StartPhases phases;
    QApplication application(argc, argv);
    phases.Mark();
    ohmrix::SetUpApplication(application);
    phases.Mark();
    ohmrix::DesktopPlatform platform;
    ohmrix::TForm1 Form1(platform);
    phases.Mark();
    return ohmrix::bench::ShowUntilFirstPaint(application, Form1, phases);
}

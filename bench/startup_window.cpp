// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start, as ui/main.cpp does it, ending at the window's first paint.
#include <QApplication>

#include "bench/first_paint.h"
#include "ui/application.h"
#include "ui/form1.h"
#include "ui/platform.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    ohmrix::SetUpApplication(application);
    ohmrix::DesktopPlatform platform;
    ohmrix::TForm1 Form1(platform);
    return ohmrix::bench::ShowUntilFirstPaint(application, Form1);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// What Qt alone does for the window's design: the designed controls built by uic in the
// design's font, with none of the program's own set-up (no text-sized labels, pictures,
// icon, translations, accessibility or colours), ending at their first paint. The difference
// between this and the empty window is what the design's controls cost by themselves.
#include <QApplication>
#include <QWidget>

#include "bench/first_paint.h"
#include "ui/application.h"
#include "ui_form1.h"

int main(int argc, char* argv[]) {
    ohmrix::bench::StartPhases phases;
    QApplication application(argc, argv);
    phases.Mark();
    QApplication::setFont(ohmrix::DesignWindowFont());
    phases.Mark();
    QWidget window;
    Ui::TForm1 form;
    form.setupUi(&window);
    phases.Mark();
    return ohmrix::bench::ShowUntilFirstPaint(application, window, phases);
}

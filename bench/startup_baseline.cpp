// SPDX-License-Identifier: GPL-3.0-or-later
// The least a Qt program of the window's shape does: an empty 649 x 449 window holding a
// tab widget with three empty pages, ending at its first paint.
#include <QApplication>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>

#include "bench/first_paint.h"

int main(int argc, char* argv[]) {
    ohmrix::bench::StartPhases phases;
    QApplication application(argc, argv);
    phases.Mark();
    // No set-up of its own.
    phases.Mark();
    QWidget window;
    window.resize(649, 449);
    auto* layout = new QVBoxLayout(&window);
    auto* pages = new QTabWidget(&window);
    for (const char* title : {"Seite 1", "Seite 2", "Seite 3"}) {
        pages->addTab(new QWidget(pages), title);
    }
    layout->addWidget(pages);
    phases.Mark();
    return ohmrix::bench::ShowUntilFirstPaint(application, window, phases);
}

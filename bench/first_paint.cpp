// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/first_paint.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>

namespace ohmrix::bench {

namespace {

// On Linux this clock is common to all processes, so the start-up bench can subtract its own spawn
// time from the moments printed here.
long long MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

// Waits for the window's first paint event; the frame is complete once the event loop comes
// back, after the children have painted and the backing store is flushed.
class FirstPaintWatcher : public QObject {
  public:
    FirstPaintWatcher(QWidget& window, StartPhases& phases) : window(window), phases(phases) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window && event->type() == QEvent::Paint && !seen) {
            seen = true;
            // The filter runs before the window has handled the event, so a mark set directly here
            // would leave the drawing out.
            QTimer::singleShot(0, [this] {
                phases.Mark();
                phases.Print();
                QCoreApplication::quit();
            });
        }
        return false;
    }

  private:
    QWidget& window;
    StartPhases& phases;
    bool seen = false;
};

}  // namespace

StartPhases::StartPhases() : started(MonotonicNanoseconds()) {
    marks[0] = started;
}

void StartPhases::Mark() {
    // Slot 0 holds the start, so the phases fill slots 1 to kCount; further calls are ignored
    // instead of writing past the array.
    if (marked < kCount) {
        marks[++marked] = MonotonicNanoseconds();
    }
}

void StartPhases::Print() const {
    std::printf("painted %lld main %lld phases", marks[marked], started);
    // Phases without a mark print as 0, because the start-up bench rejects a line with fewer than
    // seven numbers.
    for (int phase = 1; phase <= kCount; ++phase) {
        std::printf(" %lld", phase <= marked ? marks[phase] - marks[phase - 1] : 0LL);
    }
    std::printf("\n");
    std::fflush(stdout);
}

int ShowUntilFirstPaint(QApplication& application, QWidget& window, StartPhases& phases) {
    // The watcher must outlive exec(), and it is installed before show() so that the first paint
    // can't slip past it.
    FirstPaintWatcher watcher(window, phases);
    window.installEventFilter(&watcher);
    window.show();
    phases.Mark();
    return application.exec();
}

}  // namespace ohmrix::bench

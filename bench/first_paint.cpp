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

// Waits for the window's first paint event; the frame is complete once the event loop comes
// back, after the children have painted and the backing store is flushed.
class FirstPaintWatcher : public QObject {
  public:
    explicit FirstPaintWatcher(QWidget& window) : window(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window && event->type() == QEvent::Paint && !seen) {
            seen = true;
            QTimer::singleShot(0, [] {
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                std::printf("painted %lld\n",
                            static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec);
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

  private:
    QWidget& window;
    bool seen = false;
};

}  // namespace

int ShowUntilFirstPaint(QApplication& application, QWidget& window) {
    FirstPaintWatcher watcher(window);
    window.installEventFilter(&watcher);
    window.show();
    return application.exec();
}

}  // namespace ohmrix::bench

// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up probes' common end: the moment a window's first frame is on the screen, and
// how long each phase of the start took on the way there.
#pragma once

#include <array>

class QApplication;
class QWidget;

namespace ohmrix::bench {

// The phases of a start, each ending at a mark: the application object, the program's own
// set-up of it, building the window, show(), and the first paint.
class StartPhases {
  public:
    static constexpr int kCount = 5;

    // Takes the time at which main() began.
    StartPhases();

    // Ends the current phase now.
    void Mark();

    // One line, printed at the paint: "painted <ns> main <ns> phases <ns> x kCount", the
    // moments in CLOCK_MONOTONIC nanoseconds and the phases' durations.
    void Print() const;

  private:
    long long started = 0;
    std::array<long long, kCount + 1> marks{};
    int marked = 0;
};

// Shows window and runs the event loop until its first paint has been flushed, marking the
// end of show() and of the paint in phases; then prints phases' line and quits. Returns
// exec()'s result.
int ShowUntilFirstPaint(QApplication& application, QWidget& window, StartPhases& phases);

}  // namespace ohmrix::bench

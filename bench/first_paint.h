// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up probes' common end: the moment a window's first frame is on the screen.
#pragma once

class QApplication;
class QWidget;

namespace ohmrix::bench {

// Shows window and runs the event loop until its first paint has been flushed, then prints
// "painted <ns>" (CLOCK_MONOTONIC nanoseconds of that moment) and quits; returns exec()'s
// result.
int ShowUntilFirstPaint(QApplication& application, QWidget& window);

}  // namespace ohmrix::bench

// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon as the window carries it.
#pragma once

#include <QIcon>
#include <span>

namespace ohmrix {

// The sizes in pixels at which the window carries the icon, smallest first.
std::span<const int> WindowIconSizes();

// The program's icon: a small resistor with coloured rings, at every size of
// WindowIconSizes(), each rendered at build time from the one SVG source.
QIcon AppIcon();

}  // namespace ohmrix

// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers hear of the window beyond the names and buddies in its design.
#pragma once

namespace ohmrix {

// The property that marks a result label: its value is the name of what the label shows
// ("Berechneter Widerstand"), which a screen reader hears before the label's current text.
inline constexpr char kAccessibleCaptionProperty[] = "accessibleCaption";

// Lets every label with an accessible caption be named "<caption>: <current text>", so that
// each result is told apart from its neighbours and is heard with its value. Installs once per
// process; later calls do nothing.
void InstallResultLabelAccessibility();

}  // namespace ohmrix

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a task bar reads from the running window: its WM_CLASS class is the desktop entry's
# StartupWMClass, and it carries its icon at several sizes.
source "$(dirname "$0")/lib.sh"

: "${OHMRIX_DESKTOP_ENTRY:?the desktop entry the build writes}"
ohmrix_start

wm_class="$(xprop -id "$OHMRIX_WINDOW" WM_CLASS)"
echo "$wm_class"
startup_class="$(sed -n 's/^StartupWMClass=//p' "$OHMRIX_DESKTOP_ENTRY")"
ohmrix_expect_differs "StartupWMClass of the desktop entry" "$startup_class" ""
ohmrix_expect_equal "WM_CLASS" "$wm_class" "WM_CLASS(STRING) = \"ohmrix\", \"$startup_class\""

icon_sizes="$(xprop -id "$OHMRIX_WINDOW" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' |
    tr -dc '0-9x \n' | tr -s ' ' | paste -sd, -)"
ohmrix_expect_equal "_NET_WM_ICON sizes" "$icon_sizes" \
    " 16 x 16, 22 x 22, 24 x 24, 32 x 32, 48 x 48, 64 x 64"
ohmrix_finish

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# no_display_test.sh OHMRIX: starts the program where no display can be reached and expects
# one German line on stderr, nothing on stdout and exit status 1 (not Qt's abort).
set -uo pipefail

bin="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
expected="ohmrix: Keine grafische Oberfläche erreichbar. Ohmrix braucht einen grafischen Desktop; ohne Bildschirm starten Sie es mit: xvfb-run -a ohmrix"
failures=0

# Each case: a name, then the environment the program starts with (on top of an empty one).
cases=(
    "no display at all|"
    "a display with no X server behind it|DISPLAY=:65001"
    "a Wayland session whose compositor is gone|XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=ohmrix-gone-$$"
    "a platform asked for by name that is missing|QT_QPA_PLATFORM=ohmrix-no-such-platform DISPLAY=:65001"
)
for case in "${cases[@]}"; do
    name="${case%%|*}"
    read -r -a vars <<<"${case#*|}"
    env -i PATH="$PATH" HOME="$work" XDG_RUNTIME_DIR="$work" LANG=C.UTF-8 "${vars[@]}" \
        timeout 30 "$bin" >"$work/out" 2>"$work/err"
    status=$?
    if [[ $status -ne 1 ]]; then
        echo "FAIL ($name): exit status $status, expected 1" >&2
        failures=$((failures + 1))
    fi
    if [[ "$(cat "$work/err")" != "$expected" ]]; then
        echo "FAIL ($name): stderr is not the one line:" >&2
        cat "$work/err" >&2
        failures=$((failures + 1))
    fi
    if [[ -s $work/out ]]; then
        echo "FAIL ($name): stdout is not empty" >&2
        failures=$((failures + 1))
    fi
done

if ((failures > 0)); then
    exit 1
fi
echo "${#cases[@]} cases pass"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# run_test.sh SOURCE BUILD CLOSE_WINDOW OUT: runs ./scripts/run as the README shows it, in a
# copy of the tree whose build/ is BUILD (so nothing is built twice): without a display it
# prints its one-line hint and exits with 1; under an Xvfb of its own it opens the window
# "Ohmrix @ ...", which closes like any window and ends the program with status 0.
set -euo pipefail

source_dir="$1"
build_dir="$2"
close_window="$3"
out="$4"

# ./scripts/run configures its folder afresh when it was configured with other settings than
# its own (none). A folder the sanitizer or Windows build made with its own settings is not
# one to hand it: it would lose those settings, through the copy's link to it. The test runs
# in build/, which ./scripts/run and ./scripts/test share.
if [[ -n "$(cat "$build_dir/ohmrix-configure.args" 2>/dev/null)" ]]; then
    echo "SKIP: $build_dir was configured with settings of its own:" \
        "$(tr '\n' ' ' <"$build_dir/ohmrix-configure.args")"
    exit 77
fi
rm -rf "$out"
mkdir -p "$out/tree"
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
}
trap cleanup EXIT

# The files a fresh clone of the working tree would have, with the shared build beside them.
(cd "$source_dir" && git ls-files -z --cached --others --exclude-standard |
    tar --null -T - --ignore-failed-read -cf -) | tar -xf - -C "$out/tree"
ln -s "$build_dir" "$out/tree/build"
cd "$out/tree"
failures=0

fifo="$out/display.fifo"
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" 2>"$out/xvfb.log" &
pids+=($!)
read -r -t 20 display <"$fifo" || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$display" XDG_RUNTIME_DIR="$out/runtime"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
./scripts/run >"$out/run.log" 2>&1 &
run_pid=$!
pids+=("$run_pid")
window="$(timeout 120 xdotool search --sync --onlyvisible --name '^Ohmrix @' | head -n 1 || true)"
if [[ -z "$window" ]]; then
    echo "FAIL: ./scripts/run opened no window \"Ohmrix @ ...\"; its output:" >&2
    cat "$out/run.log" >&2
    exit 1
fi
echo "window: $(xdotool getwindowname "$window")"
"$close_window" "$window"
for _ in $(seq 1 100); do
    kill -0 "$run_pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$run_pid" 2>/dev/null; then
    echo "FAIL: the program did not end when its window was closed" >&2
    failures=$((failures + 1))
else
    wait "$run_pid" && status=0 || status=$?
    if [[ $status -ne 0 ]]; then
        echo "FAIL: the program ended with status $status after its window was closed" >&2
        failures=$((failures + 1))
    fi
fi

# Without a display, after the run above has built everything: the one line and status 1.
env -u DISPLAY -u WAYLAND_DISPLAY ./scripts/run >"$out/no-display.out" 2>"$out/no-display.err" &&
    status=0 || status=$?
hint="No display here. Start it in a virtual X server: xvfb-run -a ./scripts/run"
if [[ $status -ne 1 ]]; then
    echo "FAIL: without a display ./scripts/run exits with $status, not 1" >&2
    failures=$((failures + 1))
fi
if [[ "$(cat "$out/no-display.err")" != "$hint" ]]; then
    echo "FAIL: without a display ./scripts/run does not print its one hint:" >&2
    cat "$out/no-display.err" >&2
    failures=$((failures + 1))
fi

if ((failures > 0)); then
    exit 1
fi
echo "./scripts/run: the hint without a display, the window under Xvfb, status 0 when closed"

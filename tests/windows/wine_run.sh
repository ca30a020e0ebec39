#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# wine_run.sh PROGRAM.exe ARGS...: runs a Windows program of the build under Wine, as CTest's
# emulator for the cross build. The caller chooses the prefix (WINEPREFIX); Wine's own
# chatter stays out of the test's output unless WINEDEBUG asks for it.
set -euo pipefail
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
exec wine "$@"

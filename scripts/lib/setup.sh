# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by scripts/run and scripts/test: installs what is missing, configures
# and builds incrementally. Sourced, not run.
set -euo pipefail

OHMRIX_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
# What is built once per machine and kept outside every clone: the static Qt for Windows, the
# autopkgtest's testbed.
OHMRIX_CACHE="${OHMRIX_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/ohmrix}"

# ohmrix_need_packages PKG...: installs the Debian packages that are not there yet.
ohmrix_need_packages() {
    local missing=()
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$pkg")
        fi
    done
    if ((${#missing[@]})); then
        local sudo=""
        if [[ $(id -u) -ne 0 ]]; then sudo="sudo"; fi
        echo "Installing: ${missing[*]}"
        $sudo apt-get update -qq
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
}

source "$OHMRIX_ROOT/scripts/lib/packages.sh"

# ohmrix_configure [--emscripten] DIR [CMAKE ARGS...]: the one rule for a build folder. It is
# configured when it has no build files yet or when these arguments differ from those it was
# last configured with (kept in DIR/ohmrix-configure.args), so a flag changed in a script
# always reaches an existing folder; otherwise it is left to CMake, which configures again by
# itself when a CMakeLists.txt changes. --emscripten configures through emcmake.
ohmrix_configure() {
    local launcher=()
    if [[ "$1" == --emscripten ]]; then
        launcher=(emcmake)
        shift
    fi
    local dir="$1"; shift
    local wanted
    wanted="$(printf '%s\n' "${launcher[@]}" "$@")"
    # Each step returns its failure itself: a caller may run this where set -e is off.
    if [[ ! -f "$dir/CMakeCache.txt" ]]; then
        "${launcher[@]}" cmake -S "$OHMRIX_ROOT" -B "$dir" "$@" || return
    elif [[ ! ( -f "$dir/Makefile" || -f "$dir/build.ninja" ) ||
            "$(cat "$dir/ohmrix-configure.args" 2>/dev/null)" != "$wanted" ]]; then
        # Again from the sources the folder was made for, which its cache names (a copy of
        # the tree may share a build folder, as the test of ./scripts/run does).
        local source
        source="$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$dir/CMakeCache.txt")"
        rm -f "$dir/ohmrix-configure.args"
        "${launcher[@]}" cmake -S "${source:-$OHMRIX_ROOT}" -B "$dir" "$@" || return
    else
        return 0
    fi
    printf '%s\n' "$wanted" >"$dir/ohmrix-configure.args"
}

# ohmrix_build DIR [CMAKE ARGS...]: configures by that rule, then builds everything incrementally.
ohmrix_build() {
    ohmrix_configure "$@" || return
    cmake --build "$1" -j"$(nproc)"
}

# ohmrix_program DIR TARGET: the path of TARGET's program in the build folder DIR, as the
# build itself wrote it down (programs/TARGET), so that no script guesses where it lands.
ohmrix_program() {
    local file="$1/programs/$2"
    if [[ ! -f "$file" ]]; then
        echo "$1 has built no program $2" >&2
        return 1
    fi
    head -n 1 "$file"
}

# ohmrix_logged LOG WHAT COMMAND...: runs COMMAND with all it says going to LOG; when it fails,
# shows the end of LOG and says that WHAT failed and where the whole log is. COMMAND runs as
# the condition of an "if", so with set -e off: a function must return its own failures.
ohmrix_logged() {
    local log="$1" what="$2"
    shift 2
    if ! "$@" >"$log" 2>&1; then
        tail -n 40 "$log" >&2
        echo "$what failed; the whole log is $log" >&2
        return 1
    fi
}

# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by scripts/run and scripts/test: installs what is missing, configures
# and builds incrementally. Sourced, not run.
set -euo pipefail

OHMRIX_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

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

# qt6-translations-l10n: Qt's own texts in German (context menus, message box buttons).
OHMRIX_BUILD_PACKAGES=(g++ cmake make qt6-base-dev qt6-base-dev-tools qt6-svg-dev
                       qt6-translations-l10n libgl-dev libgtest-dev libgmock-dev libboost-dev
                       fonts-dejavu-core fonts-liberation)

# ohmrix_configure DIR [CMAKE ARGS...]: configures DIR once; later calls leave it as it is
# (a configuration that failed before it wrote its build files is tried again).
ohmrix_configure() {
    local dir="$1"; shift
    if [[ ! -f "$dir/CMakeCache.txt" || ! ( -f "$dir/Makefile" || -f "$dir/build.ninja" ) ]]; then
        cmake -S "$OHMRIX_ROOT" -B "$dir" "$@"
    fi
}

# ohmrix_build DIR [CMAKE ARGS...]: configures once, then builds everything incrementally.
ohmrix_build() {
    ohmrix_configure "$@"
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

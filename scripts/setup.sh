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
                       qt6-translations-l10n libgl-dev libgtest-dev libgmock-dev
                       fonts-dejavu-core fonts-liberation)

# ohmrix_build DIR [CMAKE ARGS...]: configures once, then builds incrementally.
ohmrix_build() {
    local dir="$1"; shift
    if [[ ! -f "$dir/CMakeCache.txt" ]]; then
        cmake -S "$OHMRIX_ROOT" -B "$dir" "$@"
    fi
    cmake --build "$dir" -j"$(nproc)"
}

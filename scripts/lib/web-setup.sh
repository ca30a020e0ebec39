# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by scripts/web, scripts/test-web and scripts/bench-web: builds the web site and installs
# the browser tools. Sourced after setup.sh, not run.

# ohmrix_web_build DIR: builds the site into DIR/site, incrementally: the programs that run
# while building in DIR/host, the page's WebAssembly in DIR/page, for size (MinSizeRel and
# link-time optimisation: the page is downloaded, the tests' build in DIR/wasm is not) and
# speed.
# What the builds say goes to DIR/build.log, and its end to the screen only when one fails.
ohmrix_web_build() {
    local dir="$1"
    ohmrix_need_packages "${OHMRIX_WEB_PACKAGES[@]}"
    mkdir -p "$dir"
    ohmrix_logged "$dir/build.log" "Building the web page" _ohmrix_web_build "$dir"
}

# Each step ends the build when it fails, by its own "|| return": called as the condition of an
# "if" (ohmrix_logged), a function runs with set -e switched off, and a failed configure or
# build would go on unnoticed where an older build is still there.
_ohmrix_web_build() {
    local dir="$1"
    ohmrix_configure "$dir/host" -DOHMRIX_BUILD_TESTS=OFF || return
    cmake --build "$dir/host" -j"$(nproc)" --target ohmrix_generate_bitmaps ohmrix_render_icons ||
        return
    # Debian's emscripten runs its JavaScript tools with Debian's node modules (acorn).
    export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
    # WebAssembly's own exceptions: every current browser has them, and a click costs less
    # than half the time it takes with emscripten's exceptions in JavaScript.
    ohmrix_configure --emscripten "$dir/page" -DCMAKE_BUILD_TYPE=MinSizeRel \
        -DCMAKE_CXX_FLAGS="-flto -fwasm-exceptions" \
        -DCMAKE_EXE_LINKER_FLAGS="-flto -fwasm-exceptions" \
        -DOHMRIX_BUILD_GUI=OFF -DOHMRIX_BUILD_TESTS=OFF -DOHMRIX_BUILD_WEB=ON \
        -DOHMRIX_HOST_BUILD="$dir/host" -DOHMRIX_SITE_DIR="$dir/site" || return
    cmake --build "$dir/page" -j"$(nproc)" --target ohmrix_site
}

# ohmrix_npm_ci DIR: installs the node modules that DIR/package-lock.json pins (npm ci; no
# browser is downloaded), again only when the lock file changed since the last install.
ohmrix_npm_ci() {
    local dir="$1"
    if ! command -v npm >/dev/null; then ohmrix_need_packages npm; fi
    if ! cmp -s "$dir/package-lock.json" "$dir/node_modules/.package-lock.json.installed"; then
        (cd "$dir" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error) ||
            return
        cp "$dir/package-lock.json" "$dir/node_modules/.package-lock.json.installed"
    fi
}

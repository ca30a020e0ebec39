# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by scripts/windows and scripts/test: the MinGW-w64 toolchain, a static Qt for Windows
# built once per machine from Debian's own qt6-base source, and Wine to run what is built.
# Sourced after setup.sh, not run.

OHMRIX_MINGW_TOOLCHAIN="$OHMRIX_ROOT/cmake/mingw-w64-x86_64.cmake"

# ohmrix_need_deb_src: apt-get source needs a deb-src entry; add one for the suites that the
# machine's own deb entries name, once.
ohmrix_need_deb_src() {
    local list=/etc/apt/sources.list.d/ohmrix-deb-src.sources
    if grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/; then
        return
    fi
    local sudo=""
    if [[ $(id -u) -ne 0 ]]; then sudo="sudo"; fi
    {
        if [[ -f /etc/apt/sources.list.d/debian.sources ]]; then
            sed -e 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources
        fi
        if [[ -f /etc/apt/sources.list ]]; then
            # One-line entries become a stanza each.
            sed -nE 's/^deb (\[[^]]*\] )?([^ ]+) ([^ ]+) (.+)$/Types: deb-src\nURIs: \2\nSuites: \3\nComponents: \4\n/p' \
                /etc/apt/sources.list
        fi
    } | $sudo tee "$list" >/dev/null
    $sudo apt-get update -qq
}

# The static Qt for 64-bit Windows: its configuration, beyond the source version and the
# toolchain.
OHMRIX_QT_OPTIONS=(
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    # Core, Gui, Widgets and, for the window tests, Test; nothing else. Direct2D stays: in
    # Qt 6.4 the DirectWrite font database is built only with it, and the platform
    # plugin links that database. Its own platform plugin, which compiles the Windows
    # platform code a second time, is left out (Direct2D 1.1), and so are the documents
    # and widgets that the program never shows, which only cost build time (not the input
    # dialog: the Windows style includes its header whether it is built or not).
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF
    -DINPUT_opengl=no -DFEATURE_vulkan=OFF -DFEATURE_printsupport=OFF -DFEATURE_xml=OFF
    -DFEATURE_concurrent=OFF -DFEATURE_testlib=ON -DFEATURE_direct2d1_1=OFF
    -DFEATURE_pdf=OFF -DFEATURE_textodfwriter=OFF -DFEATURE_textmarkdownreader=OFF
    -DFEATURE_textmarkdownwriter=OFF -DFEATURE_calendarwidget=OFF -DFEATURE_datetimeedit=OFF
    -DFEATURE_dial=OFF -DFEATURE_lcdnumber=OFF -DFEATURE_mdiarea=OFF -DFEATURE_splashscreen=OFF
    -DFEATURE_colordialog=OFF -DFEATURE_filedialog=OFF -DFEATURE_fontdialog=OFF
    -DFEATURE_wizard=OFF -DFEATURE_errormessage=OFF
    -DFEATURE_progressdialog=OFF -DFEATURE_keysequenceedit=OFF -DFEATURE_undoview=OFF
    -DFEATURE_zstd=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_glib=OFF
    -DFEATURE_icu=OFF -DFEATURE_fontconfig=OFF -DFEATURE_pkg_config=OFF
    # Debian's source leaves out Wacom's wintab.h.
    -DFEATURE_tabletevent=OFF
    # Qt's bundled libraries, never the build machine's.
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF
    -DFEATURE_system_doubleconversion=OFF -DFEATURE_freetype=ON -DFEATURE_harfbuzz=ON
    # The same libraries from any machine. Relocatable: QtCore finds its prefix beside the
    # program instead of recording the folder it was installed into (the builder's home).
    # Qt minifies its MIME database with xmlstarlet (or any "xml" program) where it finds
    # one; never, so that the build machine's programs do not matter.
    -DFEATURE_relocatable=ON -Dxmlstarlet=
)

# ohmrix_windows_qt_prefix: where this machine's cache keeps the static Qt of the current source
# version, options and toolchain (built or not).
ohmrix_windows_qt_prefix() {
    local version key
    version="$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)"
    # What the build is, beyond the options: time stamps are the source's (below).
    local recipe="SOURCE_DATE_EPOCH from the source's debian/changelog"
    key="$( { echo "$version"; printf '%s\n' "${OHMRIX_QT_OPTIONS[@]}"; cat "$OHMRIX_MINGW_TOOLCHAIN";
              x86_64-w64-mingw32-g++-posix --version | head -1; echo "$recipe"; } |
            sha256sum | cut -c1-12)"
    echo "$OHMRIX_CACHE/qt-${version%%+*}-win64-static-$key"
}

# ohmrix_windows_qt_built: whether this machine's cache holds that static Qt.
ohmrix_windows_qt_built() {
    [[ -f "$(ohmrix_windows_qt_prefix)/.complete" ]]
}

# ohmrix_windows_qt: prints the prefix of a static Qt for 64-bit Windows, building it first
# when this machine has none for the current source version, options and toolchain. Qt's own
# tools (moc, rcc, uic) come from Debian's qt6-base-dev-tools of the same version.
ohmrix_windows_qt() {
    local version prefix key
    version="$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)"
    prefix="$(ohmrix_windows_qt_prefix)"
    key="${prefix##*-}"
    if [[ -f "$prefix/.complete" ]]; then
        echo "$prefix"
        return
    fi
    mkdir -p "$OHMRIX_CACHE"
    (
        flock 9
        if [[ -f "$prefix/.complete" ]]; then exit 0; fi
        ohmrix_need_deb_src
        local work="$OHMRIX_CACHE/qt-work-$key"
        rm -rf "$work" "$prefix"
        mkdir -p "$work" "$prefix"
        echo "Building Qt $version for Windows once for this machine into $prefix" >&2
        (cd "$work" && apt-get source -qq "qt6-base=$version" >/dev/null)
        local src
        src="$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*')"
        # The prefix keeps its own copy of the toolchain, which Qt's toolchain file loads.
        cp "$OHMRIX_MINGW_TOOLCHAIN" "$prefix/mingw-w64-x86_64.cmake"
        # Every time stamp the build writes is the source's, as in Debian's own package build:
        # CMake then leaves the time out of the gzip header of QtCore's MIME database, which
        # would otherwise carry the minute Qt was configured.
        local SOURCE_DATE_EPOCH
        SOURCE_DATE_EPOCH="$(dpkg-parsechangelog -l "$src/debian/changelog" -STimestamp)"
        export SOURCE_DATE_EPOCH
        local flags="-ffunction-sections -fdata-sections -ffile-prefix-map=$src=qtbase"
        flags+=" -ffile-prefix-map=$work/build=qtbase-build"
        cmake -G Ninja -S "$src" -B "$work/build" "${OHMRIX_QT_OPTIONS[@]}" \
            -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw-w64-x86_64.cmake" \
            -DCMAKE_INSTALL_PREFIX="$prefix" \
            -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" >&2
        cmake --build "$work/build" --parallel "$(nproc)" >&2
        cmake --install "$work/build" >/dev/null
        ohmrix_collect_qt_notices "$src" "$prefix"
        rm -rf "$work"
        touch "$prefix/.complete"
    ) 9>"$OHMRIX_CACHE/qt.lock" || return 1
    echo "$prefix"
}

# ohmrix_collect_qt_notices SOURCE PREFIX: keeps the attribution and licence files of the Qt
# source in PREFIX/notices, for the third-party notices of the downloads.
ohmrix_collect_qt_notices() {
    python3 "$OHMRIX_ROOT/packaging/windows/third_party_notices.py" collect "$1" "$2/notices.new"
    rm -rf "$2/notices"
    mv "$2/notices.new" "$2/notices"
}

# ohmrix_windows_qt_notices PREFIX: makes sure that a static Qt built before its notices were
# kept has them, from the same source version.
ohmrix_windows_qt_notices() {
    local prefix="$1"
    if [[ -d "$prefix/notices/LICENSES" ]]; then
        return
    fi
    (
        flock 9
        if [[ -d "$prefix/notices/LICENSES" ]]; then exit 0; fi
        ohmrix_need_deb_src
        local version work
        version="$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)"
        work="$(mktemp -d)"
        trap 'rm -rf "$work"' EXIT
        echo "Keeping the licence files of Qt $version in $prefix/notices" >&2
        (cd "$work" && apt-get source -qq "qt6-base=$version" >/dev/null)
        ohmrix_collect_qt_notices "$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*')" \
            "$prefix"
    ) 9>"$prefix.notices.lock"
}

# ohmrix_windows_build DIR [CMAKE ARGS...]: configures DIR as a cross build for Windows, with the
# programs that run while building (bitmap generator, icon renderer) and the window tests'
# helpers built for this machine in DIR/host. Tests run under Wine (tests/windows/wine_run.sh).
ohmrix_windows_build() {
    local dir="$1"; shift
    local qt
    qt="$(ohmrix_windows_qt)"
    ohmrix_windows_qt_notices "$qt"
    ohmrix_configure "$dir/host" >/dev/null
    # The Wine tests also use the window tests' helpers of this machine.
    cmake --build "$dir/host" -j"$(nproc)" --target ohmrix_generate_bitmaps ohmrix_render_icons \
        ohmrix_geometry_probe ohmrix_close_window
    ohmrix_configure "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
        -DOHMRIX_HOST_BUILD="$dir/host" \
        -DCMAKE_CROSSCOMPILING_EMULATOR="$OHMRIX_ROOT/tests/windows/wine_run.sh" "$@"
}

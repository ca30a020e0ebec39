# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian packages each purpose needs, one list each; every command installs the lists of
# what it does (ohmrix_need_packages, setup.sh). Sourced by setup.sh, not run.

# Building and starting the program. qt6-translations-l10n: Qt's own texts in German (context
# menus, message box buttons); libboost-dev: the exact arithmetic of the LED calculator.
OHMRIX_BUILD_PACKAGES=(g++ cmake make qt6-base-dev qt6-base-dev-tools qt6-svg-dev
                       qt6-translations-l10n libgl-dev libgtest-dev libgmock-dev libboost-dev
                       fonts-dejavu-core fonts-liberation)

# The first suite's own tests beyond the build: the X server tests, the Debian package's build
# (build-essential for dpkg-checkbuilddeps) and its autopkgtest in a testbed of its own
# (autopkgtest-virt-unshare from a tarball that mmdebstrap makes, on subordinate ids that
# uidmap maps), and the release's build information, which lists the packages a release
# installs and so needs them here already.
OHMRIX_TEST_PACKAGES=(xvfb xauth xdotool x11-utils imagemagick desktop-file-utils appstream
                      appstream-compose build-essential dpkg-dev debhelper lintian autopkgtest
                      mmdebstrap uidmap clang libclang-rt-14-dev llvm g++-mingw-w64-x86-64-posix
                      nsis zip xz-utils git)

# The same suite built with AddressSanitizer and UndefinedBehaviorSanitizer.
OHMRIX_SANITIZER_PACKAGES=(xvfb xauth xdotool x11-utils imagemagick llvm desktop-file-utils
                           appstream dpkg-dev)

# The fuzz targets (libFuzzer).
OHMRIX_FUZZ_PACKAGES=(clang libclang-rt-14-dev llvm)

# The web page: Debian's emscripten builds the page functions, with fmt and fast_float for the
# digits of a double; python3 writes the page from the window's design; the bitmap generator
# and the icon renderer are built for this machine.
OHMRIX_WEB_PACKAGES=(emscripten libfmt-dev libfast-float-dev python3 "${OHMRIX_BUILD_PACKAGES[@]}")

# The pure libraries' suites under node and the page in three browser engines: Debian's
# chromium, firefox-esr, and WebKitGTK's MiniBrowser with its WebKitWebDriver (its GL drivers,
# only recommended, named here), in an Xvfb; locales has the definitions that the WebKit tests
# make their German and English locales from (localedef, into a folder of their own). GoogleTest
# comes as sources and is built with emscripten; the LED calculator's exact arithmetic needs
# Boost's headers there too.
OHMRIX_BROWSER_TEST_PACKAGES=(cmake make emscripten nodejs googletest libfmt-dev
                              libfast-float-dev libboost-dev chromium firefox-esr webkit2gtk-driver
                              libgl1-mesa-dri xvfb locales fonts-liberation python3)

# The Windows build: the MinGW-w64 toolchain, Debian's Qt for the tools that run while
# building (moc, rcc, uic) and its source for the static Qt, the installer and the zip.
OHMRIX_WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 cmake ninja-build
                         dpkg-dev xz-utils qt6-base-dev qt6-base-dev-tools qt6-svg-dev
                         qt6-translations-l10n googletest nsis icoutils zip python3
                         libxml2-utils libboost-dev)
# Wine and an X server to run what the Windows build made; python3-yaml reads the winget
# manifests in their tests.
OHMRIX_WINE_PACKAGES=(wine wine64 fonts-wine xvfb xauth xdotool x11-utils imagemagick
                      python3-yaml)

# The release made twice under varied conditions.
OHMRIX_RELEASE_CHECK_PACKAGES=(faketime locales disorderfs util-linux)

# The benchmarks.
OHMRIX_BENCH_PACKAGES=(libbenchmark-dev xvfb xauth)
OHMRIX_BENCH_WEB_PACKAGES=(chromium firefox-esr webkit2gtk-driver libgl1-mesa-dri xvfb locales
                           fonts-liberation python3)

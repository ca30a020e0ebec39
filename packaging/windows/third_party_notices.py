#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The notices of everything that ohmrix.exe carries besides its own code.

  third_party_notices.py collect QT_SOURCE DEST
      Keeps the attribution files of a Qt source (qt_attribution.json), the licence files they
      name and Qt's own LICENSES folder in DEST, so that the notices can be written long after
      the source is gone.
  third_party_notices.py write --map MAP --qt-prefix PREFIX --qt-version VERSION
                               --own-build DIR --out FILE
      Writes FILE, LIZENZEN-DRITTER.txt: for every library that the linker's map MAP shows
      linked into the program, its name, version, licence and copyright with the licence's
      whole text. Qt's libraries and the third-party code that Qt compiles into them come from
      PREFIX/notices (see collect); the MinGW-w64 runtime and GCC's runtime libraries from the
      Debian packages that hold them. A linked library that nothing here accounts for stops
      the build: a notice must not be missing silently.

The file is UTF-8 with a byte-order mark and CRLF line ends, so that every Notepad reads it.
"""
import argparse
import json
import os
import pathlib
import re
import shutil
import subprocess
import sys

# Attribution entries of qtbase and the library of the static Qt that holds their code. Every
# entry of the source is either here or in NOT_LINKED, so that a new Qt version with a new
# entry fails until someone has looked where it goes.
LINKED_IN = {
    "doubleconversion": "libQt6Core.a",
    "easing": "libQt6Core.a",
    "tinycbor": "libQt6Core.a",
    "md4": "libQt6Core.a",
    "md5": "libQt6Core.a",
    "sha1": "libQt6Core.a",
    "sha3_endian": "libQt6Core.a",
    "sha3_keccak": "libQt6Core.a",
    "rfc6234": "libQt6Core.a",
    "blake2": "libQt6Core.a",
    "siphash": "libQt6Core.a",
    "unicode-character-database": "libQt6Core.a",
    "unicode-cldr": "libQt6Core.a",
    "grayraster": "libQt6Gui.a",
    "smooth-scaling-algorithm": "libQt6Gui.a",
    "xserverhelper": "libQt6Gui.a",
    "aglfn": "libQt6Gui.a",
    "icc-sRGB-color-profile": "libQt6Gui.a",
    "md4c": "libQt6Gui.a",
    "pixman": "libQt6Gui.a",
    "webgradients": "libQt6Gui.a",
    "freetype": "libQt6BundledFreetype.a",
    "freetype-zlib": "libQt6BundledFreetype.a",
    "freetype-bdf": "libQt6BundledFreetype.a",
    "freetype-pcf": "libQt6BundledFreetype.a",
    "harfbuzz-ng": "libQt6BundledHarfbuzz.a",
    "libpng": "libQt6BundledLibpng.a",
    "pcre2": "libQt6BundledPcre2.a",
    "pcre2-sljit": "libQt6BundledPcre2.a",
    "zlib": "libQt6BundledZLIB.a",
}
# Entries whose code the Windows program does not contain: other platforms, modules the
# static Qt is built without, build scripts and tests.
NOT_LINKED = {
    "extra-cmake-modules", "kwin", "VulkanMemoryAllocator", "android-native-style",
    "android-gradle-wrapper", "forkfd", "libjpeg", "libpsl", "psl", "vera_font", "dejayvu",
    "xcb-xinput", "qeventdispatcher_cf", "libdbus-1-headers", "opengl-headers",
    "opengl-es2-headers", "vulkan-xml-spec", "cocoa-platform-plugin", "valgrind", "cycle",
    "linuxperf", "catch2",
}
# Qt's own licence for its libraries, of the three it offers the one this program can use.
QT_LICENCE_FILES = ["LGPL-3.0-only.txt", "GPL-3.0-only.txt"]
RULE = "\u2500" * 78  # a line no licence text has
# What the Debian packages of the cross toolchain put into a program, by name.
PACKAGE_NAMES = {
    "mingw-w64-x86-64-dev": "MinGW-w64-Laufzeit mit winpthreads",
    "gcc-mingw-w64-x86-64-posix": "GCC-Laufzeitbibliothek (libgcc)",
    "g++-mingw-w64-x86-64-posix": "GNU-C++-Standardbibliothek (libstdc++)",
}


def read_attributions(notices):
    """Every attribution entry under notices, with the folder its file names are relative to."""
    entries = []
    for path in sorted(notices.rglob("qt_attribution.json")):
        # Qt's files break lines inside strings and repeat keys; the last of a key counts.
        data = json.loads(path.read_text(encoding="utf-8"), strict=False)
        for entry in data if isinstance(data, list) else [data]:
            entries.append((entry, path.parent))
    return entries


def licence_files(entry):
    files = entry.get("LicenseFiles") or ([entry["LicenseFile"]] if entry.get("LicenseFile") else [])
    return files


def collect(source, dest):
    source = pathlib.Path(source)
    dest = pathlib.Path(dest)
    if dest.exists():
        shutil.rmtree(dest)
    shutil.copytree(source / "LICENSES", dest / "LICENSES")
    for entry, folder in read_attributions(source):
        relative = folder.relative_to(source)
        (dest / relative).mkdir(parents=True, exist_ok=True)
        shutil.copyfile(folder / "qt_attribution.json", dest / relative / "qt_attribution.json")
        for name in licence_files(entry):
            target = os.path.normpath(dest / relative / name)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            shutil.copyfile(folder / name, target)


def linked_files(map_file):
    """The archives that gave the program members, and the objects it loaded, as the map says."""
    archives, objects = set(), set()
    text = pathlib.Path(map_file).read_text(encoding="utf-8", errors="replace")
    for match in re.finditer(r"^(\S+\.a)\(", text, re.MULTILINE):
        archives.add(os.path.realpath(match.group(1)))
    for match in re.finditer(r"^LOAD (\S+\.o(?:bj)?)$", text, re.MULTILINE):
        objects.add(os.path.realpath(match.group(1)))
    return archives, objects


def debian_package(path):
    owner = subprocess.run(["dpkg-query", "-S", path], capture_output=True, text=True)
    if owner.returncode != 0:
        return None
    package = owner.stdout.split(":")[0].strip()
    version = subprocess.run(["dpkg-query", "-W", "-f=${Version}", package],
                             capture_output=True, text=True, check=True).stdout
    return package, version


def section(title, contains, licence, copyright_line, text):
    lines = [RULE, title, f"Enthalten in: {contains}", f"Lizenz: {licence}"]
    if copyright_line:
        lines.append(f"Copyright: {' '.join(copyright_line.split())}")
    lines += ["", text.rstrip(), ""]
    return "\n".join(lines)


def write(args):
    prefix = pathlib.Path(os.path.realpath(args.qt_prefix))
    notices = prefix / "notices"
    own = os.path.realpath(args.own_build)
    archives, objects = linked_files(args.map)

    qt_archives, packages, unknown = set(), {}, []
    for path in sorted(archives | objects):
        name = os.path.basename(path)
        if path.startswith(own + os.sep):
            continue
        if path.startswith(str(prefix) + os.sep):
            qt_archives.add(name)
            continue
        owner = debian_package(path)
        if owner is None:
            unknown.append(path)
            continue
        packages.setdefault(owner, set()).add(name)
    if unknown:
        sys.exit("third_party_notices: no notice for what the program links: " + ", ".join(unknown))

    sections = []
    bundled = {}
    for entry, folder in read_attributions(notices):
        key = entry.get("Id")
        if key in NOT_LINKED:
            continue
        if key not in LINKED_IN:
            sys.exit(f"third_party_notices: Qt's attribution {key} ({folder}) is neither "
                     "known as linked nor as left out; decide where it belongs")
        archive = LINKED_IN[key]
        if archive not in qt_archives:
            continue
        bundled.setdefault(archive, []).append((entry, folder))

    qt_licence = "\n\n".join((notices / "LICENSES" / f).read_text(encoding="utf-8")
                             for f in QT_LICENCE_FILES)
    qt_own = sorted(a for a in qt_archives if not a.startswith("libQt6Bundled"))
    if qt_own:
        sections.append(section(
            f"Qt {args.qt_version} (Qt Base: Qt Core, Qt Gui, Qt Widgets und Plugins)",
            ", ".join(qt_own),
            "LGPL-3.0-only (Qt steht wahlweise auch unter GPL-2.0-only oder GPL-3.0-only)",
            "Copyright (C) The Qt Company Ltd. and other contributors.",
            "Den Quelltext dieser Qt-Version enthält das Debian-Quellpaket qt6-base "
            f"{args.qt_version}, aus dem sie gebaut ist; den Quelltext von Ohmrix die Quelle "
            "dieser Ausgabe. Damit lässt sich das Programm mit einer veränderten Qt neu binden."
            "\n\n" + qt_licence))
    for archive in sorted(bundled, key=lambda a: (a.startswith("libQt6Bundled"), a)):
        for entry, folder in bundled[archive]:
            version = " ".join(str(entry.get("Version", "")).split())
            title = entry.get("Name", entry["Id"]) + (f" {version}" if version else "")
            files = licence_files(entry)
            text = "\n\n".join((folder / f).read_text(encoding="utf-8", errors="replace")
                               for f in files)
            if not text.strip():
                text = "Gemeinfrei (public domain): " + entry.get("Description", "").strip()
            sections.append(section(title, f"{archive} (Teil von Qt {args.qt_version})",
                                    entry.get("LicenseId") or entry.get("License", "gemeinfrei"),
                                    entry.get("Copyright", ""), text))
    for (package, version), names in sorted(packages.items()):
        copyright_file = pathlib.Path("/usr/share/doc") / package / "copyright"
        sections.append(section(
            f"{PACKAGE_NAMES.get(package, package)} (Debian-Paket {package} {version})",
            ", ".join(sorted(names)),
            "siehe den folgenden Text (aus /usr/share/doc/" + package + "/copyright)", "",
            copyright_file.read_text(encoding="utf-8", errors="replace")))

    head = ("Lizenzen und Hinweise Dritter\n"
            "=============================\n\n"
            "ohmrix.exe enthält neben dem eigenen Code von Ohmrix (GPL-3.0-or-later, Datei "
            "LICENSE.txt) die folgenden Bibliotheken, fest in das Programm gebunden. Ihre "
            "Lizenzen verlangen, dass diese Hinweise jede Kopie des Programms begleiten.\n\n"
            "Bibliotheken:\n" + "".join(
                f"- {s.splitlines()[1]}\n" for s in sections) + "\n")
    body = head + "\n".join(sections)
    data = "\ufeff" + body.replace("\r\n", "\n").replace("\n", "\r\n")
    pathlib.Path(args.out).write_bytes(data.encode("utf-8"))


def main():
    parser = argparse.ArgumentParser()
    commands = parser.add_subparsers(dest="command", required=True)
    c = commands.add_parser("collect")
    c.add_argument("source")
    c.add_argument("dest")
    w = commands.add_parser("write")
    w.add_argument("--map", required=True)
    w.add_argument("--qt-prefix", required=True)
    w.add_argument("--qt-version", required=True)
    w.add_argument("--own-build", required=True)
    w.add_argument("--out", required=True)
    args = parser.parse_args()
    if args.command == "collect":
        collect(args.source, args.dest)
    else:
        write(args)


if __name__ == "__main__":
    main()

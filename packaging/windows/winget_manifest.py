#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the winget manifests of a release: the multi-file form of manifest version 1.10.0 (the
version, the default locale and the installer manifest), named as winget-pkgs names them.

    winget_manifest.py --identifier ID --version V --author A --name N --web-address URL
        --download-address URL --description TEXT --copyright TEXT --date YYYY-MM-DD
        --setup SETUP.EXE --zip ZIP --out DIR

The identifier is the author and the program's name (the build leaves out what an identifier
cannot hold). The installer manifest holds both
downloads: the NSIS installer (for one user and for all) and the zip with the program in it.
What winget compares with an installed program (the uninstall key's name, DisplayName,
Publisher, DisplayVersion) is what packaging/windows/ohmrix.nsi writes. Same inputs, same
bytes: nothing of the machine or the clock goes in."""

import argparse
import hashlib
import json
import os
import re
import sys

MANIFEST_VERSION = "1.10.0"
LOCALE = "de-DE"
LICENSE = "GPL-3.0-or-later"
LICENSE_URL = "https://www.gnu.org/licenses/gpl-3.0.html"
# The uninstall key that the installer writes (ohmrix.nsi's UNINSTALL_KEY ends in it).
UNINSTALL_KEY_NAME = "Ohmrix"
# The installer's exit codes besides 0, from ohmrix.nsi.
RETURN_CODES = [(1, "cancelledByUser"), (32, "packageInUse"), (1150, "systemNotSupported")]

# Two to eight parts of up to 32 characters, each without a dot, blank, control character or
# one of \/:*?"<>|; 128 characters at most.
IDENTIFIER = re.compile(r'[^.\s\\/:*?"<>|\x01-\x1f]{1,32}(\.[^.\s\\/:*?"<>|\x01-\x1f]{1,32}){1,7}')
PLAIN = re.compile(r"[A-Za-z0-9][A-Za-z0-9 ._/+()-]*")
YAML_WORDS = {"y", "yes", "n", "no", "true", "false", "on", "off", "null", "~"}


def scalar(value):
    """A YAML scalar that every YAML reader takes as this string or number."""
    if isinstance(value, bool):
        return "true" if value else "false"
    if isinstance(value, int):
        return str(value)
    text = str(value)
    # A plain scalar only where it cannot be read as a number, a date or a word of YAML 1.1.
    if (PLAIN.fullmatch(text) and not text.endswith(" ") and text.lower() not in YAML_WORDS
            and not re.fullmatch(r"[-+0-9.:_ eE]+", text)):
        return text
    return json.dumps(text, ensure_ascii=False)


def emit(value, indent=0):
    """YAML lines of a mapping or list of mappings, lists and scalars, in the order given."""
    pad = " " * indent
    lines = []
    if isinstance(value, dict):
        for key, item in value.items():
            if isinstance(item, (dict, list)):
                lines.append(f"{pad}{key}:")
                lines.extend(emit(item, indent + 2))
            else:
                lines.append(f"{pad}{key}: {scalar(item)}")
    else:
        for item in value:
            if isinstance(item, (dict, list)):
                inner = emit(item, indent + 2)
                lines.append(f"{pad}- {inner[0].lstrip()}")
                lines.extend(inner[1:])
            else:
                lines.append(f"{pad}- {scalar(item)}")
    return lines


def write(path, kind, manifest):
    text = "\n".join([
        "# The winget manifest of this release, written by Ohmrix's build.",
        f"# yaml-language-server: $schema=https://aka.ms/winget-manifest.{kind}.{MANIFEST_VERSION}.schema.json",
        "",
        *emit(manifest),
        "",
    ])
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write(text)


def sha256(path):
    with open(path, "rb") as data:
        return hashlib.sha256(data.read()).hexdigest().upper()


def main():
    parser = argparse.ArgumentParser()
    for option in ("identifier", "version", "author", "name", "web-address", "download-address",
                   "description", "copyright", "date", "setup", "zip", "out"):
        parser.add_argument(f"--{option}", required=True)
    args = parser.parse_args()

    identifier = args.identifier
    if not IDENTIFIER.fullmatch(identifier) or len(identifier) > 128:
        sys.exit(f"winget_manifest.py: '{identifier}' is no package identifier")
    head = {"PackageIdentifier": identifier, "PackageVersion": args.version}
    footer = lambda kind: {"ManifestType": kind, "ManifestVersion": MANIFEST_VERSION}  # noqa: E731

    version = {**head, "DefaultLocale": LOCALE, **footer("version")}
    locale = {
        **head,
        "PackageLocale": LOCALE,
        "Publisher": args.author,
        "PublisherUrl": args.web_address,
        "Author": args.author,
        "PackageName": args.name,
        "PackageUrl": args.web_address,
        "License": LICENSE,
        "LicenseUrl": LICENSE_URL,
        "Copyright": args.copyright,
        "ShortDescription": args.description,
        "Moniker": args.name.lower(),
        **footer("defaultLocale"),
    }

    def url(path):
        return args.download_address + os.path.basename(path)

    arp = {
        "DisplayName": UNINSTALL_KEY_NAME,
        "Publisher": args.author,
        "DisplayVersion": args.version,
        "ProductCode": UNINSTALL_KEY_NAME,
    }
    # The installer installs over an earlier installation, into its folder (its uninstall
    # entry's InstallLocation): winget's "install". It installs for all users when an
    # administrator runs it (it asks to run with the highest rights the user has), otherwise
    # for the user alone.
    nsis = {
        "InstallerType": "nullsoft",
        "InstallerUrl": url(args.setup),
        "InstallerSha256": sha256(args.setup),
        "InstallModes": ["interactive", "silent"],
        "InstallerSwitches": {"Silent": "/S", "SilentWithProgress": "/S"},
        "ExpectedReturnCodes": [{"InstallerReturnCode": code, "ReturnResponse": response}
                                for code, response in RETURN_CODES],
        "UpgradeBehavior": "install",
        "ProductCode": UNINSTALL_KEY_NAME,
        "AppsAndFeaturesEntries": [arp],
    }
    installers = [
        {"Architecture": "x64", "Scope": "user", **nsis},
        {"Architecture": "x64", "Scope": "machine", **nsis, "ElevationRequirement": "elevatesSelf"},
        {
            "Architecture": "x64",
            "InstallerType": "zip",
            "NestedInstallerType": "portable",
            "NestedInstallerFiles": [{"RelativeFilePath": "ohmrix.exe",
                                      "PortableCommandAlias": "ohmrix"}],
            "InstallerUrl": url(args.zip),
            "InstallerSha256": sha256(args.zip),
        },
    ]
    installer = {
        **head,
        "MinimumOSVersion": "10.0.0.0",
        "ReleaseDate": args.date,
        "Installers": installers,
        **footer("installer"),
    }

    os.makedirs(args.out, exist_ok=True)
    files = [(f"{identifier}.yaml", "version", version),
             (f"{identifier}.locale.{LOCALE}.yaml", "defaultLocale", locale),
             (f"{identifier}.installer.yaml", "installer", installer)]
    for name, kind, manifest in files:
        write(os.path.join(args.out, name), kind, manifest)
        print(os.path.join(args.out, name))


if __name__ == "__main__":
    main()

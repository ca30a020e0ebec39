#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""winget_manifest_test.py DIR SETUP.EXE ZIP VERSION: the winget manifests the build wrote into
DIR keep every rule of winget's schema 1.10.0 (winget_schema.py), are named as winget-pkgs
names them, agree with each other, and describe the two downloads as they are: their
checksums, their file names at the end of the download address, the program in the zip, the
installer's silent switch and exit codes. The rules themselves are shown to catch faults: each
of a table of broken manifests must be refused."""

import copy
import hashlib
import os
import sys
import zipfile

import yaml

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from winget_schema import check  # noqa: E402

folder, setup, archive, version = sys.argv[1:5]
failures = []


def fail(message):
    print(f"FAIL: {message}")
    failures.append(message)


def sha256(path):
    with open(path, "rb") as data:
        return hashlib.sha256(data.read()).hexdigest()


names = sorted(name for name in os.listdir(folder) if name.endswith(".yaml"))
manifests = {}
for name in names:
    with open(os.path.join(folder, name), encoding="utf-8") as text:
        manifest = yaml.safe_load(text)
    kind = manifest.get("ManifestType") if isinstance(manifest, dict) else None
    if kind in manifests:
        fail(f"{name}: a second {kind} manifest")
    manifests[kind] = (name, manifest)
if sorted(manifests) != ["defaultLocale", "installer", "version"]:
    fail(f"{folder} holds {names}, not one version, defaultLocale and installer manifest each")
    sys.exit(1)

for kind, (name, manifest) in manifests.items():
    breaches = check(kind, manifest)
    for breach in breaches:
        fail(f"{name}: {breach}")
    print(f"{name}: {'keeps' if not breaches else 'breaks'} the schema's rules")

version_manifest = manifests["version"][1]
locale_manifest = manifests["defaultLocale"][1]
installer_manifest = manifests["installer"][1]
identifier = version_manifest["PackageIdentifier"]
locale = version_manifest["DefaultLocale"]
expected_names = {"version": f"{identifier}.yaml",
                  "defaultLocale": f"{identifier}.locale.{locale}.yaml",
                  "installer": f"{identifier}.installer.yaml"}
for kind, (name, manifest) in manifests.items():
    if name != expected_names[kind]:
        fail(f"the {kind} manifest is {name}, winget-pkgs names it {expected_names[kind]}")
    if (manifest.get("PackageIdentifier"), manifest.get("PackageVersion")) != (identifier, version):
        fail(f"{name} is of {manifest.get('PackageIdentifier')} {manifest.get('PackageVersion')},"
             f" not {identifier} {version}")
    if manifest.get("ManifestVersion") != "1.10.0":
        fail(f"{name}: ManifestVersion {manifest.get('ManifestVersion')}, not 1.10.0")

# The German description of the desktop entry, under the German locale, with the licence.
if locale != "de-DE" or locale_manifest.get("PackageLocale") != "de-DE":
    fail(f"the default locale is {locale} / {locale_manifest.get('PackageLocale')}, not de-DE")
if locale_manifest.get("License") != "GPL-3.0-or-later":
    fail(f"License is {locale_manifest.get('License')}")
if "Vorwiderstand" not in str(locale_manifest.get("ShortDescription")):
    fail(f"ShortDescription is not the German one: {locale_manifest.get('ShortDescription')}")
if identifier.split(".")[0] != locale_manifest.get("Publisher").replace(" ", "").replace(".", ""):
    fail(f"the identifier {identifier} does not begin with the publisher")

# The downloads as they are.
installers = installer_manifest.get("Installers", [])
nsis = [i for i in installers if i.get("InstallerType") == "nullsoft"]
zips = [i for i in installers if i.get("InstallerType") == "zip"]
if sorted(i.get("Scope") for i in nsis) != ["machine", "user"] or len(zips) != 1:
    fail("the installers are not the NSIS installer for a user and for all users and the zip")
with zipfile.ZipFile(archive) as opened:
    members = opened.namelist()
for entry, path in [*((i, setup) for i in nsis), *((i, archive) for i in zips)]:
    what = f"the {entry.get('InstallerType')} installer ({entry.get('Scope', 'portable')})"
    if str(entry.get("InstallerSha256", "")).lower() != sha256(path):
        fail(f"{what}: InstallerSha256 is not the checksum of {os.path.basename(path)}")
    if not str(entry.get("InstallerUrl", "")).endswith("/" + os.path.basename(path)):
        fail(f"{what}: InstallerUrl {entry.get('InstallerUrl')} is not of {os.path.basename(path)}")
    if entry.get("Architecture") != "x64":
        fail(f"{what}: Architecture {entry.get('Architecture')}")
for entry in nsis:
    if entry.get("InstallerSwitches", {}).get("Silent") != "/S":
        fail("the NSIS installer's silent switch is not /S")
    codes = {c["InstallerReturnCode"]: c["ReturnResponse"] for c in entry.get("ExpectedReturnCodes", [])}
    if codes != {1: "cancelledByUser", 32: "packageInUse", 1150: "systemNotSupported"}:
        fail(f"the installer's exit codes are given as {codes}")
    if entry.get("UpgradeBehavior") != "install":
        fail(f"UpgradeBehavior {entry.get('UpgradeBehavior')}: the installer installs over the last")
for entry in zips:
    nested = entry.get("NestedInstallerFiles") or [{}]
    if entry.get("NestedInstallerType") != "portable" or len(nested) != 1:
        fail("the zip is not described as holding one portable program")
    elif nested[0].get("RelativeFilePath") not in members:
        fail(f"the zip holds no {nested[0].get('RelativeFilePath')}: {members}")
    elif not nested[0].get("PortableCommandAlias"):
        fail("the portable program has no command alias")

# Each broken manifest must be refused by the rules.
def broken(kind, change):
    manifest = copy.deepcopy(manifests[kind][1])
    change(manifest)
    return manifest


def set_in(path, value):
    def change(manifest):
        *parents, last = path
        node = manifest
        for part in parents:
            node = node[part]
        if value is KeyError:
            del node[last]
        else:
            node[last] = value
    return change


cases = [
    ("version", "no PackageIdentifier", set_in(["PackageIdentifier"], KeyError)),
    ("version", "an identifier of one part", set_in(["PackageIdentifier"], "Ohmrix")),
    ("version", "a blank in the identifier", set_in(["PackageIdentifier"], "Ohmrix Team.Ohmrix")),
    ("version", "a part of 33 characters", set_in(["PackageIdentifier"], "A" * 33 + ".Ohmrix")),
    ("version", "a slash in the version", set_in(["PackageVersion"], "0.1/0")),
    ("version", "a manifest version of two numbers", set_in(["ManifestVersion"], "1.10")),
    ("version", "the wrong manifest type", set_in(["ManifestType"], "installer")),
    ("version", "a locale that is none", set_in(["DefaultLocale"], "de_DE")),
    ("version", "an unknown field", set_in(["Moniker"], "ohmrix")),
    ("defaultLocale", "no ShortDescription", set_in(["ShortDescription"], KeyError)),
    ("defaultLocale", "a description of 257 characters", set_in(["ShortDescription"], "x" * 257)),
    ("defaultLocale", "a licence of 2 characters", set_in(["License"], "GP")),
    ("defaultLocale", "an address without its scheme", set_in(["PackageUrl"], "www.example.org")),
    ("defaultLocale", "a number where text belongs", set_in(["Publisher"], 42)),
    ("defaultLocale", "a tag twice", set_in(["Tags"], ["led", "led"])),
    ("installer", "no installers", set_in(["Installers"], [])),
    ("installer", "a checksum of 63 digits", set_in(["Installers", 0, "InstallerSha256"], "A" * 63)),
    ("installer", "no checksum", set_in(["Installers", 2, "InstallerSha256"], KeyError)),
    ("installer", "an unknown installer type", set_in(["Installers", 0, "InstallerType"], "nsis")),
    ("installer", "no installer type", set_in(["Installers", 2, "InstallerType"], KeyError)),
    ("installer", "a scope of its own", set_in(["Installers", 0, "Scope"], "everyone")),
    ("installer", "an unknown architecture", set_in(["Installers", 0, "Architecture"], "amd64")),
    ("installer", "exit code 0 as an expected one",
     set_in(["Installers", 0, "ExpectedReturnCodes", 0, "InstallerReturnCode"], 0)),
    ("installer", "a return code as text",
     set_in(["Installers", 0, "ExpectedReturnCodes", 0, "InstallerReturnCode"], "32")),
    ("installer", "an unknown upgrade behaviour", set_in(["Installers", 0, "UpgradeBehavior"], "replace")),
    ("installer", "a command alias of 41 characters",
     set_in(["Installers", 2, "NestedInstallerFiles", 0, "PortableCommandAlias"], "o" * 41)),
    ("installer", "a nested file without its path",
     set_in(["Installers", 2, "NestedInstallerFiles", 0, "RelativeFilePath"], KeyError)),
    ("installer", "a nested type zip", set_in(["Installers", 2, "NestedInstallerType"], "zip")),
    ("installer", "a release date that is none", set_in(["ReleaseDate"], "2026-13-01")),
    ("installer", "a minimum Windows of five numbers", set_in(["MinimumOSVersion"], "10.0.0.0.0")),
    ("installer", "silent switch empty", set_in(["Installers", 0, "InstallerSwitches", "Silent"], "")),
    ("installer", "an install mode twice", set_in(["Installers", 0, "InstallModes"], ["silent", "silent"])),
]
for kind, what, change in cases:
    if not check(kind, broken(kind, change)):
        fail(f"the rules let a {kind} manifest with {what} pass")
print(f"{len(cases)} broken manifests, each refused" if not any("let a" in f for f in failures)
      else "some broken manifests passed")

if failures:
    sys.exit(1)
print(f"the winget manifests of {identifier} {version} keep the schema and match the downloads")

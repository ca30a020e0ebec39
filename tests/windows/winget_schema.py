# SPDX-License-Identifier: GPL-3.0-or-later
"""The rules of winget's manifest schema, version 1.10.0, written out for the three manifests of
the multi-file form (version, defaultLocale, installer): each field's type, pattern, length,
enumeration and bounds, and which fields are required. check(kind, manifest) returns the
breaches, one text each. Stricter than the schema in one respect: a field it does not name is
refused too, so that a misspelt field cannot pass unnoticed."""

import datetime
import re

# Field rules: "type" is one of string, integer, boolean, array, object; "null" allows null.
IDENTIFIER_PART = r'[^\.\s\\/:\*\?"<>\|\x01-\x1f]{1,32}'
IDENTIFIER = {"type": "string", "pattern": rf"^{IDENTIFIER_PART}(\.{IDENTIFIER_PART}){{1,7}}$",
              "maxLength": 128}
VERSION = {"type": "string", "pattern": r'^[^\\/:\*\?"<>\|\x01-\x1f]+$', "maxLength": 128}
LOCALE = {"type": "string", "maxLength": 20,
          "pattern": r"^([a-zA-Z]{2,3}|[iI]-[a-zA-Z]+|[xX]-[a-zA-Z]{1,8})(-[a-zA-Z]{1,8})*$"}
NUMBER_PART = r"(0|[1-9][0-9]{0,3}|[1-5][0-9]{4}|6[0-4][0-9]{3}|65[0-4][0-9]{2}|655[0-2][0-9]|6553[0-5])"
MANIFEST_VERSION = {"type": "string", "pattern": rf"^{NUMBER_PART}(\.{NUMBER_PART}){{2}}$"}
URL = {"type": "string", "null": True, "pattern": r"^([Hh][Tt][Tt][Pp][Ss]?)://.+$",
       "maxLength": 2048}
SHA256 = {"type": "string", "pattern": r"^[A-Fa-f0-9]{64}$"}


def text(minimum, maximum, null=True):
    return {"type": "string", "null": null, "minLength": minimum, "maxLength": maximum}


def strings(item, max_items, unique=True):
    return {"type": "array", "null": True, "items": item, "maxItems": max_items,
            "uniqueItems": unique}


def choice(*values, null=True):
    return {"type": "string", "null": null, "enum": list(values)}


TAG = text(1, 40)

VERSION_MANIFEST = {
    "type": "object",
    "properties": {
        "PackageIdentifier": IDENTIFIER,
        "PackageVersion": VERSION,
        "DefaultLocale": LOCALE,
        "ManifestType": {"type": "string", "const": "version"},
        "ManifestVersion": MANIFEST_VERSION,
    },
    "required": ["PackageIdentifier", "PackageVersion", "DefaultLocale", "ManifestType",
                 "ManifestVersion"],
}

DEFAULT_LOCALE_MANIFEST = {
    "type": "object",
    "properties": {
        "PackageIdentifier": IDENTIFIER,
        "PackageVersion": VERSION,
        "PackageLocale": LOCALE,
        "Publisher": text(2, 256, null=False),
        "PublisherUrl": URL,
        "PublisherSupportUrl": URL,
        "PrivacyUrl": URL,
        "Author": text(2, 256),
        "PackageName": text(2, 256, null=False),
        "PackageUrl": URL,
        "License": text(3, 512, null=False),
        "LicenseUrl": URL,
        "Copyright": text(3, 512),
        "CopyrightUrl": URL,
        "ShortDescription": text(3, 256, null=False),
        "Description": text(3, 10000),
        "Moniker": TAG,
        "Tags": strings(TAG, 16),
        "Agreements": {"type": "array", "null": True, "maxItems": 128, "items": {
            "type": "object", "properties": {
                "AgreementLabel": text(1, 100), "Agreement": text(1, 10000), "AgreementUrl": URL}}},
        "ReleaseNotes": text(1, 10000),
        "ReleaseNotesUrl": URL,
        "PurchaseUrl": URL,
        "InstallationNotes": text(1, 10000),
        "Documentations": {"type": "array", "null": True, "maxItems": 256, "items": {
            "type": "object", "properties": {"DocumentLabel": text(1, 100), "DocumentUrl": URL}}},
        "Icons": {"type": "array", "null": True, "maxItems": 1024, "items": {
            "type": "object",
            "properties": {
                "IconUrl": dict(URL, null=False),
                "IconFileType": choice("png", "jpeg", "ico", null=False),
                "IconResolution": choice("custom", "16x16", "20x20", "24x24", "30x30", "32x32",
                                         "36x36", "40x40", "48x48", "60x60", "64x64", "72x72",
                                         "80x80", "96x96", "256x256"),
                "IconTheme": choice("default", "light", "dark", "highContrast"),
                "IconSha256": dict(SHA256, null=True),
            },
            "required": ["IconUrl", "IconFileType"]}},
        "ManifestType": {"type": "string", "const": "defaultLocale"},
        "ManifestVersion": MANIFEST_VERSION,
    },
    "required": ["PackageIdentifier", "PackageVersion", "PackageLocale", "Publisher",
                 "PackageName", "License", "ShortDescription", "ManifestType", "ManifestVersion"],
}

INSTALLER_TYPES = ["msix", "msi", "appx", "exe", "zip", "inno", "nullsoft", "wix", "burn", "pwa",
                   "portable", "advancedInstaller"]
RETURN_CODE = {"type": "integer", "minimum": -2147483648, "maximum": 4294967295, "not": [0]}
PRODUCT_CODE = text(1, 255)
SWITCH = text(1, 512)
MARKETS = {"type": "array", "null": True, "uniqueItems": True, "maxItems": 256,
           "items": {"type": "string", "pattern": r"^[A-Z]{2}$"}}
# The fields that the root of an installer manifest and each of its installers may hold.
INSTALLER_FIELDS = {
    "InstallerLocale": dict(LOCALE, null=True),
    "Platform": {"type": "array", "null": True, "maxItems": 2, "uniqueItems": True,
                 "items": choice("Windows.Desktop", "Windows.Universal", null=False)},
    "MinimumOSVersion": {"type": "string", "null": True,
                         "pattern": rf"^{NUMBER_PART}(\.{NUMBER_PART}){{0,3}}$"},
    "InstallerType": choice(*INSTALLER_TYPES),
    "NestedInstallerType": choice(*[t for t in INSTALLER_TYPES if t not in ("zip", "pwa")]),
    "NestedInstallerFiles": {"type": "array", "null": True, "maxItems": 1024, "items": {
        "type": "object",
        "properties": {"RelativeFilePath": text(1, 512, null=False),
                       "PortableCommandAlias": text(1, 40)},
        "required": ["RelativeFilePath"]}},
    "Scope": choice("user", "machine"),
    "InstallModes": {"type": "array", "null": True, "maxItems": 3, "uniqueItems": True,
                     "items": choice("interactive", "silent", "silentWithProgress", null=False)},
    "InstallerSwitches": {"type": "object", "properties": {
        "Silent": SWITCH, "SilentWithProgress": SWITCH, "Interactive": SWITCH,
        "InstallLocation": SWITCH, "Log": SWITCH, "Upgrade": SWITCH, "Custom": text(1, 2048),
        "Repair": SWITCH}},
    "InstallerSuccessCodes": {"type": "array", "null": True, "maxItems": 16, "uniqueItems": True,
                              "items": RETURN_CODE},
    "ExpectedReturnCodes": {"type": "array", "null": True, "maxItems": 128, "items": {
        "type": "object",
        "properties": {
            "InstallerReturnCode": RETURN_CODE,
            "ReturnResponse": choice(
                "packageInUse", "packageInUseByApplication", "installInProgress", "fileInUse",
                "missingDependency", "diskFull", "insufficientMemory", "invalidParameter",
                "noNetwork", "contactSupport", "rebootRequiredToFinish",
                "rebootRequiredForInstall", "rebootInitiated", "cancelledByUser",
                "alreadyInstalled", "downgrade", "blockedByPolicy", "systemNotSupported",
                "custom", null=False),
            "ReturnResponseUrl": URL},
        "required": ["InstallerReturnCode", "ReturnResponse"]}},
    "UpgradeBehavior": choice("install", "uninstallPrevious", "deny"),
    "Commands": strings(text(1, 40, null=False), 16),
    "Protocols": strings({"type": "string", "maxLength": 2048}, 64),
    "FileExtensions": strings({"type": "string", "maxLength": 64,
                               "pattern": r'^[^\\/:\*\?"<>\|\x01-\x1f]+$'}, 512),
    "Dependencies": {"type": "object", "null": True, "properties": {
        "WindowsFeatures": strings(text(1, 128, null=False), 16),
        "WindowsLibraries": strings(text(1, 128, null=False), 16),
        "PackageDependencies": strings({"type": "object", "properties": {
            "PackageIdentifier": IDENTIFIER, "MinimumVersion": VERSION},
            "required": ["PackageIdentifier"]}, 16),
        "ExternalDependencies": strings(text(1, 128, null=False), 16)}},
    "PackageFamilyName": {"type": "string", "null": True, "maxLength": 255,
                          "pattern": r"^[A-Za-z0-9][-\.A-Za-z0-9]+_[A-Za-z0-9]{13}$"},
    "ProductCode": PRODUCT_CODE,
    "Capabilities": strings(text(1, 40, null=False), 1000),
    "RestrictedCapabilities": strings(text(1, 40, null=False), 1000),
    "Markets": {"type": "object", "null": True, "one_of_required": ["AllowedMarkets",
                                                                    "ExcludedMarkets"],
                "properties": {"AllowedMarkets": MARKETS, "ExcludedMarkets": MARKETS}},
    "InstallerAbortsTerminal": {"type": "boolean", "null": True},
    "ReleaseDate": {"type": "string", "null": True, "format": "date"},
    "InstallLocationRequired": {"type": "boolean", "null": True},
    "RequireExplicitUpgrade": {"type": "boolean", "null": True},
    "DisplayInstallWarnings": {"type": "boolean", "null": True},
    "UnsupportedOSArchitectures": {"type": "array", "null": True, "uniqueItems": True,
                                   "items": choice("x86", "x64", "arm", "arm64", null=False)},
    "UnsupportedArguments": {"type": "array", "null": True, "uniqueItems": True,
                             "items": choice("log", "location", null=False)},
    "AppsAndFeaturesEntries": {"type": "array", "null": True, "uniqueItems": True,
                               "maxItems": 128, "items": {"type": "object", "properties": {
                                   "DisplayName": text(1, 256), "Publisher": text(1, 256),
                                   "DisplayVersion": text(1, 128), "ProductCode": PRODUCT_CODE,
                                   "UpgradeCode": PRODUCT_CODE,
                                   "InstallerType": choice(*INSTALLER_TYPES)}}},
    "ElevationRequirement": choice("elevationRequired", "elevationProhibited", "elevatesSelf"),
    "InstallationMetadata": {"type": "object", "properties": {
        "DefaultInstallLocation": text(1, 2048),
        "Files": {"type": "array", "null": True, "uniqueItems": True, "maxItems": 2048, "items": {
            "type": "object",
            "properties": {"RelativeFilePath": text(1, 2048, null=False),
                           "FileSha256": dict(SHA256, null=True),
                           "FileType": choice("launch", "uninstall", "other"),
                           "InvocationParameter": text(1, 2048), "DisplayName": text(1, 256)},
            "required": ["RelativeFilePath"]}}}},
    "DownloadCommandProhibited": {"type": "boolean", "null": True},
    "RepairBehavior": choice("modify", "uninstaller", "installer"),
    "ArchiveBinariesDependOnPath": {"type": "boolean", "null": True},
}
INSTALLER = {
    "type": "object",
    "properties": {
        **INSTALLER_FIELDS,
        "Architecture": choice("x86", "x64", "arm", "arm64", "neutral", null=False),
        "InstallerUrl": dict(URL, null=False),
        "InstallerSha256": SHA256,
        "SignatureSha256": dict(SHA256, null=True),
    },
    "required": ["Architecture", "InstallerUrl", "InstallerSha256"],
}
INSTALLER_MANIFEST = {
    "type": "object",
    "properties": {
        "PackageIdentifier": IDENTIFIER,
        "PackageVersion": VERSION,
        "Channel": text(1, 16),
        **INSTALLER_FIELDS,
        "Installers": {"type": "array", "items": INSTALLER, "minItems": 1, "maxItems": 1024},
        "ManifestType": {"type": "string", "const": "installer"},
        "ManifestVersion": MANIFEST_VERSION,
    },
    "required": ["PackageIdentifier", "PackageVersion", "Installers", "ManifestType",
                 "ManifestVersion"],
}

SCHEMAS = {"version": VERSION_MANIFEST, "defaultLocale": DEFAULT_LOCALE_MANIFEST,
           "installer": INSTALLER_MANIFEST}
TYPES = {"string": str, "array": list, "object": dict, "boolean": bool}


def _check(value, rule, where, breaches):
    if value is None:
        if not rule.get("null"):
            breaches.append(f"{where}: null where a {rule['type']} belongs")
        return
    kind = rule["type"]
    if kind == "integer":
        right = isinstance(value, int) and not isinstance(value, bool)
    else:
        right = isinstance(value, TYPES[kind])
    if not right:
        breaches.append(f"{where}: {value!r} is not a {kind}")
        return
    if kind == "string":
        if "const" in rule and value != rule["const"]:
            breaches.append(f"{where}: '{value}' is not '{rule['const']}'")
        if "enum" in rule and value not in rule["enum"]:
            breaches.append(f"{where}: '{value}' is none of {', '.join(rule['enum'])}")
        if "pattern" in rule and not re.search(rule["pattern"], value):
            breaches.append(f"{where}: '{value}' does not match {rule['pattern']}")
        if len(value) < rule.get("minLength", 0):
            breaches.append(f"{where}: shorter than {rule['minLength']} characters")
        if len(value) > rule.get("maxLength", len(value)):
            breaches.append(f"{where}: longer than {rule['maxLength']} characters")
        if rule.get("format") == "date":
            try:
                datetime.date.fromisoformat(value)
            except ValueError:
                breaches.append(f"{where}: '{value}' is not a date YYYY-MM-DD")
    elif kind == "integer":
        if not rule["minimum"] <= value <= rule["maximum"] or value in rule.get("not", []):
            breaches.append(f"{where}: {value} is not an allowed return code")
    elif kind == "array":
        if len(value) < rule.get("minItems", 0):
            breaches.append(f"{where}: fewer than {rule['minItems']} items")
        if len(value) > rule.get("maxItems", len(value)):
            breaches.append(f"{where}: more than {rule['maxItems']} items")
        if rule.get("uniqueItems") and len({repr(item) for item in value}) != len(value):
            breaches.append(f"{where}: an item occurs twice")
        for index, item in enumerate(value):
            _check(item, rule["items"], f"{where}[{index}]", breaches)
    elif kind == "object":
        fields = rule.get("properties", {})
        for name in rule.get("required", []):
            if name not in value:
                breaches.append(f"{where}: the required field {name} is missing")
        if "one_of_required" in rule and sum(n in value for n in rule["one_of_required"]) != 1:
            breaches.append(f"{where}: needs exactly one of {', '.join(rule['one_of_required'])}")
        for name, item in value.items():
            if name not in fields:
                breaches.append(f"{where}: {name} is no field of this manifest's schema")
            else:
                _check(item, fields[name], f"{where}.{name}" if where else name, breaches)


def check(kind, manifest):
    """The breaches of manifest against the schema of its kind, empty when it keeps them all."""
    breaches = []
    _check(manifest, SCHEMAS[kind], "", breaches)
    # The schema's type of installer is required at the root or in every installer.
    if kind == "installer" and isinstance(manifest, dict):
        for index, installer in enumerate(manifest.get("Installers") or []):
            if isinstance(installer, dict) and not (installer.get("InstallerType")
                                                    or manifest.get("InstallerType")):
                breaches.append(f"Installers[{index}]: no InstallerType, here or at the root")
    return breaches

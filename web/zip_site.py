# SPDX-License-Identifier: GPL-3.0-or-later
"""Packs the web site into a zip that is the same byte for byte whenever it is made from the
same files: members in sorted order under one folder, each with the time of SOURCE_DATE_EPOCH
(or 1980-01-01 without it), permissions 644 and 755 for folders, no owner, deflated at level 9.

Usage: zip_site.py SITE_FOLDER OUT_ZIP FOLDER_NAME"""

import os
import pathlib
import sys
import time
import zipfile


def main(argv):
    if len(argv) != 4:
        raise SystemExit(__doc__)
    site, out, folder = pathlib.Path(argv[1]), pathlib.Path(argv[2]), argv[3]
    epoch = int(os.environ.get("SOURCE_DATE_EPOCH", "315532800"))
    # Zip keeps local times of two-second steps from 1980 on; UTC stands for local here.
    stamp = time.gmtime(max(epoch, 315532800))[:6]
    entries = sorted(p for p in site.rglob("*") if not p.name.startswith("."))
    with zipfile.ZipFile(out, "w") as archive:
        for path in [site] + entries:
            name = folder + "/" + path.relative_to(site).as_posix()
            name = name.rstrip("/.") + "/" if path.is_dir() else name
            info = zipfile.ZipInfo(name, date_time=stamp)
            info.create_system = 3  # Unix, so that the permissions count
            if path.is_dir():
                info.external_attr = (0o40755 << 16) | 0x10
                archive.writestr(info, b"")
            else:
                info.external_attr = 0o100644 << 16
                info.compress_type = zipfile.ZIP_DEFLATED
                archive.writestr(info, path.read_bytes(), compresslevel=9)


if __name__ == "__main__":
    main(sys.argv)

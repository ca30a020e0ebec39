# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the service worker of the site: the template with the files it keeps at once (every
file of the site folder but itself, the segments, the manifest's icons and the script for
pages opened from a folder), the segments by scale, each file with the SHA-256 of its contents, which the worker
checks before it keeps a file, and a version: the first 16 hex digits of a SHA-256 over the
names and contents of every file. Usage: make_service_worker.py TEMPLATE SITE_FOLDER"""

import hashlib
import json
import pathlib
import re
import sys

SEGMENT = re.compile(r"^img/\d+(@(\d)x)?\.png$")
FOLDER_ONLY = {"ohmrix.wasm.js"}
# The page is kept once, under its folder's address; the worker answers index.html with it.
KEPT_AS_FOLDER = {"index.html"}


def main(argv):
    if len(argv) != 3:
        raise SystemExit(__doc__)
    template, site = pathlib.Path(argv[1]), pathlib.Path(argv[2])
    files = sorted(p.relative_to(site).as_posix() for p in site.rglob("*")
                   if p.is_file() and p.name != "sw.js" and not p.name.startswith("."))
    # The manifest's icons are fetched by a browser that installs the page, not by the page:
    # kept, they would only make every first visit larger.
    manifest = json.loads((site / "manifest.webmanifest").read_text(encoding="utf-8"))
    install_only = {icon["src"] for icon in manifest["icons"]}
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b"\0" + (site / name).read_bytes())
    def sha256(name):
        return hashlib.sha256((site / name).read_bytes()).hexdigest()

    segments = {"1": {}, "2": {}, "3": {}}
    kept = {"./": sha256("index.html")}  # the page is asked for by its folder's address
    for name in files:
        match = SEGMENT.match(name)
        if match:
            segments[match.group(2) or "1"][name] = sha256(name)
        elif name not in FOLDER_ONLY and name not in KEPT_AS_FOLDER and name not in install_only:
            kept[name] = sha256(name)
    text = template.read_text(encoding="utf-8")
    text = text.replace("@VERSION@", digest.hexdigest()[:16])
    text = text.replace("@FILES@", json.dumps(kept, indent=2))
    text = text.replace("@SEGMENTS@", json.dumps(segments, indent=2))
    (site / "sw.js").write_text(text, encoding="utf-8", newline="\n")


if __name__ == "__main__":
    main(sys.argv)

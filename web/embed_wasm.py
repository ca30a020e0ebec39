# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the WebAssembly of the page functions as a script, for a page opened from a folder:
browsers let such a page load scripts beside it, but not fetch a .wasm file.

Usage: embed_wasm.py OHMRIX_WASM OUT_JS"""

import base64
import sys


def main(argv):
    if len(argv) != 3:
        raise SystemExit(__doc__)
    with open(argv[1], "rb") as f:
        encoded = base64.b64encode(f.read()).decode("ascii")
    with open(argv[2], "w", encoding="ascii", newline="\n") as f:
        f.write("// SPDX-License-Identifier: GPL-3.0-or-later\n")
        f.write("// Written by embed_wasm.py: ohmrix.wasm for a page opened from a folder.\n")
        f.write(f'self.OhmrixWasm = "{encoded}";\n')


if __name__ == "__main__":
    main(sys.argv)

# SPDX-License-Identifier: GPL-3.0-or-later
"""Turns the resistor picture bitmaps into the PNG files of the web page.

Usage: bmp_to_png.py BITMAP_FOLDER PNG_FOLDER

Every ID.bmp, ID@2x.bmp, ID@3x.bmp of the bitmap generator becomes ID.png, ID@2x.png,
ID@3x.png with the same palette and pixels. Palette entry 0 is the key colour, which only the
background uses: the window shows it transparent, and so does the PNG (its tRNS chunk). The
files come out the same byte for byte from the same bitmaps.
"""

import pathlib
import struct
import sys
import zlib


def read_bmp(path):
    data = path.read_bytes()
    if data[:2] != b"BM":
        raise SystemExit(f"{path}: not a BMP file")
    offset = struct.unpack_from("<I", data, 10)[0]
    header_size, width, height, _, bits, compression = struct.unpack_from("<IiiHHI", data, 14)
    if bits != 8 or compression != 0 or height <= 0:
        raise SystemExit(f"{path}: not an uncompressed bottom-up 8-bit BMP")
    colours = struct.unpack_from("<I", data, 46)[0] or 256
    table = 14 + header_size
    palette = [data[table + 4 * i: table + 4 * i + 3][::-1] for i in range(colours)]
    stride = (width + 3) // 4 * 4
    rows = [data[offset + stride * (height - 1 - y): offset + stride * (height - 1 - y) + width]
            for y in range(height)]
    return width, height, palette, rows


def chunk(kind, payload):
    body = kind + payload
    return struct.pack(">I", len(payload)) + body + struct.pack(">I", zlib.crc32(body))


def smallest_stream(rows):
    """The image data compressed with the row filter that packs it smallest: none, or the
    difference to the row above, which suits the body's rows of one colour each."""
    plain = b"".join(b"\x00" + bytes(row) for row in rows)
    above = b"".join(b"\x02" + bytes((value - (rows[y - 1][x] if y else 0)) & 0xFF
                                      for x, value in enumerate(row))
                     for y, row in enumerate(rows))
    return min((zlib.compress(raw, 9) for raw in (plain, above)), key=len)


def write_png(path, width, height, palette, rows):
    used = max(max(row) for row in rows) + 1
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 3, 0, 0, 0))
    png += chunk(b"PLTE", b"".join(palette[:used]))
    png += chunk(b"tRNS", b"\x00")  # entry 0 transparent, every other opaque
    png += chunk(b"IDAT", smallest_stream(rows))
    png += chunk(b"IEND", b"")
    path.write_bytes(png)


def main(argv):
    if len(argv) != 3:
        raise SystemExit(__doc__)
    source, target = pathlib.Path(argv[1]), pathlib.Path(argv[2])
    target.mkdir(parents=True, exist_ok=True)
    bitmaps = sorted(source.glob("*.bmp"))
    if not bitmaps:
        raise SystemExit(f"{source}: no bitmaps")
    for bitmap in bitmaps:
        write_png(target / (bitmap.stem + ".png"), *read_bmp(bitmap))


if __name__ == "__main__":
    main(sys.argv)

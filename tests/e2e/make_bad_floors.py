#!/usr/bin/env python3
"""Writes floor images of every kind the demo may meet into a folder.

Broken files: empty.bmp, truncated.bmp, not_bmp.bmp. Unusual but valid ones,
all painted sky blue (R 40, G 160, B 220) so a wrong byte order shows:
bits8.bmp (palette), bits32.bmp, top_down.bmp (negative height),
odd_width.bmp (63 pixels wide).
Usage: make_bad_floors.py SOURCE_24BIT_BMP OUTPUT_DIR
"""
import struct
import sys

BLUE = (40, 160, 220)  # red, green, blue


def bmp(width, height, bits, rows, palette=b""):
    """A BITMAPINFOHEADER file; rows are given in file order."""
    data = b"".join(rows)
    offset = 14 + 40 + len(palette)
    header = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, len(data), 2835, 2835,
                       len(palette) // 4, 0)
    return header + info + palette + data


def pad(row):
    return row + b"\0" * (-len(row) % 4)


def main():
    source, out = sys.argv[1], sys.argv[2]
    original = open(source, "rb").read()
    r, g, b = BLUE
    files = {
        "empty.bmp": b"",
        "truncated.bmp": original[:1000],
        "not_bmp.bmp": b"this is not a picture\n",
        "bits8.bmp": bmp(64, 64, 8, [pad(bytes(64))] * 64, palette=bytes([b, g, r, 0]) * 256),
        "bits32.bmp": bmp(64, 64, 32, [bytes([b, g, r, 255]) * 64] * 64),
        "top_down.bmp": bmp(64, -64, 24, [pad(bytes([b, g, r]) * 64)] * 64),
        "odd_width.bmp": bmp(63, 64, 24, [pad(bytes([b, g, r]) * 63)] * 64),
    }
    for name, content in files.items():
        with open(f"{out}/{name}", "wb") as f:
            f.write(content)


main()

#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes insect.ico: the window icon, a red bug seen from above.

One 32 x 32 image, 16 colours (4 bits per pixel) with a BMP palette, and an
AND mask of all zeros, so every pixel is opaque (the background is white).
The picture is the pixel map below; each letter is a palette entry.

Usage: insect_ico.py OUTPUT.ico
"""
import struct
import sys

# The classic 16-colour palette, as (letter, (red, green, blue)).
PALETTE = [
    ("K", (0x00, 0x00, 0x00)),  # black: outline, legs, feelers
    ("M", (0x80, 0x00, 0x00)),  # dark red: the body
    ("g", (0x00, 0x80, 0x00)),
    ("o", (0x80, 0x80, 0x00)),
    ("n", (0x00, 0x00, 0x80)),
    ("p", (0x80, 0x00, 0x80)),
    ("t", (0x00, 0x80, 0x80)),
    ("S", (0xC0, 0xC0, 0xC0)),  # silver
    ("G", (0x80, 0x80, 0x80)),  # grey: bands across the body
    ("R", (0xFF, 0x00, 0x00)),  # red: sheen
    ("l", (0x00, 0xFF, 0x00)),
    ("Y", (0xFF, 0xFF, 0x00)),  # yellow: eyes
    ("b", (0x00, 0x00, 0xFF)),
    ("f", (0xFF, 0x00, 0xFF)),
    ("a", (0x00, 0xFF, 0xFF)),
    (".", (0xFF, 0xFF, 0xFF)),  # white: background
]

PIXELS = """
................................
................................
..KK........................KK..
....KK....................KK....
......K..................K......
.......K................K.......
........K...KKKKKKKK...K........
.........KKKMMMMMMMMKKK.........
....K.....KMYYMMMMYYMK.....K....
....K.....KMYYMMMMYYMK.....K....
....K.....KMMMMMMMMMMK.....K....
.....K.....KMMMMMMMMK.....K.....
......K.....KKKMMKKK.....K......
.......KK..KMMMMMMMMK..KK.......
.........KKMMMMMMMMMMKK.........
..........KMMMMMMMMMMK..........
....KKKKKKKMMMMMMMMMMKKKKKKK....
...K......KMMMMMMMMMMK......K...
..K........KKKKMMKKKK........K..
..K.......KMMMMMMMMMMK.......K..
.K.......KMRMMMMMMMMRMK.......K.
........KGGGGGGGGGGGGGGK........
....KKKKKMRMMMMMMMMMMRMKKKKK....
...K....KMMMMMMMMMMMMMMK....K...
...K....KGGGGGGGGGGGGGGK....K...
..K.....KMMMMMMMMMMMMMMK.....K..
..K......KMMMMMMMMMMMMK......K..
..K......KGGGGGGGGGGGGK......K..
.K........KMMMMMMMMMMK........K.
...........KKKKKKKKKK...........
................................
................................
""".split()

SIZE = 32


def ico_bytes(pixels, palette):
    index = {letter: i for i, (letter, _) in enumerate(palette)}
    if len(palette) != 16 or len(index) != 16:
        raise ValueError("the palette needs 16 distinct letters")
    if len(pixels) != SIZE or any(len(row) != SIZE for row in pixels):
        raise ValueError("the pixel map must be %d x %d" % (SIZE, SIZE))

    xor_rows = []
    for row in reversed(pixels):  # BMP rows run bottom-up
        nibbles = [index[c] for c in row]  # KeyError names an unknown letter
        xor_rows.append(bytes((hi << 4) | lo for hi, lo in zip(nibbles[0::2], nibbles[1::2])))
    xor = b"".join(xor_rows)  # 16 bytes a row: already a multiple of 4
    and_mask = bytes(4 * SIZE)  # 32 bits a row, all opaque

    colours = b"".join(struct.pack("<BBBB", b, g, r, 0) for _, (r, g, b) in palette)
    header = struct.pack(
        "<IiiHHIIiiII",
        40,  # size of BITMAPINFOHEADER
        SIZE,
        2 * SIZE,  # height counts the XOR image and the AND mask
        1,  # planes
        4,  # bits per pixel
        0,  # BI_RGB, no compression
        len(xor) + len(and_mask),
        0,
        0,
        0,  # colours used: 0 means all 2^4
        0,
    )
    image = header + colours + xor + and_mask

    icondir = struct.pack("<HHH", 0, 1, 1)  # reserved, type 1 = icon, one image
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 16, 0, 1, 4, len(image), 6 + 16)
    return icondir + entry + image


def main(argv):
    if len(argv) != 2:
        sys.exit("usage: insect_ico.py OUTPUT.ico")
    data = ico_bytes(PIXELS, PALETTE)
    with open(argv[1], "wb") as out:
        out.write(data)


if __name__ == "__main__":
    main(sys.argv)

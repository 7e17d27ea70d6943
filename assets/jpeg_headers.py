#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Gives a baseline JPEG the headers flea.jpg ships with.

Drops every APPn and COM segment of INPUT, then writes OUTPUT with, right
after SOI:
  APP0  JFIF 1.01, 300 x 300 dots per inch, no thumbnail;
  APP1  Exif: a big-endian TIFF structure whose IFD0 holds Orientation 1,
        XResolution and YResolution 300/1, ResolutionUnit 2 (inch),
        Software "Kormelauf assets", YCbCrPositioning 1 and a pointer to an
        Exif IFD with ExifVersion 0230, ComponentsConfiguration, Flashpix
        version 0100, ColorSpace 1 (sRGB) and the pixel size.
The coded image itself is copied byte for byte.

Usage: jpeg_headers.py INPUT.jpg OUTPUT.jpg
"""
import struct
import sys

DPI = 300
SOFTWARE = b"Kormelauf assets\x00"

SHORT, LONG, RATIONAL, ASCII, UNDEFINED = 3, 4, 5, 2, 7
TYPE_SIZE = {SHORT: 2, LONG: 4, RATIONAL: 8, ASCII: 1, UNDEFINED: 1}


def segments(data):
    """Yields (marker, whole segment bytes) up to and including SOS, then
    (None, rest of the file)."""
    if data[:2] != b"\xff\xd8":
        raise ValueError("not a JPEG: no SOI marker")
    pos = 2
    while True:
        if data[pos] != 0xFF:
            raise ValueError("bad marker at byte %d" % pos)
        marker = data[pos + 1]
        if marker == 0xFF:  # fill byte
            pos += 1
            continue
        (length,) = struct.unpack(">H", data[pos + 2 : pos + 4])
        yield marker, data[pos : pos + 2 + length]
        pos += 2 + length
        if marker == 0xDA:  # SOS: entropy-coded data and EOI follow
            yield None, data[pos:]
            return


def frame_info(segment):
    """(height, width, components) from a SOF0 segment."""
    _length, _precision, height, width, components = struct.unpack(">2xHBHHB", segment[:10])
    return height, width, components


def jfif_app0():
    body = b"JFIF\x00" + struct.pack(">BBBHHBB", 1, 1, 1, DPI, DPI, 0, 0)
    return b"\xff\xe0" + struct.pack(">H", 2 + len(body)) + body


def ifd(entries, start, next_ifd=0):
    """A TIFF IFD placed at offset start, with its out-of-line values right
    after it. entries: (tag, type, count, raw big-endian value bytes),
    sorted by tag. Values of more than 4 bytes go out of line, and their
    offsets (from the start of the TIFF header) are filled in here."""
    tags = [tag for tag, _, _, _ in entries]
    if tags != sorted(set(tags)):
        raise ValueError("IFD tags must be unique and in ascending order")
    table_size = 2 + 12 * len(entries) + 4
    out_of_line = b""
    table = struct.pack(">H", len(entries))
    for tag, typ, count, value in entries:
        if len(value) != TYPE_SIZE[typ] * count:
            raise ValueError("tag 0x%04x: value has the wrong size" % tag)
        if len(value) <= 4:
            field = value.ljust(4, b"\x00")
        else:
            field = struct.pack(">I", start + table_size + len(out_of_line))
            out_of_line += value
            if len(out_of_line) % 2:
                out_of_line += b"\x00"  # values start on word boundaries
        table += struct.pack(">HHI", tag, typ, count) + field
    table += struct.pack(">I", next_ifd)
    return table + out_of_line


def exif_app1(width, height):
    rational = struct.pack(">II", DPI, 1)
    exif_ifd_entries = [
        (0x9000, UNDEFINED, 4, b"0230"),  # ExifVersion
        (0x9101, UNDEFINED, 4, b"\x01\x02\x03\x00"),  # ComponentsConfiguration: Y Cb Cr
        (0xA000, UNDEFINED, 4, b"0100"),  # FlashpixVersion
        (0xA001, SHORT, 1, struct.pack(">H", 1)),  # ColorSpace: sRGB
        (0xA002, LONG, 1, struct.pack(">I", width)),  # PixelXDimension
        (0xA003, LONG, 1, struct.pack(">I", height)),  # PixelYDimension
    ]

    def ifd0(exif_offset):
        return ifd(
            [
                (0x0112, SHORT, 1, struct.pack(">H", 1)),  # Orientation: top-left
                (0x011A, RATIONAL, 1, rational),  # XResolution
                (0x011B, RATIONAL, 1, rational),  # YResolution
                (0x0128, SHORT, 1, struct.pack(">H", 2)),  # ResolutionUnit: inch
                (0x0131, ASCII, len(SOFTWARE), SOFTWARE),  # Software
                (0x0213, SHORT, 1, struct.pack(">H", 1)),  # YCbCrPositioning: centred
                (0x8769, LONG, 1, struct.pack(">I", exif_offset)),  # Exif IFD
            ],
            8,
        )

    exif_offset = 8 + len(ifd0(0))  # the pointer's value does not change the size
    tiff = b"MM\x00\x2a" + struct.pack(">I", 8) + ifd0(exif_offset) + ifd(exif_ifd_entries, exif_offset)
    body = b"Exif\x00\x00" + tiff
    return b"\xff\xe1" + struct.pack(">H", 2 + len(body)) + body


def rewrite(data):
    kept = []
    size = None
    for marker, segment in segments(data):
        if marker is None or not (0xE0 <= marker <= 0xEF or marker == 0xFE):
            kept.append(segment)
        if marker in (0xC1, 0xC2, 0xC3, 0xC5, 0xC6, 0xC7, 0xC9, 0xCA, 0xCB, 0xCD, 0xCE, 0xCF):
            raise ValueError("not a baseline JPEG (SOF marker 0x%02x)" % marker)
        if marker == 0xC0:
            height, width, components = frame_info(segment)
            if components != 3:
                raise ValueError("expected 3 colour components, found %d" % components)
            size = (width, height)
    if size is None:
        raise ValueError("no SOF0 segment before the scan")
    return b"\xff\xd8" + jfif_app0() + exif_app1(*size) + b"".join(kept)


def main(argv):
    if len(argv) != 3:
        sys.exit("usage: jpeg_headers.py INPUT.jpg OUTPUT.jpg")
    with open(argv[1], "rb") as f:
        data = f.read()
    out = rewrite(data)
    with open(argv[2], "wb") as f:
        f.write(out)


if __name__ == "__main__":
    main(sys.argv)

#!/usr/bin/env python3
"""Writes the small pictures of the core's test level (run once; the PNGs
are committed). Standard library only."""
import struct
import zlib


def png(path, w, h, pixel):
    rows = b"".join(b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(w)) for y in range(h))
    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)
    head = struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", head) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


CLEAR = (0, 0, 0, 0)


def band(x0, y0, x1, y1, fill, edge=None):
    def pixel(x, y):
        if not (x0 <= x < x1 and y0 <= y < y1):
            return CLEAR
        if edge and (x - x0 < 3 or x1 - 1 - x < 3 or y - y0 < 3 or y1 - 1 - y < 3):
            return edge
        return fill
    return pixel


SAND, RIM, SOLID = (222, 190, 120, 255), (150, 110, 60, 255), (0, 0, 0, 255)
# Two path pieces on the level's 320 x 480 canvas, overlapping in y 240..260.
png("pieceA.png", 320, 480, band(130, 120, 190, 260, SAND, RIM))
png("pieceAUL.png", 320, 480, band(130, 120, 190, 260, SOLID))
png("pieceB.png", 320, 480, band(130, 240, 190, 330, SAND, RIM))
png("pieceBUL.png", 320, 480, band(130, 240, 190, 330, SOLID))


def disc(cx, cy, r, fill):
    return lambda x, y: fill if (x - cx) ** 2 + (y - cy) ** 2 <= r * r else CLEAR


# The flower: 18 frames of 63 x 66 in one row, a bud that opens; its outline.
def lily(x, y):
    frame, fx = divmod(x, 63)
    r = 8 + frame
    return (240, 120, 170, 255) if (fx - 31) ** 2 + (y - 33) ** 2 <= r * r else CLEAR


png("lily.png", 63 * 18, 66, lily)
png("lilyUL.png", 63, 66, disc(31, 33, 20, SOLID))

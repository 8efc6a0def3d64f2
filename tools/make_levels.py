#!/usr/bin/env python3
"""Turns the hand-drawn level grids into the level PNGs and the play-order catalogue.

Source format (assets/levels/src/levels.txt), one block per level, blocks separated by blank lines:

    level heart Level_Heart        <- image file stem and level object name
    . = f6efe2                     <- palette: one character, '=', an RGB hex colour
    r = e63946
    .rr.rr.                        <- the picture, top row first, one character per pixel
    rrrrrrr

Lines starting with '#' are comments. Every pixel is fully opaque; the background is a colour too.

Usage: tools/make_levels.py [--sheet PATH] [--scale N] [--columns N] [--first N] [--last N]
Writes assets/levels/<stem>.png and assets/levels/catalogue.json, and a contact sheet of every
level (not part of the assets) to PATH, /tmp/levels_sheet.png by default.
"""

import argparse
import json
import pathlib
import struct
import sys
import zlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
SOURCE = ROOT / "assets" / "levels" / "src" / "levels.txt"
OUTPUT = ROOT / "assets" / "levels"

MIN_SIDE = 6
MAX_SIDE = 16
MAX_COLOURS = 8


class LevelError(Exception):
    pass


class Level:
    def __init__(self, stem, name, line):
        self.stem = stem
        self.name = name
        self.line = line
        self.palette = {}
        self.rows = []

    @property
    def width(self):
        return len(self.rows[0]) if self.rows else 0

    @property
    def height(self):
        return len(self.rows)

    def where(self):
        return f"{SOURCE.name}:{self.line} ({self.stem})"

    def rgba_rows(self):
        return [[self.palette[ch] + (255,) for ch in row] for row in self.rows]


def parse_colour(text, level):
    text = text.strip().lstrip("#")
    if len(text) != 6:
        raise LevelError(f"{level.where()}: colour '{text}' is not six hex digits")
    try:
        return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))
    except ValueError:
        raise LevelError(f"{level.where()}: colour '{text}' is not hex") from None


def parse_levels(text):
    levels = []
    current = None
    for number, raw in enumerate(text.splitlines(), start=1):
        line = raw.rstrip()
        if line.startswith("#"):
            continue
        if not line:
            current = None
            continue
        if line.startswith("level "):
            parts = line.split()
            if len(parts) != 3:
                raise LevelError(f"{SOURCE.name}:{number}: expected 'level <stem> <Name>'")
            current = Level(parts[1], parts[2], number)
            levels.append(current)
            continue
        if current is None:
            raise LevelError(f"{SOURCE.name}:{number}: text outside a level block")
        if len(line) > 2 and line[1:].lstrip().startswith("="):
            current.palette[line[0]] = parse_colour(line[1:].lstrip()[1:], current)
        else:
            current.rows.append(line.strip())
    return levels


def check_level(level):
    if not level.rows:
        raise LevelError(f"{level.where()}: no picture")
    widths = {len(row) for row in level.rows}
    if len(widths) != 1:
        raise LevelError(f"{level.where()}: rows of different widths {sorted(widths)}")
    for side in (level.width, level.height):
        if not MIN_SIDE <= side <= MAX_SIDE:
            raise LevelError(f"{level.where()}: size {level.width} x {level.height} is outside "
                             f"{MIN_SIDE}..{MAX_SIDE}")
    used = {ch for row in level.rows for ch in row}
    missing = used - level.palette.keys()
    if missing:
        raise LevelError(f"{level.where()}: characters without a colour: {''.join(sorted(missing))}")
    colours = {level.palette[ch] for ch in used}
    if len(colours) != len(used):
        raise LevelError(f"{level.where()}: two characters share one colour")
    if len(colours) > MAX_COLOURS:
        raise LevelError(f"{level.where()}: {len(colours)} colours, at most {MAX_COLOURS}")


def check_catalogue(levels):
    seen_stems, seen_names = set(), set()
    for level in levels:
        check_level(level)
        if level.stem in seen_stems or level.name in seen_names:
            raise LevelError(f"{level.where()}: file stem or name used twice")
        seen_stems.add(level.stem)
        seen_names.add(level.name)


def png_chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def png_bytes(rgba_rows):
    """An 8-bit RGBA PNG; rows are given top first, as PNG stores them."""
    height, width = len(rgba_rows), len(rgba_rows[0])
    raw = bytearray()
    for row in rgba_rows:
        raw.append(0)  # filter type: none
        for pixel in row:
            raw.extend(pixel)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header) +
            png_chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + png_chunk(b"IEND", b""))


def contact_sheet(levels, scale, columns=8, board=(236, 230, 220), gap=(255, 255, 255)):
    """All levels side by side, each pixel drawn as a square bead with a thin gap around it."""
    cell = MAX_SIDE * scale + 2 * scale
    rows_of_cells = (len(levels) + columns - 1) // columns
    width, height = columns * cell, rows_of_cells * cell
    sheet = [[board for _ in range(width)] for _ in range(height)]
    for index, level in enumerate(levels):
        left = (index % columns) * cell + (cell - level.width * scale) // 2
        top = (index // columns) * cell + (cell - level.height * scale) // 2
        for y, row in enumerate(level.rgba_rows()):
            for x, pixel in enumerate(row):
                for dy in range(scale):
                    for dx in range(scale):
                        edge = dx == scale - 1 or dy == scale - 1
                        sheet[top + y * scale + dy][left + x * scale + dx] = gap if edge else pixel[:3]
    return [[pixel + (255,) for pixel in row] for row in sheet]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--sheet", default="/tmp/levels_sheet.png", help="contact sheet path")
    parser.add_argument("--scale", type=int, default=8, help="sheet pixels per level pixel")
    parser.add_argument("--columns", type=int, default=8, help="levels per sheet row")
    parser.add_argument("--first", type=int, default=1, help="first level (1-based) on the sheet")
    parser.add_argument("--last", type=int, default=0, help="last level on the sheet (0: the end)")
    args = parser.parse_args()

    try:
        levels = parse_levels(SOURCE.read_text(encoding="utf-8"))
        check_catalogue(levels)
    except LevelError as error:
        print(f"make_levels: {error}", file=sys.stderr)
        return 1

    for level in levels:
        (OUTPUT / f"{level.stem}.png").write_bytes(png_bytes(level.rgba_rows()))
    catalogue = {"levels": [{"name": level.name, "image": f"{level.stem}.png"} for level in levels]}
    (OUTPUT / "catalogue.json").write_text(json.dumps(catalogue, indent=2) + "\n", encoding="utf-8")

    listed = {f"{level.stem}.png" for level in levels}
    for stray in sorted(p.name for p in OUTPUT.glob("*.png") if p.name not in listed):
        print(f"make_levels: {stray} is not in the catalogue", file=sys.stderr)

    pathlib.Path(args.sheet).write_bytes(png_bytes(contact_sheet(levels[args.first - 1:args.last or None], args.scale, args.columns)))
    print(f"make_levels: {len(levels)} levels written, contact sheet {args.sheet}")
    return 0


if __name__ == "__main__":
    sys.exit(main())

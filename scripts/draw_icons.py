"""draw_icons.py SOURCE FOLDER [plain]: draws the icons of SOURCE into FOLDER, with a script icons.rc that lists them.

Each icon becomes a light and a dark bitmap of two frames, normal and disabled. All of them together, at 16 pixels,
become the strip of menu images. With "plain", each becomes one light bitmap of 16 pixels under its own name, and one
for each larger screen under its name and size (NAME_24 for 144 dots per inch). SOURCE describes its own format.
"""

import math
import re
import struct
import sys
from pathlib import Path

SIZE, MENU_SIZE, MENU_COLUMNS, MENU_ROWS = 24, 16, 8, 7
# 16 pixels at 96 dots per inch, and what 120, 144 and 192 make of them.
PLAIN_SIZES = (16, 20, 24, 32)
MARGIN = 3
KEY = (255, 0, 255)  # The transparent colour of the strip, whose image list ignores alpha.

# By the suffix of the resource name. "face" is what the pictures are expected to stand on.
PALETTES = {
    "": dict(ink="454B54", paper="FFFFFF", blue="1F6FC5", green="2A8C44", red="D0342C", amber="D99100", face="F0F0F0"),
    "_DARK": dict(ink="D5D9DE", paper="26282B", blue="62AEFF", green="62CC7C", red="FF7268", amber="F5BE45", face="303030"),
}

# A shape gives a point's distance from its edge, negative inside.


def distance_to_path(x, y, points):
    def to_segment(a, b):
        dx, dy = b[0] - a[0], b[1] - a[1]
        along = min(max(((x - a[0]) * dx + (y - a[1]) * dy) / (dx * dx + dy * dy), 0), 1)
        return math.hypot(x - a[0] - along * dx, y - a[1] - along * dy)

    return min(map(to_segment, points, points[1:]))


def line(width, *coordinates):
    points = list(zip(coordinates[::2], coordinates[1::2]))
    return lambda x, y: distance_to_path(x, y, points) - width / 2


def fill(*coordinates):
    points = list(zip(coordinates[::2], coordinates[1::2]))
    points.append(points[0])

    def distance(x, y):
        crossings = sum(
            (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay)
            for (ax, ay), (bx, by) in zip(points, points[1:])
        )
        return distance_to_path(x, y, points) * (-1 if crossings % 2 else 1)

    return distance


def box(left, top, right, bottom):
    return lambda x, y: max(left - x, x - right, top - y, y - bottom)


def disc(centre_x, centre_y, radius):
    return lambda x, y: math.hypot(x - centre_x, y - centre_y) - radius


def arc(width, centre_x, centre_y, radius, start, end):
    def distance(x, y):
        angle = math.degrees(math.atan2(y - centre_y, x - centre_x)) % 360
        return abs(math.hypot(x - centre_x, y - centre_y) - radius) - width / 2 if start <= angle <= end else math.inf

    return distance


SHAPES = {shape.__name__: shape for shape in (line, fill, box, disc, arc)}


def read_icons(source):
    """The icons by name, each a list of (colour name, shape)."""
    text = re.sub(r"#.*", "", source.read_text(encoding="utf-8"))
    drawings = {}
    for name, steps in re.findall(r"^(\w+):(.*(?:\n +.*)*)", text, re.MULTILINE):
        layers = drawings[name] = []
        for word, *arguments in map(str.split, steps.split(";")):
            if word in SHAPES:
                layers.append((arguments[0], SHAPES[word](*map(float, arguments[1:]))))
            else:
                layers += [(arguments[0] if colour == "main" else colour, shape) for colour, shape in drawings[word]]
    return {name: layers for name, layers in drawings.items() if name.isupper()}


def mix(below, above, share):
    return tuple(low + (high - low) * share for low, high in zip(below, above))


def draw(layers, palette, size, margin):
    """Rows of (red, green, blue, opacity from 0 to 1), with `margin` units of the drawing cut off at each side."""
    unit = (SIZE - 2 * margin) / size

    def pixel(column, row):
        x, y = margin + (column + 0.5) * unit, margin + (row + 0.5) * unit
        weighted = (0, 0, 0, 0)
        for colour, shape in layers:
            cover = 0.5 - shape(x, y) / unit
            if cover > 0:
                weighted = mix(weighted, (*palette[colour], 1), min(cover, 1))
        *channels, opacity = weighted
        return (*(channel / opacity for channel in channels), opacity) if opacity else weighted

    return [[pixel(column, row) for column in range(size)] for row in range(size)]


def with_disabled_frame(rows):
    def disabled(red, green, blue, opacity):
        return (*[(red + green + blue) / 3] * 3, opacity * 0.4)

    frames = (row + [disabled(*pixel) for pixel in row] for row in rows)
    return [[(*pixel[:3], pixel[3] * 255) for pixel in row] for row in frames]


def menu_strip(icons, palette):
    strip = [[KEY] * (MENU_COLUMNS * MENU_SIZE) for _ in range(MENU_ROWS * MENU_SIZE)]
    for index, layers in enumerate(icons, start=1):
        top, left = (MENU_SIZE * place for place in divmod(index, MENU_COLUMNS))
        for y, row in enumerate(draw(layers, palette, MENU_SIZE, MARGIN), start=top):
            for x, (*colour, opacity) in enumerate(row, start=left):
                if opacity > 0.25:
                    strip[y][x] = mix(palette["face"], colour, opacity)
        strip[top + MENU_SIZE - 1][left] = KEY
    return strip


def write_bitmap(path, rows):
    """The pixels have three or four channels. All widths in use give rows that need no padding."""
    pixels = bytes(round(value) for row in reversed(rows) for r, g, b, *alpha in row for value in (b, g, r, *alpha))
    info = struct.pack("<IiiHH24x", 40, len(rows[0]), len(rows), 1, 8 * len(rows[0][0]))
    offset = 14 + len(info)
    path.write_bytes(struct.pack("<2sI4xI", b"BM", offset + len(pixels), offset) + info + pixels)


def read_palette(colours):
    return {name: tuple(bytes.fromhex(colour)) for name, colour in colours.items()}


def plain_bitmaps(name, layers):
    bitmaps = {}
    for size in PLAIN_SIZES:
        rows = draw(layers, read_palette(PALETTES[""]), size, MARGIN)
        bitmaps[name if size == MENU_SIZE else f"{name}_{size}"] = [
            [(*pixel[:3], pixel[3] * 255) for pixel in row] for row in rows
        ]
    return bitmaps


def library_bitmaps(icons):
    bitmaps = {}
    for suffix, colours in PALETTES.items():
        palette = read_palette(colours)
        for name, layers in icons.items():
            bitmaps[f"BTL_ICON2_{name}{suffix}"] = with_disabled_frame(draw(layers, palette, SIZE, 0))
        bitmaps[f"BTL_MENU_ICONS{suffix}"] = menu_strip(icons.values(), palette)
    return bitmaps


def main(source, folder, kind="library"):
    icons = read_icons(source)
    if kind == "plain":
        bitmaps = {key: rows for name, layers in icons.items() for key, rows in plain_bitmaps(name, layers).items()}
    else:
        bitmaps = library_bitmaps(icons)
    folder.mkdir(parents=True, exist_ok=True)
    for name, rows in bitmaps.items():
        write_bitmap(folder / f"{name}.bmp", rows)
    script = "".join(f'{name} BITMAP "{(folder / name).as_posix()}.bmp"\n' for name in bitmaps)
    (folder / "icons.rc").write_text(script, encoding="utf-8")


main(Path(sys.argv[1]), Path(sys.argv[2]), *sys.argv[3:])

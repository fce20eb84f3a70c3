"""The icon: a badge of three sectors round a plus sign on blue, in a metal rim."""

import struct
from typing import NamedTuple

from PIL import Image, ImageDraw, ImageOps

# Size and bits per pixel, in the order of the file. The window takes the last one.
IMAGES = [(48, 4), (48, 8), (32, 8), (16, 8), (128, 32), (48, 32), (32, 32), (16, 32)]

# Pillow draws hard edges, so everything is drawn this many times too large and then reduced.
ZOOM = 16


class Proportions(NamedTuple):
    """In pixels: three radii, a line's width, and half the plus sign's length and thickness."""

    rim: float
    disc: float
    centre: float
    line: float
    arm: int
    bar: int


# Set for each size by hand: the plus sign stays crisp only if it fills whole pixels.
PROPORTIONS = {
    16: Proportions(rim=8, disc=6, centre=3, line=0.75, arm=0, bar=0),  # No room for the sign.
    32: Proportions(rim=16, disc=12, centre=6, line=0.8, arm=4, bar=1),
    48: Proportions(rim=23, disc=18, centre=9, line=1, arm=5, bar=1),
    128: Proportions(rim=62, disc=50, centre=24, line=2, arm=14, bar=4),
}


class Paint(NamedTuple):
    """Colours at the top and the bottom of a shape, and the flat one for 16-colour screens."""

    top: str
    bottom: str
    flat: str


EDGE = Paint("#858a91", "#44484e", "gray")
METAL = Paint("#fbfcfd", "#8f959d", "silver")
BEVEL = Paint("#7d838b", "#eef0f3", "gray")
NAVY = Paint("#1450c0", "#082a80", "navy")
BLUE = Paint("#2f8cfa", "#0c44c4", "blue")
# Each sector by its first angle, clockwise from three o'clock.
SECTORS = {
    150: Paint("#ff5a48", "#b80410", "red"),
    270: Paint("#ffe84a", "#f5a400", "yellow"),
    30: Paint("#6fe060", "#128a30", "green"),
}

# The only colours a 16-colour screen has, in the order of the system palette.
SYSTEM_COLOURS = bytes.fromhex(
    "000000 800000 008000 808000 000080 800080 008080 808080"
    "c0c0c0 ff0000 00ff00 ffff00 0000ff ff00ff 00ffff ffffff"
)


def _badge(size: int, flat: bool) -> Image.Image:
    """The badge in RGBA; a flat one has neither shading nor smoothed edges."""
    zoom = 1 if flat else ZOOM
    rim, disc, centre, line, arm, bar = (length * zoom for length in PROPORTIONS[size])
    badge = Image.new("RGBA", (size * zoom, size * zoom))

    def fill(radius: float, paint: Paint, start: int = 0, sweep: int = 360) -> None:
        margin = round(badge.width / 2 - radius)
        side = badge.width - 2 * margin
        mask = Image.new("L", (side, side))
        ImageDraw.Draw(mask).pieslice((0, 0, side - 1, side - 1), start, start + sweep, fill=255)
        fade = Image.linear_gradient("L").resize(mask.size)
        colour = paint.flat if flat else ImageOps.colorize(fade, paint.top, paint.bottom)
        badge.paste(colour, (margin, margin), mask)

    fill(rim, EDGE)
    fill(rim - line, METAL)
    fill(disc + (rim - disc) * 0.35, BEVEL)
    for start, paint in SECTORS.items():
        fill(disc, paint, start, 120)
    fill(centre, NAVY)
    fill(centre - line, BLUE)
    middle = badge.width // 2
    for x, y in (arm, bar), (bar, arm):
        badge.paste("white", (middle - x, middle - y, middle + x, middle + y))
    return badge.reduce(zoom)


def _indexed(colours: Image.Image, depth: int) -> Image.Image:
    """The picture with a palette: the system's at 4 bits, its own at 8."""
    if depth == 8:
        return colours.quantize(256, Image.Quantize.MAXCOVERAGE)
    system = Image.new("P", (1, 1))
    system.putpalette(SYSTEM_COLOURS)
    return colours.quantize(palette=system, dither=Image.Dither.NONE)


def _rows(image: Image.Image, packing: str, depth: int) -> bytes:
    """Pixels as a bitmap stores them: bottom row first, each padded to 32 bits."""
    return image.tobytes("raw", packing, (image.width * depth + 31) // 32 * 4, -1)


def _bitmap(size: int, depth: int) -> bytes:
    """One image of the icon: header, palette, pixels and transparency mask."""
    badge = _badge(size, flat=depth == 4)
    threshold = 1 if depth == 32 else 128
    clear = badge.getchannel("A").point(lambda alpha: 255 * (alpha < threshold), "1")
    # Windows combines masked pixels with the screen by XOR, so they must be black.
    badge.paste(0, mask=clear)

    if depth == 32:
        palette, pixels = b"", _rows(badge, "BGRA", depth)
    else:
        indexed = _indexed(badge.convert("RGB"), depth)
        palette = indexed.im.getpalette("RGB", "BGRX").ljust(1024, b"\0")[: 4 << depth]
        pixels = _rows(indexed, "P;4" if depth == 4 else "P", depth)
    pixels += _rows(clear, "1", 1)
    # The height counts the mask's rows too.
    header = struct.pack("<IiiHHII16x", 40, size, 2 * size, 1, depth, 0, len(pixels))
    return header + palette + pixels


def make() -> bytes:
    """The icon file. Pillow's own writer can neither keep this order nor these palettes."""
    directory = struct.pack("<HHH", 0, 1, len(IMAGES))
    bitmaps = b""
    for size, depth in IMAGES:
        bitmap = _bitmap(size, depth)
        colours = 16 if depth == 4 else 0
        offset = 6 + 16 * len(IMAGES) + len(bitmaps)
        directory += struct.pack("<BBBxHHII", size, size, colours, 1, depth, len(bitmap), offset)
        bitmaps += bitmap
    return directory + bitmaps

"""The banner: 小学数学, lettered with a round pen so that no font is needed."""

import io
from typing import NamedTuple

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageOps

SIZE = (525, 151)
# The window cuts off the picture's left and top edges; this is the middle of what remains.
CENTRE = (266.5, 79.5)
LETTER_WIDTH, LETTER_HEIGHT, PITCH = 104, 113, 118
OUTLINE = 4

# Pillow draws hard edges, so everything is drawn this many times too large and then reduced.
ZOOM = 6
CANVAS = (SIZE[0] * ZOOM, SIZE[1] * ZOOM)

Point = tuple[float, float]


class Glyph(NamedTuple):
    """A pen's width and its strokes, on a grid of 100 x 100 with y downwards.

    A stroke is a chain of Bézier curves, each given by its control points.
    """

    pen: float
    strokes: list[list[list[Point]]]


# The more strokes a character has, the finer its pen: all then look equally heavy.
GLYPHS = {
    "小": Glyph(
        pen=15.5,
        strokes=[
            [[(50, 7), (50, 81)], [(50, 81), (50, 93), (43, 92), (33, 92)]],
            [[(25, 32), (20, 55), (8, 72)]],
            [[(75, 32), (86, 50), (92, 72)]],
        ],
    ),
    "学": Glyph(
        pen=12.5,
        strokes=[
            [[(22, 8), (25, 13), (28, 21)]],
            [[(47, 5), (50, 11), (52, 20)]],
            [[(79, 7), (75, 17), (68, 26)]],
            [[(9, 27), (9, 42)]],
            [[(9, 27), (84, 27)], [(84, 27), (91, 27), (91, 34)], [(91, 34), (91, 42)]],
            [[(29, 46), (71, 46)], [(71, 46), (63, 54), (52, 59)]],
            [[(52, 59), (52, 85)], [(52, 85), (52, 95), (45, 94), (35, 94)]],
            [[(7, 70), (93, 70)]],
        ],
    ),
    "数": Glyph(
        pen=10,
        strokes=[
            [[(8, 6), (12, 13)]],
            [[(44, 6), (40, 13)]],
            [[(4, 25), (47, 25)]],
            [[(26, 4), (26, 42)]],
            [[(24, 26), (16, 38), (3, 45)]],
            [[(29, 28), (37, 35), (44, 41)]],
            [[(23, 55), (19, 68), (12, 78)], [(12, 78), (29, 82), (42, 91)]],
            [[(43, 63), (37, 90), (5, 96)]],
            [[(3, 63), (47, 63)]],
            [[(69, 4), (67, 30), (57, 48)]],
            [[(67, 24), (97, 24)]],
            [[(89, 24), (87, 77), (56, 96)]],
            [[(64, 38), (70, 78), (97, 96)]],
        ],
    ),
}

# Each character with its colour at the top and at the bottom.
BLACK, RED = ("#3a3a3e", "#000000"), ("#fa3028", "#c80008")
TITLE = [("小", BLACK), ("学", BLACK), ("数", RED), ("学", RED)]


def _along(curve: list[Point], t: float) -> Point:
    """The point of a Bézier curve at `t`, from 0 to 1."""
    while len(curve) > 1:
        curve = [(x + (u - x) * t, y + (v - y) * t) for (x, y), (u, v) in zip(curve, curve[1:])]
    return curve[0]


def _letter(place: int, glyph: Glyph, margin: float = 0) -> Image.Image:
    """The mask of a glyph at its place in the title, grown by `margin` pixels."""
    mask = Image.new("L", CANVAS)
    draw = ImageDraw.Draw(mask)
    middle = CENTRE[0] + (place - (len(TITLE) - 1) / 2) * PITCH
    # The window squashes the picture; a margin drawn taller comes out even all round.
    across = glyph.pen * LETTER_WIDTH / 200 + margin * 0.8
    down = glyph.pen * LETTER_HEIGHT / 200 + margin * 1.2
    for stroke in glyph.strokes:
        for curve in stroke:
            for step in range(201):
                x, y = _along(curve, step / 200)
                x = middle + (x - 50) * LETTER_WIDTH / 100
                y = CENTRE[1] + (y - 50) * LETTER_HEIGHT / 100
                draw.ellipse([ZOOM * v for v in (x - across, y - down, x + across, y + down)], 255)
    return mask


def _ground() -> Image.Image:
    """White in the middle, light grey towards the edges."""
    glow = Image.new("L", CANVAS)
    box = (22, 16, SIZE[0] - 12, SIZE[1] - 6)
    ImageDraw.Draw(glow).rounded_rectangle([ZOOM * v for v in box], 50 * ZOOM, fill=255)
    return ImageOps.colorize(glow.filter(ImageFilter.GaussianBlur(20 * ZOOM)), "#d8d8d8", "white")


def make() -> bytes:
    """The banner as a baseline JPEG. Subsampling is off because it would smear the red."""
    outline = Image.new("L", CANVAS)
    for place, (character, _) in enumerate(TITLE):
        outline.paste(255, mask=_letter(place, GLYPHS[character], OUTLINE))
    shadow = ImageChops.offset(outline, 2 * ZOOM, 4 * ZOOM)

    picture = _ground()
    picture.paste("#8c8c8c", mask=shadow.filter(ImageFilter.GaussianBlur(3.2 * ZOOM)))
    picture.paste("white", mask=outline)
    fade = Image.linear_gradient("L").resize(CANVAS)
    for place, (character, colours) in enumerate(TITLE):
        picture.paste(ImageOps.colorize(fade, *colours), mask=_letter(place, GLYPHS[character]))

    file = io.BytesIO()
    picture.reduce(ZOOM).save(file, "JPEG", quality=97, subsampling="4:4:4")
    return file.getvalue()

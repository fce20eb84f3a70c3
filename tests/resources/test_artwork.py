"""The committed banner and icon are in the formats that the program and Windows rely on."""

import struct
from pathlib import Path

import pytest
from PIL import Image

RESOURCES = Path(__file__).resolve().parents[2] / "resources"
ICON = (RESOURCES / "sumlark.ico").read_bytes()

# Side, bits per pixel, and bytes of header, palette, pixels and mask together.
IMAGES = [
    (48, 4, 1640),
    (48, 8, 3752),
    (32, 8, 2216),
    (16, 8, 1384),
    (128, 32, 67624),
    (48, 32, 9640),
    (32, 32, 4264),
    (16, 32, 1128),
]


def directory() -> list[tuple[int, ...]]:
    """Width, height, bits per pixel, length and offset of each image of the icon."""
    return list(struct.iter_unpack("<BB4xHII", ICON[6:134]))


def unpack_rows(rows: bytes, side: int, depth: int) -> list[int]:
    """The pixel values in a square bitmap's rows, without their padding."""
    bits = "".join(f"{byte:08b}" for byte in rows)
    stride = len(bits) // side
    starts = (y * stride + x * depth for y in range(side) for x in range(side))
    return [int(bits[start : start + depth], 2) for start in starts]


def test_banner_is_a_baseline_jpeg_without_subsampling() -> None:
    with Image.open(RESOURCES / "banner.jpg") as banner:
        banner.load()
        assert (banner.format, banner.mode, banner.size) == ("JPEG", "RGB", (525, 151))
        assert "progressive" not in banner.info
        assert [(across, down) for _, across, down, _ in banner.layer] == [(1, 1)] * 3


def test_icon_lists_its_eight_images_in_order() -> None:
    assert len(ICON) == 91782
    assert struct.unpack_from("<HHH", ICON) == (0, 1, 8)
    assert [entry[:4] for entry in directory()] == [
        (side, side, depth, length) for side, depth, length in IMAGES
    ]


@pytest.mark.parametrize("index", range(8))
def test_icon_image_is_an_uncompressed_bitmap_with_a_matching_mask(index: int) -> None:
    side, _, depth, length, offset = directory()[index]
    bitmap = ICON[offset : offset + length]
    assert struct.unpack_from("<IiiHHI", bitmap) == (40, side, 2 * side, 1, depth, 0)

    pixels_at = {4: 104, 8: 1064, 32: 40}[depth]
    mask_at = pixels_at + side * side * depth // 8
    pixels = unpack_rows(bitmap[pixels_at:mask_at], side, depth)
    mask = unpack_rows(bitmap[mask_at:], side, 1)
    assert (mask[0], mask[side * side // 2 + side // 2]) == (1, 0), "clear corner, solid middle"

    if depth == 32:
        alphas = [pixel & 255 for pixel in pixels]
        assert mask == [alpha == 0 for alpha in alphas]
        assert any(0 < alpha < 255 for alpha in alphas), "soft edges"
    else:
        palette = [entry[:3] for entry in struct.iter_unpack("4B", bitmap[40:pixels_at])]
        # Any colour but black under the mask would tint the screen behind the icon.
        assert {palette[pixel] for pixel, clear in zip(pixels, mask) if clear} == {(0, 0, 0)}

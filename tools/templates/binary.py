"""Just enough of [MS-DOC] to rewrite a structure where it lies.

Nothing grows or moves, so the compound file and every offset stay as LibreOffice wrote them.
"""

from collections.abc import Iterator
from dataclasses import dataclass
from enum import IntEnum
from struct import pack, pack_into, unpack_from

# Units of width (Fts). PERCENT counts in fiftieths of a per cent.
PERCENT, TWIPS = 2, 3

_PAGE_SIZE = 512
_NAMES_LANGUAGE = 60  # lidFE
_BLOCK_DIRECTORY = 154  # FibRgFcLcb


class Block(IntEnum):
    """The blocks of the table stream, by their place in the directory."""

    ORIGINAL_STYLES = 0
    STYLES = 1
    SECTIONS = 6
    CHARACTER_PAGES = 12
    PARAGRAPH_PAGES = 13
    FONTS = 15


class Sprm(IntEnum):
    """Property codes. The top three bits give the size of the operand."""

    ASCII_FONT = 0x4A4F
    EAST_ASIAN_FONT = 0x4A50
    OTHER_FONT = 0x4A51
    COMPLEX_FONT = 0x4A5E

    IN_TABLE = 0x2416
    ENDS_ROW = 0x2417
    WIDOW_CONTROL = 0x2431
    TABLE_DEPTH = 0x6649

    FOOTNOTE_NUMBERING = 0x5040
    ENDNOTE_NUMBERING = 0x5042
    HEADER_DISTANCE = 0xB017
    FOOTER_DISTANCE = 0xB018

    AUTOFIT = 0x3615
    ROW_HEIGHT = 0x9407
    HALF_GAP = 0x9602
    TABLE_BORDERS = 0xD605
    CELLS = 0xD608
    CELL_MARGINS = 0xD634
    TABLE_WIDTH = 0xF614
    WIDTH_BEFORE = 0xF617
    TABLE_INDENT = 0xF661


# Codes with their operands, in the order in which they apply; an operand keeps its length prefix.
Properties = list[tuple[int, bytes]]


def word_at(data: bytes, offset: int = 0) -> int:
    return unpack_from("<H", data, offset)[0]


def counted(data: bytes) -> bytes:
    """The data behind its 16-bit length, padded to an even size."""
    return pack("<H", len(data)) + data + bytes(len(data) % 2)


def split_counted(data: bytes) -> Iterator[bytes]:
    """The items of a series of `counted` ones."""
    while data:
        size = word_at(data)
        yield data[2 : 2 + size]
        data = data[2 + size + size % 2 :]


def decode(data: bytes) -> Properties:
    properties = []
    while data:
        code, data = word_at(data), data[2:]
        if code == Sprm.CELLS:
            size = word_at(data) + 1
        else:
            size = (1, 1, 2, 4, 2, 2, data[0] + 1, 3)[code >> 13]
        properties.append((code, data[:size]))
        data = data[size:]
    return properties


def encode(properties: Properties) -> bytes:
    return b"".join(pack("<H", code) + operand for code, operand in properties)


def only(properties: Properties, *codes: int) -> Properties:
    return [(code, operand) for code, operand in properties if code in codes]


def without(properties: Properties, *codes: int) -> Properties:
    return [(code, operand) for code, operand in properties if code not in codes]


def overwrite(place: memoryview, data: bytes) -> None:
    """Fills the place with the data, and what is left of it with zeros."""
    if len(data) > len(place):
        raise ValueError(f"{len(data)} bytes do not fit where {len(place)} were")
    place[:] = data.ljust(len(place), b"\0")


@dataclass
class Paragraph:
    """The format of a paragraph or of a row's end mark (PapxInFkp); neighbours may share one."""

    place: memoryview
    style: bytes
    properties: Properties

    def rewrite(self, properties: Properties) -> None:
        data = self.style + encode(properties)
        words = (len(data) + 1) // 2
        overwrite(self.place, bytes([words] if len(data) % 2 else [0, words]) + data)


@dataclass
class Document:
    """The two streams that hold a document's text and formats."""

    STREAMS = ("WordDocument", "1Table")

    main: memoryview
    table: memoryview

    def set_language_of_style_names(self, language: int) -> None:
        pack_into("<H", self.main, _NAMES_LANGUAGE, language)

    def block(self, block: Block) -> memoryview:
        start, size = unpack_from("<II", self.main, _BLOCK_DIRECTORY + 8 * block)
        return self.table[start : start + size]

    def replace_block(self, block: Block, data: bytes) -> None:
        overwrite(self.block(block), data)
        pack_into("<I", self.main, _BLOCK_DIRECTORY + 8 * block + 4, len(data))

    def section(self) -> memoryview:
        """The counted properties (Sepx) of the only section."""
        (start,) = unpack_from("<10xI6x", self.block(Block.SECTIONS))
        return self.main[start : start + 2 + word_at(self.main, start)]

    def pages(self, block: Block) -> list[memoryview]:
        """The pages of formats that a block lists, in the order of the text."""
        listing = self.block(block).cast("I")
        numbers = listing[len(listing) // 2 + 1 :]
        return [self.main[n * _PAGE_SIZE : (n + 1) * _PAGE_SIZE] for n in numbers]

    def paragraphs(self) -> Iterator[Paragraph]:
        for page in self.pages(Block.PARAGRAPH_PAGES):
            count = page[-1]
            for index in range(count):
                start = 2 * page[4 * (count + 1) + 13 * index]
                if page[start]:
                    first, stop = start + 1, start + 2 * page[start]
                else:
                    first, stop = start + 2, start + 2 + 2 * page[start + 1]
                data = bytes(page[first:stop])
                yield Paragraph(page[start:stop], data[:2], decode(data[2:]))

"""Gives the exported file the styles and fonts of a Chinese Word, and none of LibreOffice's."""

from dataclasses import dataclass, replace
from struct import pack, unpack_from

from .binary import TWIPS, Block, Document, Sprm, counted, decode, encode, split_counted, word_at

# Places in the style sheet that the format reserves for these styles.
DEFAULT_PARAGRAPH_FONT, NORMAL_TABLE, NO_LIST = 10, 11, 12
NO_STYLE = 0xFFF
PARAGRAPH, CHARACTER, TABLE, LIST = 1, 2, 3, 4

SIMPLIFIED_CHINESE = 0x0804

# The exported styles that stay, with the names that they get.
NAMES = {"Normal": "正文", "Title": "标题", "Header": "页眉", "Footer": "页脚"}
NAMES |= {f"{name} Char": f"{name} Char" for name in ("标题", "页眉", "页脚")}

FONT_CODES = (Sprm.ASCII_FONT, Sprm.EAST_ASIAN_FONT, Sprm.OTHER_FONT, Sprm.COMPLEX_FONT)
ANY_FAMILY, ROMAN, SWISS = 0, 1, 2
ANSI, SYMBOL, GB2312 = 0, 2, 134


@dataclass(frozen=True)
class Font:
    name: str
    family: int
    charset: int = ANSI
    alternative: str = ""

    def encode(self) -> bytes:
        """An FFN of a proportional TrueType font of regular weight."""
        names = f"{self.name}\0{self.alternative}".rstrip("\0") + "\0"
        alternative_at = len(self.name) + 1 if self.alternative else 0
        data = pack("<BHBB34x", self.family << 4 | 0b110, 400, self.charset, alternative_at)
        data += names.encode("utf-16-le")
        return bytes([len(data)]) + data


FONTS = [
    Font("Times New Roman", ROMAN),
    Font("Symbol", ROMAN, SYMBOL),
    Font("Arial", SWISS),
    Font("Calibri", SWISS),
    Font("宋体", ANY_FAMILY, GB2312, alternative="SimSun"),
    Font("Cambria", ROMAN),
    Font("Cambria Math", ROMAN),
]


@dataclass(frozen=True)
class Style:
    name: str
    identity: int  # Word knows a built-in style by this number (sti), in any language.
    kind: int
    base: int
    following: int
    formats: list[bytes]  # One to three, by kind; the characters' format is the last.

    @classmethod
    def decode(cls, data: bytes) -> "Style":
        """Reads an STD in Word 97's form, which the export writes."""
        identity, kind_and_base, following, length = unpack_from("<3H4xH", data)
        name_end = 12 + 2 * length
        return cls(
            name=data[12:name_end].decode("utf-16-le"),
            identity=identity & 0xFFF,
            kind=kind_and_base & 0xF,
            base=kind_and_base >> 4,
            following=following >> 4,
            formats=list(split_counted(data[name_end + 2 :])),
        )

    def encode(self) -> bytes:
        """An STD in Word 2002's form, the first that has table styles."""
        rest = pack("<H", len(self.name)) + f"{self.name}\0".encode("utf-16-le")
        rest += b"".join(map(counted, self.formats))
        links = (self.base << 4 | self.kind, self.following << 4 | len(self.formats))
        return pack("<4H10x", self.identity, *links, 18 + len(rest)) + rest


def _cell_margins(sides: int, twips: int) -> tuple[int, bytes]:
    return Sprm.CELL_MARGINS, pack("<5BH", 6, 0, 1, sides, TWIPS, twips)


NORMAL_TABLE_FORMAT = [
    (Sprm.WIDTH_BEFORE, pack("<Bh", TWIPS, 0)),
    _cell_margins(sides=0b1010, twips=108),
    _cell_margins(sides=0b0101, twips=0),
    (Sprm.TABLE_INDENT, pack("<Bh", TWIPS, 0)),
]

# The export leaves these places empty. The contents are Word's own defaults.
BUILT_IN = {
    place: Style(name, identity, kind, base=NO_STYLE, following=place, formats=formats)
    for place, name, identity, kind, formats in [
        (DEFAULT_PARAGRAPH_FONT, "默认段落字体", 65, CHARACTER, [b""]),
        (NORMAL_TABLE, "普通表格", 105, TABLE, [encode(NORMAL_TABLE_FORMAT), b"\x0b\0", b""]),
        (NO_LIST, "无列表", 107, LIST, [b"\x0c\0"]),
    ]
}


def restore_styles_and_fonts(document: Document) -> None:
    fonts = _font_names(bytes(document.block(Block.FONTS)))
    _, *exported = split_counted(bytes(document.block(Block.STYLES)))
    styles = {place: Style.decode(data) for place, data in enumerate(exported) if data}
    kept = {place: _restored(s, fonts) for place, s in styles.items() if s.name in NAMES}
    style_sheet = _style_sheet(kept | BUILT_IN)
    document.replace_block(Block.STYLES, style_sheet)
    document.replace_block(Block.ORIGINAL_STYLES, style_sheet)
    document.set_language_of_style_names(SIMPLIFIED_CHINESE)
    font_table = pack("<H2x", len(FONTS)) + b"".join(map(Font.encode, FONTS))
    document.replace_block(Block.FONTS, font_table)


def _font_names(table: bytes) -> list[str]:
    names, rest = [], table[4:]
    while rest:
        entry, rest = rest[: 1 + rest[0]], rest[1 + rest[0] :]
        names.append(entry[40:].decode("utf-16-le").partition("\0")[0])
    return names


def _restored(style: Style, exported_fonts: list[str]) -> Style:
    """The style under its Chinese name, with its fonts numbered as in FONTS."""
    numbers = {font.name: pack("<H", number) for number, font in enumerate(FONTS)}
    characters = [
        (code, numbers[exported_fonts[word_at(operand)]] if code in FONT_CODES else operand)
        for code, operand in decode(style.formats[-1])
    ]
    return replace(style, name=NAMES[style.name], formats=[*style.formats[:-1], encode(characters)])


def _style_sheet(styles: dict[int, Style]) -> bytes:
    """Every style keeps its place, since paragraphs refer to it by that; others stay empty."""
    entries = [styles[n].encode() if n in styles else b"" for n in range(max(styles) + 1)]
    # As in Word 2002: 18 fixed bytes in a style, names stored, 156 built-in styles, 15 reserved
    # places. The version of the names and the four default fonts are 0, as exported.
    header = pack("<5H10x", len(entries), 18, 1, 156, 15)
    return b"".join(map(counted, [header, *entries]))

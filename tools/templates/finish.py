"""Puts back what LibreOffice's export loses of the page, the heading and the table."""

from pathlib import Path
from struct import pack

import olefile

from .binary import PERCENT, TWIPS, Block, Document, Properties, Sprm
from .binary import decode, encode, only, overwrite, without
from .source import Sheet
from .styles import restore_styles_and_fonts

NO_BORDER = bytes(4)


def finish(path: Path, sheet: Sheet) -> None:
    """Edits the exported file in place."""
    with olefile.OleFileIO(str(path), write_mode=True) as file:
        streams = {name: bytearray(file.openstream(name).read()) for name in Document.STREAMS}
        document = Document(*map(memoryview, streams.values()))
        _restore_section(document, sheet)
        _restore_heading_mark(document)
        _restore_table(document, sheet)
        restore_styles_and_fonts(document)
        for name, stream in streams.items():
            file.write_stream(name, bytes(stream))


def _restore_section(document: Document, sheet: Sheet) -> None:
    place = document.section()
    # The notes' numbering makes room: it has its default values, and there are no notes.
    properties = without(decode(bytes(place[2:])), Sprm.FOOTNOTE_NUMBERING, Sprm.ENDNOTE_NUMBERING)
    properties += [
        (Sprm.HEADER_DISTANCE, pack("<H", sheet.header_distance)),
        (Sprm.FOOTER_DISTANCE, pack("<H", sheet.footer_distance)),
    ]
    data = encode(properties)
    overwrite(place, pack("<H", len(data)) + data)


def _restore_heading_mark(document: Document) -> None:
    """Gives the second run of characters, the heading's paragraph mark, the first run's format."""
    page = document.pages(Block.CHARACTER_PAGES)[0]
    formats = page[4 * (page[-1] + 1) :]
    formats[1] = formats[0]


def _restore_table(document: Document, sheet: Sheet) -> None:
    for paragraph in document.paragraphs():
        # The export repeats the style's setting in every cell.
        paragraph.rewrite(without(paragraph.properties, Sprm.WIDOW_CONTROL))
    rows = [mark for mark in document.paragraphs() if only(mark.properties, Sprm.ENDS_ROW)]
    for row in rows:
        row.rewrite(_row(row.properties, sheet, last=row is rows[-1]))


def _row(exported: Properties, sheet: Sheet, last: bool) -> Properties:
    """A row's properties. The export's empty shading and repeated borders make the room."""
    border = _border(exported)
    return [
        *only(exported, Sprm.IN_TABLE, Sprm.ENDS_ROW, Sprm.TABLE_DEPTH),
        (Sprm.HALF_GAP, pack("<h", sheet.cell_margin)),
        (Sprm.TABLE_BORDERS, bytes([6 * len(border)]) + 6 * border),
        *only(exported, Sprm.ROW_HEIGHT),
        (Sprm.CELLS, _cells(sheet, bottom=border if last else NO_BORDER)),
        (Sprm.TABLE_WIDTH, pack("<BH", PERCENT, _fiftieths(sheet.table_share))),
        (Sprm.AUTOFIT, b"\1"),
        *only(exported, Sprm.CELL_MARGINS),
        (Sprm.TABLE_INDENT, pack("<Bh", TWIPS, sheet.table_indent)),
    ]


def _border(exported: Properties) -> bytes:
    """The last cell's last border (Brc80) in the automatic colour, which was exported as black."""
    width, kind, _, spacing = dict(exported)[Sprm.CELLS][-4:]
    return bytes([width, kind, 0, spacing])


def _cells(sheet: Sheet, bottom: bytes) -> bytes:
    """The boundaries, then each cell's preferred width and own borders (TDefTableOperand)."""
    data = pack(f"<B{len(sheet.boundaries)}h", len(sheet.cell_shares), *sheet.boundaries)
    for share in sheet.cell_shares:
        data += pack("<HH", PERCENT << 9, _fiftieths(share))
        data += NO_BORDER + NO_BORDER + bottom + NO_BORDER
    return pack("<H", len(data) + 1) + data


def _fiftieths(share: float) -> int:
    return round(share * 50)

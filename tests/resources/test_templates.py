"""The committed sheet templates, as other programs read them and as their bytes stand."""

import re
import subprocess
import zipfile
from collections.abc import Iterator
from dataclasses import dataclass
from pathlib import Path
from struct import pack, unpack, unpack_from
from xml.etree import ElementTree

import olefile
import pytest

FOLDER = Path(__file__).resolve().parents[2] / "resources" / "templates"
W = "{http://schemas.openxmlformats.org/wordprocessingml/2006/main}"
HEADING = "数学作业练习"
ROW_HEIGHTS = [210, 1453, 240, 1550, 285, 1485, 375, 1535, 270, 1560, 300, 1245]


@dataclass(frozen=True)
class Sheet:
    name: str
    columns: int
    margins: tuple[int, int]
    boundaries: tuple[int, ...]
    indent: int
    table_share: int  # Shares are in fiftieths of a per cent.
    cell_shares: tuple[int, ...]

    @property
    def path(self) -> Path:
        return FOLDER / f"{self.name}.doc"


SHEETS = [
    Sheet("sheet18", 3, (1457, 1457), (-108, 2977, 6010, 9100), 0, 5000, (1675, 1647, 1678)),
    Sheet(
        "sheet24",
        4,
        (1457, 1457),
        (-851, 1843, 4537, 7231, 9922),
        -743,
        5850,
        (1250, 1250, 1250, 1249),
    ),
    Sheet(
        "sheet30",
        5,
        (1474, 1531),
        (-1134, 1113, 3360, 5607, 7853, 10094),
        -1026,
        6158,
        (1000, 1000, 1000, 1000, 998),
    ),
]

pytestmark = pytest.mark.parametrize("sheet", SHEETS, ids=lambda sheet: sheet.name)


def run(*command: str | Path) -> str:
    # timeout(1) ends the processes that soffice starts too.
    limited = ["timeout", "--kill-after=5", "120", *command]
    return subprocess.run(limited, check=True, capture_output=True).stdout.decode(errors="replace")


@pytest.fixture(scope="module")
def converted(tmp_path_factory: pytest.TempPathFactory) -> Path:
    """A folder with LibreOffice's .pdf and .docx of every template."""
    folder = tmp_path_factory.mktemp("templates")
    soffice = ["soffice", "--headless", f"-env:UserInstallation={(folder / 'profile').as_uri()}"]
    for kind in ("pdf", "docx"):
        run(*soffice, "--convert-to", kind, "--outdir", folder, *(sheet.path for sheet in SHEETS))
    return folder


def docx_part(converted: Path, sheet: Sheet, name: str) -> ElementTree.Element:
    """A part of the converted template, without the namespace in its names."""
    with zipfile.ZipFile(converted / f"{sheet.name}.docx") as docx:
        root = ElementTree.fromstring(docx.read(f"word/{name}.xml"))
    for element in root.iter():
        element.tag = element.tag.removeprefix(W)
        element.attrib = {key.removeprefix(W): value for key, value in element.items()}
    return root


def assert_settings(element: ElementTree.Element, expected: dict[str, object]) -> None:
    """A key is "tag" for the value of that descendant, or "tag.attribute"."""
    for key, value in expected.items():
        tag, _, attribute = key.partition(".")
        found = element.find(f".//{tag}")
        assert found is not None, key
        assert found.get(attribute or "val", "true") == str(value), key


def test_prints_as_one_a4_page_with_the_heading_alone(sheet: Sheet, converted: Path) -> None:
    pdf = converted / f"{sheet.name}.pdf"
    facts = run("pdfinfo", pdf)
    assert re.search(r"^Pages: +1$", facts, re.MULTILINE)
    assert "(A4)" in facts
    assert run("pdftotext", "-enc", "UTF-8", pdf, "-").strip() == HEADING


def test_libreoffice_finds_the_page_and_paragraphs(sheet: Sheet, converted: Path) -> None:
    body = docx_part(converted, sheet, "document").find("body")
    assert [child.tag for child in body] == ["p", "p", "p", "tbl", "p", "sectPr"]
    heading, blank, title, _, closing, section = body
    assert_settings(heading, {"r/rPr/sz": 48})
    assert_settings(blank, {"pStyle": "Normal", "ind.end": 420})
    assert_settings(title, {"pStyle": "Normal", "ind.end": 420})
    assert_settings(closing, {"pStyle": "Normal", "ind.end": 525, "jc": "end"})
    assert {size.get("val") for part in body[1:] for size in part.iter("sz")} <= {"21"}

    left, right = sheet.margins
    assert_settings(section, {"pgSz.w": 11906, "pgSz.h": 16838, "pgMar.gutter": 0})
    assert_settings(section, {"pgMar.top": 805, "pgMar.bottom": 822})
    assert_settings(section, {"pgMar.left": left, "pgMar.right": right})
    assert_settings(section, {"docGrid.type": "lines", "docGrid.linePitch": 312})
    assert_settings(docx_part(converted, sheet, "settings"), {"defaultTabStop": 420})


def test_libreoffice_finds_the_styles(sheet: Sheet, converted: Path) -> None:
    styles = {style.get("styleId"): style for style in docx_part(converted, sheet, "styles")}
    normal = styles["Normal"]
    assert_settings(normal, {"jc": "both", "widowControl": "false", "sz": 21, "szCs": 22})
    assert_settings(normal, {"rFonts.ascii": "Calibri", "rFonts.eastAsia": "宋体;SimSun"})
    assert_settings(normal, {"kern": 2, "lang": "en-US", "lang.eastAsia": "zh-CN"})

    title = styles[docx_part(converted, sheet, "document").find(".//pStyle").get("val")]
    assert_settings(title, {"basedOn": "Normal", "next": "Normal", "outlineLvl": 0})
    assert_settings(title, {"jc": "center", "spacing.before": 240, "spacing.after": 60})
    assert_settings(title, {"rFonts.ascii": "Cambria", "rFonts.eastAsia": "宋体;SimSun"})
    assert_settings(title, {"b": "true", "sz": 32})


def test_libreoffice_finds_the_table(sheet: Sheet, converted: Path) -> None:
    table = docx_part(converted, sheet, "document").find("body/tbl")
    assert_settings(table, {"tblInd.w": sheet.indent, "tblW.type": "pct"})
    for side, margin in {"top": 0, "start": 108, "bottom": 0, "end": 108}.items():
        assert_settings(table, {f"tblCellMar/{side}.w": margin})
        for cell in table.iter("tc"):
            assert_settings(cell, {f"tcBorders/{side}": "single", f"tcBorders/{side}.sz": 4})

    rows = table.findall("tr")
    for row, height in zip(rows, ROW_HEIGHTS, strict=True):
        assert_settings(row, {"trHeight": height, "trHeight.hRule": "atLeast"})
    paragraphs = [[lines] + [1] * (sheet.columns - 1) for lines in [1, 6] * 6]
    line_breaks = [0] * 12
    if sheet.name == "sheet30":
        paragraphs[1][0], line_breaks[1] = 5, 1
    assert [[len(cell.findall("p")) for cell in row.iter("tc")] for row in rows] == paragraphs
    assert [len(row.findall("tc[1]/p[1]/r/br")) for row in rows] == line_breaks


def test_antiword_finds_the_heading_and_the_columns(sheet: Sheet) -> None:
    heading, *lines = run("antiword", "-m", "UTF-8.txt", sheet.path).strip().splitlines()
    assert heading == HEADING
    assert {line.count("|") for line in lines if line} == {sheet.columns + 1}


class Stored:
    """A strict reader of what only Word heeds. It shares no code with the templates' maker."""

    def __init__(self, sheet: Sheet) -> None:
        with olefile.OleFileIO(str(sheet.path), raise_defects=olefile.DEFECT_INCORRECT) as file:
            self.main = file.openstream("WordDocument").read()
            self.table = file.openstream("1Table").read()
            self.program = file.openstream("\1CompObj").read()

    def block(self, index: int) -> bytes:
        start, size = unpack_from("<II", self.main, 154 + 8 * index)
        assert start + size <= len(self.table)
        return self.table[start : start + size]

    def formats(self, index: int, entry_size: int) -> Iterator[bytes]:
        """For each run on the pages that a block lists, the page from the run's format on."""
        listing = self.block(index)
        for number in unpack(f"<{len(listing) // 4}I", listing)[len(listing) // 8 + 1 :]:
            *page, runs = self.main[512 * number : 512 * (number + 1)]
            limits = unpack_from(f"<{runs + 1}I", bytes(page))
            assert list(limits) == sorted(set(limits))
            for start in page[4 * len(limits) :: entry_size][:runs]:
                yield bytes(page[2 * start :]) if start else b"\0"

    def paragraphs(self) -> Iterator[dict[int, bytes]]:
        for data in self.formats(13, entry_size=13):
            yield properties(data[3 : 2 * data[0]] if data[0] else data[4 : 2 + 2 * data[1]])


def properties(data: bytes) -> dict[int, bytes]:
    """Operands by their codes. The last one must end where the data does."""
    found = {}
    while data:
        code, first = unpack_from("<HB", data)
        size = (1, 1, 2, 4, 2, 2, first + 1, 3)[code >> 13]
        assert len(data) >= 2 + size
        found[code], data = data[2 : 2 + size], data[2 + size :]
    return found


def counted_items(data: bytes) -> Iterator[bytes]:
    while data:
        (size,) = unpack_from("<H", data)
        assert len(data) >= 2 + size
        yield data[2 : 2 + size]
        data = data[2 + size + size % 2 :]


def test_is_a_plain_word_document(sheet: Sheet) -> None:
    stored = Stored(sheet)
    signature, flags = unpack_from("<H8xH", stored.main)
    template, encrypted = 0x0001, 0x0100
    assert (signature, flags & (template | encrypted)) == (0xA5EC, 0)
    assert b"Word.Document.8\0" in stored.program


def test_stores_header_distances_and_the_heading_mark_size(sheet: Sheet) -> None:
    stored = Stored(sheet)
    (start,) = unpack("<10xI6x", stored.block(6))
    section = properties(next(counted_items(stored.main[start:])))
    assert (section[0xB017], section[0xB018]) == (pack("<H", 851), pack("<H", 992))

    runs = [properties(data[1 : 1 + data[0]]) for data in stored.formats(12, entry_size=1)]
    assert [run.get(0x4A43) for run in runs] == [b"\x30\0", b"\x30\0", b"\x15\0", None]


def test_stores_exact_rows_and_unformatted_cells(sheet: Sheet) -> None:
    in_table = [found for found in Stored(sheet).paragraphs() if 0x2416 in found]
    rows = [found for found in in_table if 0x2417 in found]
    assert len(rows) == 12
    assert all(found.keys() == {0x2416, 0x6649} for found in in_table if found not in rows)

    line = bytes([4, 1, 0, 0])  # 1/2 pt, single, automatic colour
    for number, row in enumerate(rows, start=1):
        own_borders = bytes(8) + (line if number == 12 else bytes(4)) + bytes(4)
        cells = pack(f"<B{sheet.columns + 1}h", sheet.columns, *sheet.boundaries)
        cells += b"".join(pack("<HH", 0x400, share) + own_borders for share in sheet.cell_shares)
        assert row[0xD608] == pack("<H", len(cells) + 1) + cells
        assert row[0xD605] == b"\x18" + 6 * line
        assert row[0xF614] == pack("<BH", 2, sheet.table_share)
        assert row[0xF661] == pack("<Bh", 3, sheet.indent)
        assert row[0x3615] == b"\1", "automatic resizing"
        assert 0x563A not in row, "Word writes no table style beside the cells' definition"


def test_stores_a_sound_style_sheet_with_chinese_names(sheet: Sheet) -> None:
    stored = Stored(sheet)
    assert unpack_from("<H", stored.main, 60) == (0x0804,), "the language of the names"
    header, *entries = counted_items(stored.block(1))
    assert unpack_from("<HH", header) == (len(entries), 18)
    identities = {}
    for entry in filter(None, entries):
        identity, base, following, size, length = unpack_from("<4H10xH", entry)
        name_end = 22 + 2 * length
        formats = list(counted_items(entry[name_end:]))
        assert size == len(entry)
        assert len(formats) == following & 0xF == {1: 2, 2: 1, 3: 3, 4: 1}[base & 0xF]
        assert entries[following >> 4] and (base >> 4 == 0xFFF or entries[base >> 4])
        identities[entry[20:name_end].decode("utf-16-le").removesuffix("\0")] = identity
    built_in = {"正文": 0, "页眉": 31, "页脚": 32, "标题": 62}
    built_in |= {"默认段落字体": 65, "普通表格": 105, "无列表": 107}
    assert identities == built_in | dict.fromkeys(["标题 Char", "页眉 Char", "页脚 Char"], 0xFFE)
    assert [entries[place][0] for place in (0, 10, 11, 12)] == [0, 65, 105, 107]

"""The readable source of the templates, and the .docx that is made of it."""

import tomllib
import zipfile
from dataclasses import dataclass, field
from itertools import pairwise
from pathlib import Path
from string import Template

ROOT = Path(__file__).resolve().parents[2]
FOLDER = ROOT / "resources" / "templates"

_SCHEMAS = "http://schemas.openxmlformats.org"
_SIDE_PARTS = ("styles", "settings")


@dataclass(frozen=True)
class Sheet:
    """One sheet's numbers; sheets.toml explains them."""

    name: str
    header_distance: int
    footer_distance: int
    cell_margin: int
    row_heights: list[int]
    working_lines: int
    left_margin: int
    right_margin: int
    boundaries: list[int]
    table_share: float
    cell_shares: list[float]
    rows_with_line_break: list[int] = field(default_factory=list)

    @property
    def cell_widths(self) -> list[int]:
        return [right - left for left, right in pairwise(self.boundaries)]

    @property
    def table_indent(self) -> int:
        """Where the first cell's text starts, from the left margin."""
        return self.boundaries[0] + self.cell_margin


def read_sheets() -> list[Sheet]:
    numbers = tomllib.loads(_read("sheets.toml"))
    return [Sheet(name, **numbers["all"], **own) for name, own in numbers["sheets"].items()]


def write_docx(sheet: Sheet, path: Path) -> None:
    with zipfile.ZipFile(path, "w") as docx:
        docx.writestr("[Content_Types].xml", _content_types())
        docx.writestr("_rels/.rels", _relationships({"officeDocument": "word/document.xml"}))
        docx.writestr("word/document.xml", _document(sheet))
        targets = {part: f"{part}.xml" for part in _SIDE_PARTS}
        docx.writestr("word/_rels/document.xml.rels", _relationships(targets))
        for target in targets.values():
            docx.writestr(f"word/{target}", _read(target))


def _read(name: str) -> str:
    return (FOLDER / name).read_text(encoding="utf-8")


def _document(sheet: Sheet) -> str:
    return Template(_read("document.xml")).substitute(
        vars(sheet),
        table_width=sum(sheet.cell_widths),
        table_indent=sheet.table_indent,
        columns="".join(f'<w:gridCol w:w="{width}"/>' for width in sheet.cell_widths),
        rows="".join(_row(sheet, *row) for row in enumerate(sheet.row_heights, start=1)),
    )


def _row(sheet: Sheet, number: int, height: int) -> str:
    contents = ["<w:p/>"] * len(sheet.cell_widths)
    if number in sheet.rows_with_line_break:
        contents[0] = "<w:p><w:r><w:br/></w:r></w:p>" + "<w:p/>" * (sheet.working_lines - 2)
    elif number % 2 == 0:
        contents[0] = "<w:p/>" * sheet.working_lines
    cells = "".join(f"<w:tc>{content}</w:tc>" for content in contents)
    return f'<w:tr><w:trPr><w:trHeight w:val="{height}" w:hRule="atLeast"/></w:trPr>{cells}</w:tr>'


def _content_types() -> str:
    prefix = "application/vnd.openxmlformats"
    kinds = {"document": "document.main"} | {part: part for part in _SIDE_PARTS}
    overrides = "".join(
        f'<Override PartName="/word/{part}.xml"'
        f' ContentType="{prefix}-officedocument.wordprocessingml.{kind}+xml"/>'
        for part, kind in kinds.items()
    )
    return (
        f'<Types xmlns="{_SCHEMAS}/package/2006/content-types">'
        f'<Default Extension="rels" ContentType="{prefix}-package.relationships+xml"/>'
        f"{overrides}</Types>"
    )


def _relationships(targets: dict[str, str]) -> str:
    entries = "".join(
        f'<Relationship Id="{kind}" Target="{target}"'
        f' Type="{_SCHEMAS}/officeDocument/2006/relationships/{kind}"/>'
        for kind, target in targets.items()
    )
    return f'<Relationships xmlns="{_SCHEMAS}/package/2006/relationships">{entries}</Relationships>'

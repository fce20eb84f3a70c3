"""The members of Word that the stand-in offers, and what each accepts."""

from collections.abc import Callable
from dataclasses import dataclass
from enum import IntFlag
from pathlib import Path

from tools.word_stand_in.writer import Document, Writer

WD_PARAGRAPH, WD_SCREEN, WD_CELL = 4, 7, 12
WD_MOVE = 0

# Writer's hidden documents have no window to measure.
PARAGRAPHS_IN = {WD_PARAGRAPH: 1, WD_SCREEN: 30}


class Kind(IntFlag):
    METHOD = 1
    GET = 2
    PUT = 4


class WordError(Exception):
    """What Word raises when it understands a call but can't carry it out."""


class Word:
    """One instance. A member that returns an object returns the name of its class."""

    def __init__(self, writer: Writer, unix_path: Callable[[str], Path]):
        self.document: Document | None = None
        self.visible = False
        self._writer = writer
        self._unix_path = unix_path

    def set_visible(self, visible: bool) -> None:
        self.visible = visible
        if self.document:
            self.document.show(visible)

    def selection(self) -> str:
        self._active_document()
        return "Selection"

    def add(self, template: str) -> str:
        path = self._unix_path(template)
        document = path.is_file() and self._writer.new_document(path)
        if not document:
            raise WordError(f"no document can be made from {template}")
        self.document = document
        self.set_visible(self.visible)
        return "Document"

    def close(self) -> None:
        self._active_document().close()
        self.document = None

    def move_up(self, unit: int, count: int, extend: int) -> None:
        self.move_down(unit, -count, extend)

    def move_down(self, unit: int, count: int, extend: int) -> None:
        if unit not in PARAGRAPHS_IN or extend != WD_MOVE:
            raise WordError("bad parameter")
        self._active_document().move_by_paragraphs(count * PARAGRAPHS_IN[unit])

    def move_right(self, unit: int, count: int, extend: int) -> None:
        if unit != WD_CELL or count < 0 or extend != WD_MOVE:
            raise WordError("bad parameter")
        if not self._active_document().in_table:
            raise WordError("the selection is not in a table")
        for _ in range(count):
            self.document.move_to_next_cell()

    def type_text(self, text: str) -> None:
        self._active_document().type_text(text)

    def set_font_size(self, points: float) -> None:
        if not 1 <= points <= 1638:
            raise WordError("value out of range")
        self._active_document().set_font_size(points)

    def _active_document(self) -> Document:
        if not self.document:
            raise WordError("no document is open")
        return self.document


@dataclass(frozen=True)
class Member:
    owner: str
    name: str
    kind: Kind
    parameters: tuple[type, ...]
    perform: Callable[..., str | None]


MOVE = (int, int, int)

MEMBERS = [
    Member("Application", "Documents", Kind.GET, (), lambda word: "Documents"),
    Member("Application", "Selection", Kind.GET, (), Word.selection),
    Member("Application", "Visible", Kind.PUT, (bool,), Word.set_visible),
    Member("Documents", "Add", Kind.METHOD, (str,), Word.add),
    Member("Documents", "Parent", Kind.GET, (), lambda word: "Application"),
    Member("Document", "Close", Kind.METHOD, (), Word.close),
    Member("Selection", "MoveUp", Kind.METHOD, MOVE, Word.move_up),
    Member("Selection", "MoveDown", Kind.METHOD, MOVE, Word.move_down),
    Member("Selection", "MoveRight", Kind.METHOD, MOVE, Word.move_right),
    Member("Selection", "TypeText", Kind.METHOD, (str,), Word.type_text),
    Member("Selection", "Font", Kind.GET, (), lambda word: "Font"),
    Member("Font", "Size", Kind.PUT, (float,), Word.set_font_size),
]

"""LibreOffice Writer, and a cursor in it that moves the way Word's does."""

import hashlib
import os
import signal
import subprocess
import threading
from contextlib import suppress
from dataclasses import dataclass
from pathlib import Path
from typing import Any

import uno
from com.sun.star.beans import PropertyValue
from com.sun.star.connection import NoConnectException
from com.sun.star.uno import RuntimeException

from tools.waiting import wait_for

# A new profile would otherwise greet the user in front of the sheet.
QUIET_PROFILE = """<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry">
<item oor:path="/org.openoffice.Office.Common/Misc">
  <prop oor:name="ShowTipOfTheDay"><value>false</value></prop>
  <prop oor:name="FirstRun"><value>false</value></prop>
</item>
<item oor:path="/org.openoffice.Setup/Product">
  <prop oor:name="ooSetupLastVersion"><value>99.9</value></prop>
</item>
</oor:items>
"""


def _properties(**values: object) -> tuple[PropertyValue, ...]:
    return tuple(PropertyValue(Name=name, Value=value) for name, value in values.items())


def _each(container: Any) -> list[Any]:
    return list(container.createEnumeration())


def _is_table(element: Any) -> bool:
    return element.supportsService("com.sun.star.text.TextTable")


def _cells(table: Any) -> list[Any]:
    return [table.getCellByName(name) for name in table.getCellNames()]


@dataclass
class Paragraph:
    """What a paragraph holds, for those who read a document back."""

    text: str
    points: set[float]
    cell: str | None  # Such as "B3": the second cell of the third row.


@dataclass
class _Place:
    paragraph: Any
    table: Any = None
    cell: Any = None


class Document:
    """A new, unsaved document and the selection in it."""

    def __init__(self, model: Any):
        self._model = model
        self._places = self._survey()
        self._go_to(0)

    def move_by_paragraphs(self, count: int) -> None:
        """Up for a negative count. Either end of the document stops the move."""
        if count:
            self._go_to(min(max(self._index + count, 0), len(self._places) - 1))

    @property
    def in_table(self) -> bool:
        return self._places[self._index].cell is not None

    def move_to_next_cell(self) -> None:
        """Like the Tab key, it selects what the cell holds, and adds a row after the last cell."""
        here = self._places[self._index]
        index = self._index
        while self._places[index].cell is here.cell:
            index += 1
        if self._places[index].table is not here.table:
            here.table.Rows.insertByIndex(here.table.Rows.Count, 1)
            self._places = self._survey()
        self._go_to(index)
        self._selection.gotoEnd(True)

    def set_font_size(self, points: float) -> None:
        self._selection.CharHeight = self._points = points

    def type_text(self, text: str) -> None:
        self._selection.String = text
        if self._points:
            self._selection.CharHeight = self._selection.CharHeightAsian = self._points
        self._selection.collapseToEnd()

    def show(self, visible: bool) -> None:
        self._model.CurrentController.Frame.ContainerWindow.setVisible(visible)

    def paragraphs(self) -> list[Paragraph]:
        return [
            Paragraph(
                place.paragraph.String,
                {run.CharHeight for run in _each(place.paragraph) if run.String},
                place.cell and place.cell.CellName,
            )
            for place in self._survey()
        ]

    def save(self, path: Path) -> None:
        """Writes a copy, as a .doc or a .pdf."""
        export = {".doc": "MS Word 97", ".pdf": "writer_pdf_Export"}[path.suffix]
        self._model.storeToURL(path.as_uri(), _properties(FilterName=export))

    def close(self) -> None:
        with suppress(RuntimeException):  # The user may have closed it already.
            self._model.close(True)

    def _survey(self) -> list[_Place]:
        places = []
        for element in _each(self._model.Text):
            if _is_table(element):
                for cell in _cells(element):
                    places += [_Place(paragraph, element, cell) for paragraph in _each(cell)]
            else:
                places.append(_Place(element))
        return places

    def _go_to(self, index: int) -> None:
        place = self._places[index]
        self._index = index
        self._points = None
        text = place.cell or self._model.Text
        self._selection = text.createTextCursorByRange(place.paragraph.Start)


class Writer:
    """A LibreOffice with its profile in the given folder, started whenever it is found missing."""

    def __init__(self, folder: Path, display: str | None):
        self._folder = folder
        self._display = display
        self._pipe = "pipe,name=sumlark" + hashlib.sha256(bytes(folder)).hexdigest()[:16]
        self._process: subprocess.Popen | None = None
        self._lock = threading.Lock()

    def ready(self) -> Any:
        """LibreOffice's desktop."""
        with self._lock:
            if desktop := self._connect():
                return desktop
            self._launch()
            return wait_for("LibreOffice to start", self._connect, seconds=120)

    def new_document(self, template: Path) -> Document | None:
        """A hidden document made from the file, or None if that is no Word document."""
        options = _properties(AsTemplate=True, Hidden=True, FilterName="MS Word 97")
        model = self.ready().loadComponentFromURL(template.as_uri(), "_blank", 0, options)
        return model and Document(model)

    def shown_documents(self) -> int:
        desktop = self._connect()
        frames = desktop.Frames if desktop and self._display else []
        return sum(frame.ContainerWindow.isVisible() for frame in frames)

    def close(self) -> None:
        """Ends LibreOffice without a question about unsaved documents."""
        if desktop := self._connect():
            with suppress(RuntimeException):  # It may hang up before it answers.
                for model in _each(desktop.Components):
                    model.close(True)
                desktop.terminate()
        if self._process:
            try:
                self._process.wait(20)
            except subprocess.TimeoutExpired:
                os.killpg(self._process.pid, signal.SIGKILL)
                self._process.wait(10)

    def _connect(self) -> Any:
        local = uno.getComponentContext()
        resolver = local.ServiceManager.createInstance("com.sun.star.bridge.UnoUrlResolver")
        with suppress(NoConnectException, RuntimeException):
            remote = resolver.resolve(f"uno:{self._pipe};urp;StarOffice.ComponentContext")
            return remote.getByName("/singletons/com.sun.star.frame.theDesktop")
        return None

    def _launch(self) -> None:
        settings = self._folder / "user" / "registrymodifications.xcu"
        if not settings.exists():
            settings.parent.mkdir(parents=True, exist_ok=True)
            settings.write_text(QUIET_PROFILE)
        self._process = subprocess.Popen(
            [
                "soffice",
                f"-env:UserInstallation={self._folder.as_uri()}",
                f"--accept={self._pipe};urp;",
                *("--nologo", "--nodefault", "--norestore", "--nolockcheck"),
                *([] if self._display else ["--headless"]),
            ],
            env=os.environ
            | {"DISPLAY": self._display or "", "XDG_CACHE_HOME": str(self._folder / "cache")},
            stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
            start_new_session=True,  # An open sheet outlives the terminal.
        )

"""Watches a Windows program from outside, through probe.exe."""

import json
import select
import subprocess
from collections.abc import Iterator
from dataclasses import dataclass
from pathlib import Path
from typing import Any

from tools import WINDOWS_BUILD
from tools.screen import Area
from tools.waiting import stop
from tools.wine import Wine, windows_path

WS_VISIBLE = 0x10000000


@dataclass
class Window:
    """A window as it was when the probe looked. Areas are on the screen."""

    handle: int
    number: int
    class_name: str
    text: str
    style: int
    area: Area
    client: Area
    focused: bool
    ticked: bool
    panes: list[tuple[int, str]]  # Right edge and text.
    children: list["Window"]  # From the top of the stack down.

    def __post_init__(self) -> None:
        self.area, self.client = Area(*self.area), Area(*self.client)

    @property
    def shown(self) -> bool:
        return bool(self.style & WS_VISIBLE)

    def descendants(self) -> Iterator["Window"]:
        for child in self.children:
            yield child
            yield from child.descendants()


class Probe:
    """Watches the program that it started last."""

    def __init__(self, wine: Wine):
        self._process = wine.start(
            WINDOWS_BUILD / "probe.exe",
            stdin=subprocess.PIPE,
            stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL,
            encoding="utf-8",
        )

    def close(self) -> None:
        stop(self._process)

    def start(self, program: Path) -> None:
        """Returns once the program has a painted window."""
        if not self._ask("start", windows_path(program)):
            raise RuntimeError(f"{program.name} showed no window")

    def kill(self) -> None:
        self._ask("kill")

    def exit_code(self) -> int | None:
        return self._ask("exitcode")

    def windows(self) -> list[Window]:
        """The visible top-level windows."""
        return self._ask("windows", object_hook=lambda fields: Window(**fields))

    def send(self, window: Window, message: int, w_param: int = 0, l_param: int = 0) -> int:
        return self._ask("send", window.handle, message, w_param, l_param)

    def post(self, window: Window, message: int, w_param: int = 0, l_param: int = 0) -> None:
        self._ask("post", window.handle, message, w_param, l_param)

    def repaint(self, window: Window) -> None:
        """Has this window erase and paint itself, and no other."""
        self._ask("repaint", window.handle)

    def copy(self, text: str) -> bool:
        """Puts a text on the clipboard, unless somebody else has it open."""
        return self._ask("copy", text)

    def counts(self) -> dict[str, int]:
        """Handles, GDI objects and USER objects. 0 is a count that Wine doesn't keep."""
        return self._ask("counts")

    def processor_seconds(self) -> float:
        return self._ask("cpu")

    def code_page(self) -> int:
        return self._ask("codepage")

    def _ask(self, *words: object, **decoding: Any) -> Any:
        print(*words, file=self._process.stdin, flush=True)
        answered, _, _ = select.select([self._process.stdout], [], [], 60)
        answer = self._process.stdout.readline() if answered else ""
        if not answer:
            raise TimeoutError(f"the probe did not answer {words[0]!r}")
        return json.loads(answer, **decoding)

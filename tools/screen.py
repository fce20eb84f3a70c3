"""A virtual screen with a window manager, a mouse and a keyboard."""

import os
import select
import subprocess
from collections.abc import Iterator
from contextlib import ExitStack, contextmanager
from dataclasses import dataclass
from pathlib import Path
from typing import NamedTuple

from PIL import Image, ImageGrab

from tools.waiting import stop, wait_for


class Area(NamedTuple):
    left: int
    top: int
    width: int
    height: int

    @property
    def centre(self) -> tuple[int, int]:
        return self.left + self.width // 2, self.top + self.height // 2


@dataclass
class Screen:
    display: str

    def input(self, *commands: object) -> None:
        """Works the mouse and the keyboard, in the words of xdotool."""
        self._xdotool(*commands).check_returncode()

    def find(self, title: str) -> str:
        """The id of a visible window with this in its title, or an empty text."""
        return self._xdotool(
            "search", "--onlyvisible", "--limit", 1, "--name", title
        ).stdout.strip()

    def picture(self, area: Area) -> Image.Image:
        left, top, width, height = area
        return ImageGrab.grab((left, top, left + width, top + height), xdisplay=self.display)

    def _xdotool(self, *words: object) -> subprocess.CompletedProcess:
        return subprocess.run(
            ["xdotool", *map(str, words)],
            env=os.environ | {"DISPLAY": self.display},
            stdout=subprocess.PIPE,
            text=True,
            timeout=30,
        )


@contextmanager
def virtual_screen(folder: Path, size: str = "1024x768") -> Iterator[Screen]:
    """Runs Xvfb on a free display number, and Openbox with its files in the folder."""
    folder.mkdir(parents=True, exist_ok=True)
    with ExitStack() as cleanup:
        server = subprocess.Popen(
            ["Xvfb", "-displayfd", "1", "-screen", "0", f"{size}x24", "-noreset"],
            stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL,
            text=True,
        )
        cleanup.callback(stop, server)
        answered, _, _ = select.select([server.stdout], [], [], 30)
        number = server.stdout.readline().strip() if answered else ""
        if not number:
            raise RuntimeError("the virtual screen (Xvfb) did not start")
        screen = Screen(f":{number}")

        ready = folder / "openbox-ready"
        ready.unlink(missing_ok=True)
        manager = subprocess.Popen(
            ["openbox", "--sm-disable", "--startup", f"touch {ready.name}"],
            env={"PATH": os.defpath, "DISPLAY": screen.display, "HOME": str(folder)},
            cwd=folder,
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
        )
        cleanup.callback(stop, manager)
        wait_for("the window manager", ready.exists)
        yield screen

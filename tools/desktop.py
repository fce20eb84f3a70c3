"""All that the program needs around it, on a virtual screen."""

from collections.abc import Iterator
from contextlib import closing, contextmanager
from dataclasses import dataclass
from pathlib import Path

from tools.probe import Probe
from tools.screen import Screen, virtual_screen
from tools.wine import Wine
from tools.word_stand_in.bridge import StandIn
from tools.word_stand_in.writer import Writer


@dataclass
class Desktop:
    screen: Screen
    wine: Wine
    probe: Probe
    word: StandIn


@contextmanager
def virtual_desktop(folder: Path) -> Iterator[Desktop]:
    """Keeps its Wine prefix and LibreOffice profile in the folder, and leaves no process behind."""
    with (
        virtual_screen(folder / "screen") as screen,
        Wine(folder / "wine", screen.display) as wine,
        closing(Writer(folder / "writer", display=None)) as writer,
        StandIn(wine, writer) as word,
        closing(Probe(wine)) as probe,
    ):
        writer.ready()
        yield Desktop(screen, wine, probe, word)

"""Each worker has one desktop. Each test gets a fresh run of the program on it."""

import shutil
from collections.abc import Iterator
from pathlib import Path

import pytest

from tests.end_to_end.support import Installation
from tools import BUILD, WINDOWS_BUILD
from tools.desktop import Desktop, virtual_desktop
from tools.driver import PROGRAM, Sumlark
from tools.wine import windows_path


@pytest.fixture(scope="session")
def home(worker_id: str) -> Path:
    return BUILD / "test" / worker_id


@pytest.fixture(scope="session")
def desktop(home: Path) -> Iterator[Desktop]:
    with virtual_desktop(home) as desktop:
        yield desktop


@pytest.fixture(scope="session")
def installation(home: Path, desktop: Desktop) -> Installation:
    """The program's own folder is searched first, so the recorder there is its explorer.exe."""
    installation = Installation(home / "program files")
    installation.folder.mkdir(exist_ok=True)
    shutil.copy(PROGRAM, installation.program)
    for name in ("explorer.exe", "browser.exe"):
        shutil.copy(WINDOWS_BUILD / "recorder.exe", installation.folder / name)

    browser = f'"{windows_path(installation.folder / "browser.exe")}" %1'
    registry = {
        r"HKEY_CURRENT_USER\Control Panel\Colors": {"ButtonFace": "236 233 216"},
        # A prefix that has just been made keeps its theme's colours here, in front of those above.
        r"HKEY_CURRENT_USER\Software\Wine\Temporary System Parameters": None,
    }
    for scheme in ("http", "https"):
        registry[rf"HKEY_CLASSES_ROOT\{scheme}\shell\open"] = None
        registry[rf"HKEY_CLASSES_ROOT\{scheme}\shell\open\command"] = {"": browser}
    desktop.wine.edit_registry(registry)
    return installation


@pytest.fixture
def app(desktop: Desktop, installation: Installation) -> Iterator[Sumlark]:
    installation.record.unlink(missing_ok=True)
    try:
        yield Sumlark(desktop, installation.program)
    finally:
        desktop.probe.kill()
        desktop.screen.input("mouseup", 1)
        desktop.word.before.clear()
        desktop.word.forget_instances()

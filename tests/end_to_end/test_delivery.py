"""What users get: the one file, and ./run."""

import os
import re
import subprocess
from contextlib import closing
from pathlib import Path

import pytest
from PIL import Image

from tests.end_to_end.support import assert_one_a4_page, build_setting, expect
from tools import ROOT, run
from tools.driver import PROGRAM
from tools.screen import virtual_screen
from tools.waiting import stop, wait_for

WINDOWS_OWN = "advapi32 comctl32 gdi32 imm32 kernel32 msvcrt ole32 oleaut32 user32 uxtheme".split()

# Both runs use the one prefix of ./run.
one_at_a_time = pytest.mark.xdist_group("run")


@pytest.fixture
def browsed(tmp_path: Path, monkeypatch: pytest.MonkeyPatch) -> Path:
    """The addresses that reach xdg-open, which for this test only writes them down."""
    opener, record = tmp_path / "xdg-open", tmp_path / "xdg-open.txt"
    opener.write_text('#!/bin/sh\necho "$1" >>"$0.txt"\n')
    opener.chmod(0o755)
    record.touch()
    monkeypatch.setenv("PATH", str(tmp_path), prepend=os.pathsep)
    return record


def test_the_program_is_one_small_file_that_needs_only_windows():
    assert PROGRAM.stat().st_size <= 1 << 20
    headers = subprocess.check_output(
        ["x86_64-w64-mingw32-objdump", "-p", PROGRAM], text=True, timeout=60
    )
    assert sorted(re.findall(r"dll name: (\w+)\.dll", headers.lower())) == WINDOWS_OWN
    for trait in ("pei-x86-64", "(Windows GUI)", "DYNAMIC_BASE", "NX_COMPAT"):
        assert trait in headers
    assert re.search(r"MajorSubsystemVersion\s+5\n", headers), "or the frame grows thicker"


@one_at_a_time
def test_run_without_a_display_leaves_a_demo_and_opens_no_browser(browsed):
    made = [run.DEMO / name for name in ("window.png", "sheet.doc", "sheet.pdf")]
    for path in made:
        path.unlink(missing_ok=True)
    environment = os.environ | {"DISPLAY": ""}
    output = subprocess.check_output([ROOT / "run"], env=environment, text=True, timeout=600)

    window, document, pdf = made
    assert output.splitlines()[-3:] == list(map(str, made))
    assert Image.open(window).size == (557, 317)
    sheet = subprocess.check_output(["antiword", "-m", "UTF-8.txt", document], timeout=60).decode()
    assert len(re.findall(r"\d+ \+ \d+ =", sheet)) == 18
    assert_one_a4_page(pdf)
    assert not browsed.read_text()


@one_at_a_time
def test_run_with_a_display_shows_a_sheet_that_outlives_the_program(tmp_path, browsed):
    with virtual_screen(tmp_path) as screen, closing(run.writer_for(screen.display)) as writer:
        launch = subprocess.Popen([ROOT / "run"], env=os.environ | {"DISPLAY": screen.display})
        try:
            window = wait_for("the window", lambda: screen.find("Sumlark V1.7"), seconds=300)
            screen.input("mousemove", "--window", window, 280, 252, "sleep", 1, "click", 1)
            wait_for("the sheet", lambda: screen.find("LibreOffice Writer"))
            screen.input("windowactivate", "--sync", window, "sleep", 1, "key", "Escape")
            assert launch.wait(60) == 0
        finally:
            stop(launch)
        (document,) = writer.ready().Components
        assert "家长签字" in document.Text.String
        expect(writer.shown_documents, 1)
    expect(lambda: browsed.read_text().splitlines(), [build_setting("makerWebAddress")])

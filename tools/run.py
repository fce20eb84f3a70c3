"""Starts Sumlark under Wine, with LibreOffice Writer standing in for Word."""

import os
import re
import signal
import subprocess
import sys
import time

from tools import BUILD
from tools.build import build
from tools.desktop import virtual_desktop
from tools.driver import PROGRAM, Sumlark
from tools.waiting import wait_for
from tools.wine import Wine
from tools.word_stand_in.bridge import StandIn
from tools.word_stand_in.writer import Writer

HOME = BUILD / "run"
DEMO = BUILD / "demo"


def say(message: str) -> None:
    print(message, flush=True)


def writer_for(display: str) -> Writer:
    """One for each display, since a LibreOffice that still shows sheets is tied to its own."""
    return Writer(HOME / ("writer" + re.sub(r"\W", "-", display)), display)


def run_on(display: str) -> int:
    """Returns the program's exit code when the user has closed it. Open sheets stay open."""
    if subprocess.run(["xdotool", "getmouselocation"], capture_output=True, timeout=30).returncode:
        raise RuntimeError(f"display {display} can't be opened; unset DISPLAY to run without one")

    writer = writer_for(display)
    try:
        with Wine(HOME / "wine", display, browser=True) as wine, StandIn(wine, writer) as word:
            writer.ready()
            say("Sumlark is starting. Its sheets open in LibreOffice Writer.")
            exit_code = wine.start(PROGRAM, stderr=subprocess.DEVNULL).wait()
            if word.instances:
                time.sleep(3)  # The maker's page is still on its way from Wine to the browser.
            return exit_code
    finally:
        if not writer.shown_documents():
            writer.close()


def run_demo() -> int:
    DEMO.mkdir(exist_ok=True)
    window, *sheets = (DEMO / name for name in ("window.png", "sheet.doc", "sheet.pdf"))
    with virtual_desktop(HOME) as desktop:
        say("There is no display: making one sheet on a virtual screen.")
        app = Sumlark(desktop)
        wait_for("the clock", lambda: app.controls()["状态条1"].text)
        app.picture().save(window)
        document = app.generate().word.document
        for sheet in sheets:
            document.save(sheet)
        app.press("Escape")
        exit_code = app.await_exit()
    for path in (window, *sheets):
        say(str(path))
    return exit_code


def main() -> int:
    for ending in (signal.SIGTERM, signal.SIGHUP):
        signal.signal(ending, signal.default_int_handler)
    try:
        say("Building sumlark.exe ...")
        build("windows", "sumlark", "word_stand_in", "probe")
        say("Preparing Wine and LibreOffice (the first time takes a while) ...")
        display = os.environ.get("DISPLAY")
        return run_on(display) if display else run_demo()
    except (RuntimeError, OSError, subprocess.SubprocessError) as failure:
        sys.exit(f"Sumlark could not be run: {failure}")
    except KeyboardInterrupt:
        return 130


if __name__ == "__main__":
    sys.exit(main())

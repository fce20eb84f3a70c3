"""Prints each figure beside its target. Nothing here passes or fails."""

import os
import time
from collections.abc import Iterator
from contextlib import ExitStack, closing, contextmanager
from statistics import median

from tools import BUILD, WINDOWS_BUILD
from tools.build import build
from tools.desktop import virtual_desktop
from tools.driver import PROGRAM, Sumlark
from tools.probe import Probe
from tools.screen import Area, Screen, virtual_screen
from tools.waiting import stop
from tools.wine import Wine

HOME = BUILD / "benchmark"
EMPTY_WINDOW = WINDOWS_BUILD / "empty_window.exe"
BARE_CONTROLS = WINDOWS_BUILD / "bare_controls.exe"
PROGRAMS = (EMPTY_WINDOW, BARE_CONTROLS, PROGRAM)
ALL_PROCESSORS = os.sched_getaffinity(0)
STARTS = 41
SHEETS = 50
WM_NULL = 0

# A screen that the window just fits is quick to photograph. The area leaves out the two things
# that never stand still, the caret and the clock, and holds what is painted last.
SMALL_SCREEN = "560x320"
STILL_AREA = Area(0, 155, 560, 130)


@contextmanager
def confined_to(processors: set[int]) -> Iterator[None]:
    """The processes that are started meanwhile stay confined."""
    os.sched_setaffinity(0, processors)
    try:
        yield
    finally:
        os.sched_setaffinity(0, ALL_PROCESSORS)


def await_picture(screen: Screen, finished: bytes) -> None:
    began = time.monotonic()
    while screen.picture(STILL_AREA).tobytes() != finished:
        if time.monotonic() - began > 30:
            raise TimeoutError("a window never looked as it did the first time")
        time.sleep(0.001)


def measure_start(processors: set[int]) -> None:
    finished, seconds = {}, {program: [] for program in PROGRAMS}
    with ExitStack() as stack:
        screen = stack.enter_context(virtual_screen(HOME / "screen", SMALL_SCREEN))
        screen.input("mousemove", 0, 0)
        with confined_to(processors):
            wine = stack.enter_context(Wine(HOME / "wine", screen.display))
            probe = stack.enter_context(closing(Probe(wine)))
        for program in PROGRAMS:
            probe.start(program)
            time.sleep(1)
            finished[program] = screen.picture(STILL_AREA).tobytes()
            probe.kill()
        for program in PROGRAMS * STARTS:
            time.sleep(0.2)
            with confined_to(processors):
                began = time.monotonic()
                process = wine.start(program)
            await_picture(screen, finished[program])
            seconds[program].append(time.monotonic() - began)
            stop(process)

    print(f"  with Wine on {len(processors)} of {len(ALL_PROCESSORS)} processors")
    typical = {program: median(seconds[program]) for program in PROGRAMS}
    for program in PROGRAMS:
        print(f"    {program.stem}: {typical[program] * 1000:.0f} ms")
    ratio = {yardstick: typical[PROGRAM] / typical[yardstick] for yardstick in PROGRAMS}
    print(f"    {ratio[BARE_CONTROLS]:.2f} times the bare controls (the target is at most 1.10)")
    print(f"    {ratio[EMPTY_WINDOW]:.2f} times the empty window")


def measure_starts() -> None:
    print(f"From the command to the painted window (medians of {STARTS})")
    measure_start(ALL_PROCESSORS)
    # Most of a start is calls to Wine's server, and each may have to wake another processor.
    measure_start({max(ALL_PROCESSORS)})


def measure_sheets() -> None:
    clicks, counts = [], []
    with virtual_desktop(HOME) as desktop:
        app = Sumlark(desktop)
        window = app.window()
        app.click("单选框3")
        processor_before = app.probe.processor_seconds()
        for _ in range(SHEETS):
            began = time.monotonic()
            instance = app.generate()
            app.probe.send(window, WM_NULL)  # Answered once the last pause is over.
            clicks.append(time.monotonic() - began)
            instance.word.close()
            held = sum(len(each.references) for each in desktop.word.instances)
            counts.append(app.probe.counts() | {"references to Word": held})
        processor = app.probe.processor_seconds() - processor_before

    # Processor time includes COM's share of every call, so the program's own work is less still.
    print(f"A click for 30 problems (mean of {SHEETS}; the target is at most 1%)")
    print(f"  {processor / SHEETS * 1000:.1f} ms of processor time", end=" ")
    print(f"in {sum(clicks) / SHEETS * 1000:.0f} ms: {processor / sum(clicks):.2%}")
    print(f"After the first sheet and after the last of {SHEETS} (the target is no growth)")
    for name, first in counts[0].items():
        print(f"  {name}: " + (f"{first}, {counts[-1][name]}" if first else "not reported by Wine"))


if __name__ == "__main__":
    build("windows", "word_stand_in", "probe", *(program.stem for program in PROGRAMS))
    measure_starts()
    measure_sheets()

"""Prints each figure beside its target. Nothing here passes or fails."""

import time
from contextlib import closing
from pathlib import Path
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
PROGRAMS = (PROGRAM, WINDOWS_BUILD / "empty_window.exe")
STARTS = 41
SHEETS = 50
WM_NULL = 0

# A screen that the window just fits is quick to photograph. The area leaves out the two things
# that never stand still, the caret and the clock, and holds what is painted last.
SMALL_SCREEN = "560x320"
STILL_AREA = Area(0, 155, 560, 130)


def seconds_until_shown(screen: Screen, wine: Wine, program: Path, finished: bytes) -> float:
    began = time.monotonic()
    process = wine.start(program)
    while screen.picture(STILL_AREA).tobytes() != finished:
        if time.monotonic() - began > 30:
            raise TimeoutError(f"{program.name} never looked as it did the first time")
        time.sleep(0.001)
    seconds = time.monotonic() - began
    stop(process)
    return seconds


def print_ratio(what: str, samples: dict[Path, list[float]]) -> None:
    ours, empty = (median(samples[program]) * 1000 for program in PROGRAMS)
    print(f"  {what}: {ours:.0f} ms against {empty:.0f} ms, ratio {ours / empty:.2f}")


def measure_start() -> None:
    finished, shown, idle = {}, {each: [] for each in PROGRAMS}, {each: [] for each in PROGRAMS}
    with (
        virtual_screen(HOME / "screen", SMALL_SCREEN) as screen,
        Wine(HOME / "wine", screen.display) as wine,
        closing(Probe(wine)) as probe,
    ):
        screen.input("mousemove", 0, 0)
        for program in PROGRAMS * STARTS:
            idle[program].append(probe.start(program))
            if program not in finished:
                time.sleep(1)
                finished[program] = screen.picture(STILL_AREA).tobytes()
            probe.kill()
            time.sleep(0.2)
            shown[program].append(seconds_until_shown(screen, wine, program, finished[program]))
            time.sleep(0.2)
    print(f"Start, against an empty window (medians of {STARTS}; the target is at most 1.5)")
    print_ratio("from the command to the finished picture on the screen", shown)
    print_ratio("of that, from CreateProcess until nothing is left to paint", idle)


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
    build("windows", "sumlark", "word_stand_in", "probe", "empty_window")
    measure_start()
    measure_sheets()

"""Builds everything and runs every check and suite. What can't run, or is skipped, has failed."""

import os
import subprocess
import sys
from collections.abc import Callable
from pathlib import Path
from xml.etree import ElementTree

from tools import BUILD, ROOT, WINDOWS_BUILD, lint
from tools.build import build
from tools.screen import virtual_screen
from tools.wine import Wine, windows_path

HOME = BUILD / "test"
SUITE_SECONDS = 1800

# Each worker has a screen, a Wine prefix and a LibreOffice of its own.
WORKERS = min(4, len(os.sched_getaffinity(0)))


def unit_tests(report: Path) -> int:
    command = [BUILD / "native" / "unit_tests", "--gtest_brief=1", f"--gtest_output=xml:{report}"]
    return subprocess.run(command, timeout=SUITE_SECONDS).returncode


def windows_tests(report: Path) -> int:
    """Under an English locale, where GBK is not the system's code page, and 8 hours from UTC."""
    with (
        virtual_screen(HOME / "english" / "screen") as screen,
        Wine(HOME / "english" / "wine", screen.display, "en_US.UTF-8") as wine,
    ):
        wine.environment["TZ"] = "CST-8"
        options = [
            "--gtest_brief=1",
            "--gtest_color=no",
            f"--gtest_output=xml:{windows_path(report)}",
        ]
        return wine.start(WINDOWS_BUILD / "windows_tests.exe", *options).wait(SUITE_SECONDS)


def python_tests(report: Path) -> int:
    options = [f"--numprocesses={WORKERS}", f"--basetemp={HOME / 'tmp'}", f"--junitxml={report}"]
    command = [sys.executable, "-m", "pytest", "--dist=loadgroup", "-q", *options]
    return subprocess.run(command, cwd=ROOT, timeout=SUITE_SECONDS).returncode


def run_check(check: Callable[[], str]) -> list[bool]:
    complaints = check()
    print(complaints, end="")
    return [not complaints]


def run_suite(suite: Callable[[Path], int]) -> list[bool]:
    """Whether each test passed, with one more failure for a suite that broke down."""
    report = HOME / f"{suite.__name__}.xml"
    report.unlink(missing_ok=True)
    try:
        exit_code = suite(report)
        cases = ElementTree.fromstring(report.read_text(errors="replace")).iter("testcase")
    except (RuntimeError, OSError, subprocess.SubprocessError, ElementTree.ParseError) as failure:
        print(f"The suite broke down: {failure}")
        return [False]
    results = [
        case.get("status") != "notrun"
        and not any(note.tag in ("failure", "error", "skipped") for note in case)
        for case in cases
    ]
    broke_down = not results or (exit_code != 0 and all(results))
    return results + [False] * broke_down


def main() -> int:
    sys.stdout.reconfigure(line_buffering=True)
    HOME.mkdir(parents=True, exist_ok=True)
    try:
        for preset in ("native", "windows"):
            print(f"== {preset} build")
            build(preset)
    except RuntimeError as failure:
        print(f"Stopped: {failure}.\n0 passed, 1 failed")
        return 1

    results = []
    steps = [(run_check, check) for check in lint.CHECKS]
    steps += [(run_suite, suite) for suite in (unit_tests, windows_tests, python_tests)]
    for run, step in steps:
        print("==", step.__name__.replace("_", " "))
        results += run(step)
    print(f"{results.count(True)} passed, {results.count(False)} failed")
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main())

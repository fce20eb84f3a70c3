"""What the end-to-end tests share."""

import re
import subprocess
from collections.abc import Callable
from contextlib import suppress
from dataclasses import dataclass
from datetime import date
from pathlib import Path

from tools import WINDOWS_BUILD
from tools.waiting import wait_for
from tools.word_stand_in.writer import Document

WM_CLOSE = 0x0010

NO_KIND = ("提示： ", "没有选择要生成的加、减、乘、除、分数、连续加减法题库！")


@dataclass
class Installation:
    """A copy of the program, beside recorders that take the place of the shell and the browser."""

    folder: Path

    @property
    def program(self) -> Path:
        return self.folder / "sumlark.exe"

    @property
    def record(self) -> Path:
        return self.folder / "started.txt"

    def started(self) -> list[str]:
        """The command lines of the recorders that were started."""
        return self.record.read_text(errors="replace").splitlines() if self.record.exists() else []


def build_setting(name: str) -> str:
    cache = (WINDOWS_BUILD / "CMakeCache.txt").read_text()
    return re.search(rf"^{name}:STRING=(.*)$", cache, re.MULTILINE)[1]


def expect(look: Callable[[], object], expected: object) -> None:
    """Input takes a moment to arrive, so this asserts what is seen in the end."""
    __tracebackhide__ = True
    with suppress(TimeoutError):
        wait_for("it", lambda: look() == expected, seconds=10)
        return
    assert look() == expected


def chinese_date(day: date) -> str:
    return f"{day.year}年{day.month}月{day.day}日"


def read_sheet(document: Document, kind: str, columns: int, began: date) -> list[str]:
    """Checks all that surrounds the problems, and returns them in reading order."""
    heading, gap, title, *table, closing = document.paragraphs()
    assert (heading.text, heading.points, gap.text) == ("数学作业练习", {24}, "")
    assert title.text == f"  {kind}运算题{' ' * 31}姓名：{' ' * 16}评分："
    assert closing.text in {f"家长签字：{' ' * 38}{chinese_date(d)}" for d in (began, date.today())}
    assert [(line.cell, line.points) for line in (title, closing)] == [(None, {10.5})] * 2

    problems = [paragraph for paragraph in table if paragraph.text.strip()]
    cells = [f"{column}{row}" for row in range(1, 12, 2) for column in "ABCDE"[:columns]]
    assert [(problem.cell, problem.points) for problem in problems] == [(c, {12}) for c in cells]
    assert table[-1].cell == f"{'ABCDE'[columns - 1]}12"
    return [problem.text for problem in problems]


def assert_one_a4_page(pdf: Path) -> None:
    facts = subprocess.check_output(["pdfinfo", pdf], text=True, timeout=60)
    assert re.search(r"^Pages: +1$", facts, re.MULTILINE) and "(A4)" in facts, facts

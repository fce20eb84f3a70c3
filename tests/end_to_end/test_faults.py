"""Whatever goes wrong, a click gives its message or its sheet, and the next click works."""

import dataclasses
import threading
from collections.abc import Iterator
from contextlib import ExitStack, closing, contextmanager
from datetime import date
from pathlib import Path

import pytest

from tests.end_to_end.support import WM_CLOSE, expect, read_sheet
from tools import ROOT
from tools.driver import PROGRAM, Sumlark
from tools.probe import Probe
from tools.waiting import wait_for
from tools.wine import Wine
from tools.word_stand_in.bridge import APP_PATH, INSTALLATION, SERVER_KEY, Instance
from tools.word_stand_in.members import WordError

BM_CLICK = 0x00F5

NOT_INSTALLED = ("无法打开表格：", "电 脑 没 有 安 装 WORD 软 件.")
WONT_START = ("无法打开表格：", "无法启动 WORD 软件，请检查 WORD 是否安装正确。")
NO_TEMPLATE = ("无法打开表格：", "无法写入作业模板文件。")
NO_DOCUMENT = ("无法打开表格：", "WORD 无法新建作业文档。")
INCOMPLETE = ("提示：", "部分内容没有写入 WORD，这份作业不完整，请重新生成。")


def refuse(_: Instance) -> None:
    raise WordError("refused")


def die_in_mid_sheet(word: Instance) -> None:
    if len(word.calls) > 40:
        word.die()


@contextmanager
def blocked(path: Path) -> Iterator[None]:
    """A folder in a file's place stops even root from writing it."""
    path.unlink(missing_ok=True)
    path.mkdir()
    try:
        yield
    finally:
        path.rmdir()


def temporary_template(wine: Wine) -> Path:
    return next(wine.drive_c.glob("users/*/Temp")) / "doc.doc"


def assert_recovers(app: Sumlark) -> Instance:
    """The next click makes a whole sheet, and the program then ends as it should."""
    began = date.today()
    word = app.generate()
    read_sheet(word.word.document, "加法", 3, began)
    app.press("Escape")
    assert app.await_exit() == 0
    return word


@pytest.mark.parametrize(
    "damage, message",
    [({APP_PATH: None}, NOT_INSTALLED), ({SERVER_KEY: {"": r"C:\gone.exe"}}, WONT_START)],
    ids=["no Word", "its program is gone"],
)
def test_a_broken_installation(app, desktop, damage, message):
    desktop.wine.edit_registry(damage)
    try:
        app.click("超级按钮1")
        assert app.dismiss_message() == message
    finally:
        desktop.wine.edit_registry(INSTALLATION)
    assert not app.word.instances
    assert_recovers(app)


@pytest.mark.parametrize(
    "member, fault, message, visible",
    [
        ("Create", refuse, WONT_START, False),
        ("Documents", refuse, WONT_START, True),
        ("Add", refuse, NO_DOCUMENT, True),
        ("Add", Instance.die, NO_DOCUMENT, False),
        ("TypeText", refuse, INCOMPLETE, True),
        ("TypeText", die_in_mid_sheet, INCOMPLETE, True),
    ],
)
def test_a_word_that_fails(app, member, fault, message, visible):
    app.word.before[member] = fault
    app.click("超级按钮1")
    assert app.dismiss_message() == message
    (failed,) = app.word.instances
    assert failed.word.visible == visible

    app.word.before.clear()
    assert_recovers(app)
    expect(lambda: failed.running, False)


@pytest.mark.parametrize("another_sheet", [False, True])
def test_word_closed_before_the_program(app, another_sheet):
    word = app.generate()
    word.die()
    expect(lambda: word.running, False)
    if another_sheet:
        assert_recovers(app)
    else:
        app.press("Escape")
        assert app.await_exit() == 0


def test_the_template_falls_back_to_the_temporary_folder(app, desktop):
    fallback = temporary_template(desktop.wine)
    with blocked(desktop.wine.drive_c / "windows" / "doc.doc"):
        with blocked(fallback):
            app.click("超级按钮1")
            assert app.dismiss_message() == NO_TEMPLATE
        assert [call.member for call in app.word.instances[0].calls] == ["Documents", "Visible"]
        word = assert_recovers(app)
    assert desktop.wine.unix_path(word.calls[1].arguments[0]) == fallback
    assert fallback.read_bytes() == (ROOT / "resources/templates/sheet18.doc").read_bytes()


@contextmanager
def generation_held_up(app: Sumlark) -> Iterator[None]:
    """Within, the program is waiting for Word's answer to a call."""
    arrived, go_on = threading.Event(), threading.Event()
    app.word.before["Size"] = lambda _: (arrived.set(), go_on.wait(60))
    app.click("超级按钮1")
    try:
        wait_for("the call", arrived.is_set)
        yield
    finally:
        go_on.set()


def test_clicks_during_a_generation_start_no_second_one_inside_it(app):
    began = date.today()
    button = app.controls()["超级按钮1"]
    with generation_held_up(app):
        app.click("超级按钮1")
        app.probe.send(button, BM_CLICK)
        assert len(app.word.instances) == 1
    read_sheet(app.await_sheet(0).word.document, "加法", 3, began)
    app.press("Escape")
    assert app.await_exit() == 0
    for word in app.word.instances:  # The mouse click may have waited its turn.
        read_sheet(word.word.document, "加法", 3, began)


def test_a_close_request_during_a_generation_waits_for_the_sheet(app, installation):
    began = date.today()
    window = app.window()
    with generation_held_up(app):
        app.probe.send(window, WM_CLOSE)
        assert app.window() and not installation.started()
    assert app.await_exit() == 0
    (word,) = app.word.instances
    read_sheet(word.word.document, "加法", 3, began)
    assert word.references == []
    expect(lambda: len(installation.started()), 1)


def test_a_system_that_is_not_chinese(app, desktop, installation):
    texts = {name: control.text for name, control in app.controls().items() if not control.panes}
    pictures = {name: app.picture(name) for name in ("选择框7", "分组框3", "标签1")}
    app.probe.kill()

    english = Wine(desktop.wine.folder, desktop.screen.display, "en_US.UTF-8")
    with ExitStack() as cleanup:
        probe = cleanup.enter_context(closing(Probe(english)))
        cleanup.callback(probe.kill)
        assert (desktop.probe.code_page(), probe.code_page()) == (936, 1252)
        app = Sumlark(dataclasses.replace(desktop, probe=probe), installation.program)
        assert {name: app.controls()[name].text for name in texts} == texts
        for name, picture in pictures.items():
            expect(lambda: app.picture(name) == picture, True)
        assert_recovers(app)


def test_a_damaged_banner_ends_the_program_with_an_error_box(desktop, tmp_path):
    banner = (ROOT / "resources/banner.jpg").read_bytes()
    program = PROGRAM.read_bytes()
    (tmp_path / "damaged.exe").write_bytes(program.replace(banner, bytes(len(banner))))
    desktop.probe.start(tmp_path / "damaged.exe")
    try:
        (box,) = desktop.probe.windows()
        assert box.text == "错误"
        desktop.probe.post(box, WM_CLOSE)
        expect(desktop.probe.exit_code, -1)
    finally:
        desktop.probe.kill()

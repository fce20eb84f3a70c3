"""The main window, worked from outside with the mouse and the keyboard."""

import re
import time
from datetime import date
from pathlib import Path

import pytest
from PIL import Image, ImageChops, ImageStat

from tests.end_to_end.support import NO_KIND, WM_CLOSE, build_setting, chinese_date, expect
from tools import ROOT
from tools.desktop import Desktop
from tools.driver import NAMES, Sumlark
from tools.probe import Window
from tools.screen import Area
from tools.waiting import wait_for
from tools.wine import DESKTOP_KEY, LOOK, THEME_KEY, Registry

WM_QUERYENDSESSION, WM_SYSCOMMAND = 0x0011, 0x0112
SC_MINIMIZE, SC_CLOSE, SC_RESTORE = 0xF020, 0xF060, 0xF120
WS_MAXIMIZEBOX, WS_MINIMIZEBOX, WS_THICKFRAME, WS_MINIMIZE = 1 << 16, 1 << 17, 1 << 18, 1 << 29
WS_DISABLED = 1 << 27

BLACK, WHITE = (0, 0, 0), (255, 255, 255)
FACE, LIGHT_FACE = (236, 233, 216), (255, 252, 235)
SLOGAN = " 不要让童年太累..."

# The children of each parent from the top of the stack down: place, size and text at start.
LAYOUT = {
    "window": [
        ("分组框3", 437, 204, 114, 59, "小数点选择："),
        ("超级链接框1", 406, 268, 136, 17, build_setting("makerLinkCaption")),
        ("Word程序", 40, 8, 32, 32, ""),
        ("Word文档集", 8, 8, 32, 32, ""),
        ("状态条1", 0, 266, 392, 20, ""),
        ("图片框1", -13, -7, 566, 100, ""),
        ("分组框1", 0, 88, 553, 178, ""),
    ],
    "分组框1": [
        ("选择框12", 62, 80, 69, 24, "逆向减法"),
        ("选择框11", 62, 52, 69, 24, "逆向加法"),
        ("选择框10", 338, 52, 48, 24, "分数"),
        ("分组框2", 2, 116, 114, 59, "生成题数："),
        ("选择框9", 143, 75, 82, 32, "连续加减法"),
        ("选择框8", 143, 52, 74, 24, "连续加法"),
        ("选择框5", 393, 52, 48, 24, "加减混合"),
        ("选择框6", 449, 52, 48, 24, "乘除混合"),
        ("选择框7", 505, 44, 44, 39, "加减乘除混合"),
        ("时钟1", 432, 8, 26, 26, ""),
        ("编辑框19", 552, 24, 80, 20, ""),
        ("超级按钮1", 162, 116, 228, 54, "生 成 题 库"),
        ("选择框4", 282, 52, 48, 24, "除法"),
        ("选择框3", 226, 52, 48, 24, "乘法"),
        ("选择框2", 6, 80, 48, 24, "减法"),
        ("选择框1", 6, 52, 48, 24, "加法"),
        ("编辑框2", 327, 17, 80, 20, "100"),
        ("编辑框1", 218, 17, 80, 20, "1"),
        ("标签1", 145, 15, 256, 24, f"生成范围从：{' ' * 15}到{' ' * 12}"),
    ],
    "分组框2": [
        ("单选框1", 8, 17, 48, 17, "18题"),
        ("单选框2", 63, 17, 48, 17, "24题"),
        ("单选框3", 8, 37, 48, 17, "30题"),
    ],
    "分组框3": [
        ("编辑框3", 39, 35, 22, 20, "2"),
        ("单选框4", 8, 17, 84, 17, "不加小数点"),
        ("单选框5", 8, 37, 104, 17, "加    位小数点"),
    ],
}

TAB_ORDER = """
    编辑框1 编辑框2 选择框1 选择框2 选择框3 选择框4 超级按钮1 编辑框19 选择框7 选择框6 选择框5
    选择框8 选择框9 单选框3 单选框2 单选框1 单选框5 单选框4 编辑框3 选择框10 选择框11 选择框12
""".split()

HINT_WORDS = """
    加法 减法 乘法 除法 加减混合 乘除混合 加减乘除混合 加法连续运算 加减法连续运算 分数 逆向加法 逆向减法
""".split()


def ticked(app: Sumlark, kind: str) -> set[str]:
    return {name for name, box in app.controls().items() if box.ticked and name.startswith(kind)}


def pane(app: Sumlark, index: int) -> str:
    return app.controls()["状态条1"].panes[index][1]


def text_of(app: Sumlark, control: str) -> str:
    return app.controls()[control].text


def colours(picture: Image.Image) -> set[tuple[int, int, int]]:
    return set(picture.getdata())


def ink(picture: Image.Image, colour: tuple[int, int, int]) -> tuple[int, int, int, int] | None:
    """The box around the pixels of exactly this colour."""
    mask = Image.new("1", picture.size)
    mask.putdata([pixel == colour for pixel in picture.getdata()])
    return mask.getbbox()


def caption_of(app: Sumlark, control: str) -> Image.Image:
    """The part of the control that its black text takes up."""
    picture = app.picture(control)
    return picture.crop(ink(picture, BLACK))


def restart_under(look: Registry, desktop: Desktop, program: Path) -> Sumlark:
    """A program reads these settings as it starts, so the usual ones can be put back at once."""
    desktop.probe.kill()
    desktop.wine.edit_registry(look)
    try:
        return Sumlark(desktop, program)
    finally:
        desktop.wine.edit_registry(LOOK)


def test_at_start_everything_is_at_its_place_and_default(app):
    def rows(parent: Window) -> list[tuple]:
        left, top, *_ = parent.client
        return [
            (NAMES[child.number], child.area.left - left, child.area.top - top, *child.area[2:])
            + ("" if child.panes else child.text,)
            for child in parent.children
        ]

    window, controls = app.window(), app.controls()
    assert window.text == "Marenvo系列软件之 --- Sumlark V1.7"
    assert window.area == (233, 225, 557, 317)
    assert window.style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME) == WS_MINIMIZEBOX
    parents = {"window": window} | {name: c for name, c in controls.items() if c.children}
    assert {name: rows(parent) for name, parent in parents.items()} == LAYOUT
    assert {name for name, c in controls.items() if not c.shown} == {"时钟1", "Word程序", "Word文档集"}
    assert ticked(app, "") == {"选择框1", "单选框1", "单选框4"}
    assert [edge for edge, _ in controls["状态条1"].panes] == [188, 358]
    assert pane(app, 1) == SLOGAN


def test_the_banner_and_the_range_line_are_drawn(app):
    left, top, *_ = app.window().client
    banner = Image.open(ROOT / "resources/banner.jpg").resize((566, 100)).crop((13, 7, 564, 100))

    def banner_error() -> float:
        seen = app.screen.picture(Area(left, top, *banner.size))
        return max(ImageStat.Stat(ImageChops.difference(seen.reduce(8), banner.reduce(8))).mean)

    expect(lambda: banner_error() < 8, True)

    inside = app.picture("编辑框2").crop((2, 2, 78, 18))
    assert colours(inside) == {BLACK, WHITE}
    text_left, text_top, text_right, text_bottom = ink(inside, WHITE)
    assert abs(text_left - (76 - text_right)) <= 2 and abs(text_top - (16 - text_bottom)) <= 2

    gap = app.screen.picture(Area(left + 298, top + 88 + 17, 29, 20))
    glyph_left, _, glyph_right, _ = ink(gap, BLACK)
    assert 0 < glyph_left and glyph_left + 9 < glyph_right < 29, "到 stands whole between the boxes"


def test_the_places_are_readable_and_long_captions_wrap(app):
    expect(lambda: colours(app.picture("编辑框3").crop((2, 2, 20, 18))), {BLACK, WHITE})
    for name, lines in {"选择框4": 1, "选择框5": 2, "选择框7": 3}.items():
        expect(lambda: round(caption_of(app, name).height / 12), lines)


def test_enlarged_system_fonts_leave_the_captions_as_they_are(app, desktop, installation):
    names = ("标签1", "选择框5", "选择框7", "选择框9", "单选框2")
    app.click("选择框1")  # This takes the blinking caret out of the picture.
    expect(app.focus, "选择框1")
    captions = {name: caption_of(app, name) for name in names}
    link, client = app.picture("超级链接框1"), app.window().client

    app = restart_under({DESKTOP_KEY: {"LogPixels": 120}}, desktop, installation.program)
    assert app.window().client.height < client.height, "the system's title bar has grown"
    app.click("选择框1")
    expect(lambda: [name for name in names if caption_of(app, name) != captions[name]], [])
    assert app.picture("超级链接框1") == link


def test_under_a_theme_every_box_has_the_face_behind_its_black_caption(app, desktop, installation):
    classic = app.picture("选择框1")
    app = restart_under({THEME_KEY: {"ThemeActive": "1"}}, desktop, installation.program)
    for name in ("选择框1", "选择框7", "单选框2", "单选框4"):
        caption = (17, 0, *app.areas[name][2:])
        expect(lambda: colours(app.picture(name).crop(caption)), {FACE, BLACK})
    assert app.picture("选择框1") != classic


def test_a_repaint_of_the_large_group_box_leaves_the_others_whole(app):
    large = app.controls()["分组框1"]
    before = app.picture("分组框3"), app.picture("分组框2")
    assert BLACK in colours(before[0].crop((0, 0, 114, 14)))
    app.probe.repaint(large)
    time.sleep(0.5)
    assert (app.picture("分组框3"), app.picture("分组框2")) == before


def test_tab_goes_round_its_stops_both_ways_and_ticks_nothing(app):
    for key, stops in (("Tab", TAB_ORDER[1:]), ("shift+Tab", TAB_ORDER[:0:-1])):
        for stop in [*stops, "编辑框1"]:
            app.press(key)
            expect(app.focus, stop)
    assert ticked(app, "") == {"选择框1", "单选框1", "单选框4"}


def test_radio_boxes_follow_clicks_and_arrows_within_their_group(app):
    for action, target, other in [
        ("click", "单选框1", "单选框4"),
        ("Down", "单选框3", "单选框4"),
        ("Right", "单选框2", "单选框4"),
        ("Up", "单选框3", "单选框4"),
        ("Left", "单选框1", "单选框4"),
        ("click", "单选框5", "单选框1"),
        ("Down", "单选框4", "单选框1"),
        ("Down", "单选框5", "单选框1"),
        ("click", "单选框2", "单选框5"),
    ]:
        app.click(target) if action == "click" else app.press(action)
        expect(lambda: (app.focus(), ticked(app, "单选框")), (target, {target, other}))


def test_in_an_edit_box_the_arrows_move_the_caret(app):
    app.fill("编辑框2", "24")
    app.press("Left", "Left", "1", "Right", "3")
    expect(lambda: text_of(app, "编辑框2"), "1234")


def test_the_focus_returns_after_minimizing(app):
    app.click("选择框5")
    expect(app.focus, "选择框5")
    app.probe.post(app.window(), WM_SYSCOMMAND, SC_MINIMIZE)
    expect(app.focus, None)
    time.sleep(0.5)  # The window manager follows at its own pace.
    app.probe.post(app.window(), WM_SYSCOMMAND, SC_RESTORE)
    expect(app.focus, "选择框5")


def test_the_kind_boxes_are_a_selector_with_hints(app):
    def state() -> tuple[set[str], str]:
        return ticked(app, "选择框"), pane(app, 1)

    app.click("选择框1")
    expect(state, (set(), SLOGAN))
    for number in range(12, 0, -1):
        app.click(f"选择框{number}")
        expect(state, ({f"选择框{number}"}, f"  选择{HINT_WORDS[number - 1]}题库"))
    app.press("Tab", "space")
    expect(state, ({"选择框2"}, "  选择减法题库"))
    app.press("space")
    expect(state, (set(), "  选择减法题库"))


def test_the_places_box_filters_typing_but_not_pasting(app):
    for typed, kept in (("a.+ 7", "7"), ("34", "3"), ("x-", "-")):
        app.fill("编辑框3", typed)
        expect(lambda: text_of(app, "编辑框3"), kept)
    app.press("BackSpace")
    expect(lambda: text_of(app, "编辑框3"), "")

    for step, (pasted, kept) in enumerate((("２", ""), ("ab", "a"))):
        wait_for("the clipboard", lambda: app.probe.copy(pasted))
        app.click("编辑框3")
        app.press("ctrl+v")
        app.fill("编辑框1", f"any text {step}")
        expect(lambda: text_of(app, "编辑框1"), f"any text {step}")
        assert text_of(app, "编辑框3") == kept
    app.click("超级按钮1")
    assert app.dismiss_message() == ("提示： ", "支持输入的小数点位数范围 1－－5位 之间！")


def test_a_click_above_the_line_of_an_edit_box_reaches_it(app):
    area = app.areas["编辑框2"]
    app.screen.input("mousemove", area.left + 5, area.top + 2, "click", 1)
    expect(app.focus, "编辑框2")


def test_the_clock_goes_on_under_the_message_of_a_refused_click(app):
    began = date.today()
    app.click("选择框1")
    app.press("Tab", "Tab", "Tab", "Tab", "space")
    wait_for("the message", lambda: app.find("#32770"))
    assert app.window().style & WS_DISABLED
    earlier = pane(app, 0)
    later = wait_for("a tick", lambda: (now := pane(app, 0)) != earlier and now, seconds=5)
    day = re.fullmatch(r"(.*日)(\d+时(\d+分(\d+秒)?)?)?", later)[1]
    assert day in {chinese_date(began), chinese_date(date.today())}
    assert app.dismiss_message() == NO_KIND
    assert (app.focus(), pane(app, 1)) == ("超级按钮1", SLOGAN)


def test_the_button_lights_up_and_sinks(app):
    def look() -> tuple:
        """The face, the frame's two corners, and where the caption begins."""
        picture = app.picture("超级按钮1")
        face, *corners = map(picture.getpixel, [(5, 5), (0, 0), (227, 53)])
        return face, *corners, (ink(picture, BLACK) or ())[:2]

    def point_at_its_foot() -> None:
        """From there the tooltip hides nothing of the button."""
        area = app.areas["超级按钮1"]
        app.screen.input("mousemove", area.centre[0], area.top + area.height - 3)

    left, top, right, bottom = wait_for("the caption", lambda: ink(app.picture("超级按钮1"), BLACK))
    assert abs(left - (228 - right)) <= 3 and abs(top - (54 - bottom)) <= 3
    idle = (FACE, FACE, FACE, (left, top))
    assert look() == idle

    point_at_its_foot()
    expect(lambda: look()[0], LIGHT_FACE)
    _, highlight, shadow, caption = look()
    assert sum(highlight) > sum(FACE) > sum(shadow) and caption == (left, top)

    app.screen.input("mousedown", 1)
    expect(look, (LIGHT_FACE, shadow, highlight, (left + 1, top + 1)))
    app.point_at("标签1")
    app.screen.input("mouseup", 1)
    expect(look, idle)
    assert app.focus() == "超级按钮1" and not app.word.instances

    app.screen.input("mousemove_relative", 0, 1, "mousedown", 1)
    point_at_its_foot()
    time.sleep(0.5)
    assert look() == idle, "a drag from outside doesn't light it"


def test_the_button_has_its_tooltip(app):
    app.point_at("超级按钮1")
    tooltip = wait_for("the tooltip", lambda: app.find("tooltips_class32"))
    assert tooltip.text == "汇聚全国各大院校百万数学题库，随机抽取，生成每篇作业题目皆不相同！"
    app.point_at("标签1")
    expect(lambda: app.find("tooltips_class32"), None)


def test_the_link_opens_on_the_press_and_once_on_a_double_click(app, installation):
    def expect_colour(colour: tuple[int, int, int]) -> None:
        expect(lambda: colours(app.picture("超级链接框1")), {FACE, colour})

    def opened() -> list[str]:
        return [line.rpartition(" ")[2] for line in installation.started()]

    address = build_setting("makerWebAddress")
    expect_colour((0, 0, 255))
    app.point_at("超级链接框1")
    expect_colour((49, 106, 197))

    app.screen.input("mousedown", 1)
    expect(opened, [address])
    app.point_at("标签1")
    app.screen.input("mouseup", 1)
    expect_colour((128, 0, 0))

    time.sleep(0.6)  # Or the next press would be the second of a double click.
    app.point_at("超级链接框1")
    app.screen.input("click", "--repeat", 2, "--delay", 30, 1)
    expect(opened, [address] * 2)
    time.sleep(1)
    assert opened() == [address] * 2


def click_close_box(app: Sumlark) -> None:
    area = app.window().area
    app.screen.input("mousemove", area.left + area.width - 12, area.top + 12, "click", 1)


def close_from_system_menu(app: Sumlark) -> None:
    area = app.window().area
    app.screen.input("mousemove", area.left + 12, area.top + 12, "click", 1)
    wait_for("the system menu", lambda: app.find("#32768"))
    app.press("c")


def close_while_minimized(app: Sumlark) -> None:
    window = app.window()
    app.probe.post(window, WM_SYSCOMMAND, SC_MINIMIZE)
    wait_for("the window to shrink", lambda: app.window().style & WS_MINIMIZE)
    app.probe.post(window, WM_SYSCOMMAND, SC_CLOSE)


def escape_from(control: str):
    return lambda app: (app.click(control), app.press("Escape"))


@pytest.mark.parametrize(
    "close",
    [
        click_close_box,
        close_from_system_menu,
        close_while_minimized,
        pytest.param(lambda app: app.press("alt+F4"), id="Alt+F4"),
        pytest.param(escape_from("编辑框1"), id="Escape in an edit box"),
        pytest.param(escape_from("选择框3"), id="Escape on a check box"),
    ],
)
def test_every_way_of_closing_starts_the_exit_command_once(app, installation, close):
    app.generate()
    close(app)
    assert app.await_exit() == 0
    expect(installation.started, ["explorer.exe " + build_setting("makerWebAddress")])


def test_closing_starts_nothing_when_no_click_has_passed_the_checks(app, installation):
    app.click("选择框1")
    app.click("超级按钮1")
    assert app.dismiss_message() == NO_KIND
    app.probe.post(app.window(), WM_CLOSE)
    assert app.await_exit() == 0
    time.sleep(1)
    assert not installation.started()


def test_nothing_else_closes_the_window(app):
    assert app.probe.send(app.window(), WM_QUERYENDSESSION)
    app.press("shift+Escape", "ctrl+Escape", "Return", "F1", "Tab")
    expect(app.focus, "编辑框2")
    assert not app.word.instances

"""Real clicks, and the sheet read back from the real document."""

import re
from datetime import date

import pytest

from tests.end_to_end.support import assert_one_a4_page, expect, read_sheet
from tools import ROOT

SIZES = {18: ("单选框1", 3), 24: ("单选框2", 4), 30: ("单选框3", 5)}

ADD, SUBTRACT, MULTIPLY, DIVIDE = "n + n =", "n - n =", "n × n =", "n ÷ n ="
CHAIN = "连续加减法题型不支持小数点生成！"
REVERSE = "逆向题型不支持小数点生成！"

# In the order of the boxes: the kind, its forms by the problem from which they hold, and the
# message with which it refuses decimals.
KINDS = [
    ("加法", {1: ADD}, None),
    ("减法", {1: SUBTRACT}, None),
    ("乘法", {1: MULTIPLY}, None),
    ("除法", {1: DIVIDE}, None),
    ("加减混合", {1: ADD, 10: SUBTRACT}, None),
    ("乘除混合", {1: MULTIPLY, 10: DIVIDE}, None),
    ("加减乘除混合", {1: ADD, 6: SUBTRACT, 11: MULTIPLY, 16: DIVIDE}, None),
    ("连续加法", {1: "n + n + n + n + n ="}, CHAIN),
    (
        "连续加减法",
        {1: "n + n - n + n - n =", 8: "n + n + n - n - n =", 15: "n + n - n + n + n ="},
        CHAIN,
    ),
    ("分数", {1: "n / n ="}, "分数题型不支持小数点生成！"),
    ("逆向加法", {1: "n + (     ) = n"}, REVERSE),
    ("逆向减法", {1: "n - (     ) = n"}, REVERSE),
]


def expected_forms(kind: str, stretches: dict[int, str], size: int) -> list[str]:
    forms = [stretches[max(s for s in stretches if s <= n)] for n in range(1, size + 1)]
    if size == 30 and kind == "加减混合":
        for number in (11, 12, 13, 17, 18, 20, 21):
            forms[number - 1] = ADD
    if size == 30 and kind.startswith("连续"):
        forms = [form[: len("n + n + n + n")] + " =" for form in forms]
    return forms


@pytest.mark.parametrize("decimals", [False, True], ids=["whole", "decimals"])
@pytest.mark.parametrize("size", SIZES)
@pytest.mark.parametrize("box", range(1, 13))
def test_every_kind_and_size(app, tmp_path, box, size, decimals):
    kind, stretches, refusal = KINDS[box - 1]
    size_box, columns = SIZES[size]
    if box != 1:
        app.click(f"选择框{box}")
    app.click(size_box)
    app.click("单选框5" if decimals else "单选框4")

    if decimals and refusal:
        app.click("超级按钮1")
        assert app.dismiss_message() == ("提示：", refusal)
        assert not app.word.instances
        return

    began = date.today()
    document = app.generate().word.document
    problems = read_sheet(document, kind, columns, began)
    number = r"\b(100|[1-9]?\d)" + (r"\.[1-9]\d\b" if decimals else r"\b")
    assert [re.sub(number, "n", text) for text in problems] == expected_forms(kind, stretches, size)
    assert len(set(problems)) > size * 2 // 3

    # A chain with 100 in it can wrap. LibreOffice's page has room for two such rows, and about
    # one sheet in twelve draws more.
    rows_with_100 = {place // columns for place, text in enumerate(problems) if "100" in text}
    if not kind.startswith("连续") or len(rows_with_100) <= 2:
        document.save(tmp_path / "sheet.pdf")
        assert_one_a4_page(tmp_path / "sheet.pdf")


def test_the_range_and_the_places_reach_the_sheet(app, tmp_path):
    app.fill("编辑框1", "90")
    app.fill("编辑框2", " 99x")
    app.fill("编辑框3", "5")
    app.click("单选框2")
    app.click("单选框5")
    began = date.today()
    document = app.generate().word.document
    for problem in read_sheet(document, "加法", 4, began):
        assert re.fullmatch(r"9\d\.\d{5} \+ 9\d\.\d{5} =", problem)
    document.save(tmp_path / "sheet.pdf")
    assert_one_a4_page(tmp_path / "sheet.pdf")


def test_a_sheet_of_30_costs_130_calls_and_replaces_its_template(app, desktop):
    template = desktop.wine.drive_c / "windows" / "d30.doc"
    template.write_bytes(b"stale" * 100_000)
    app.click("单选框3")
    word = app.generate()

    assert [call.status for call in word.calls] == [0] * 130
    assert len(word.lookups) == len(set(word.lookups)) <= 12
    assert len(word.locales) == 1
    assert word.calls[1].arguments == [r"c:\windows\d30.doc"]
    assert template.read_bytes() == (ROOT / "resources/templates/sheet30.doc").read_bytes()
    assert word.word.visible


def test_each_click_has_a_word_of_its_own_that_is_let_go_of_but_not_closed(app):
    began = date.today()
    first = app.generate()
    assert first.references == ["Application", "Documents"]
    app.click("选择框2")
    second = app.generate()
    assert (first.references, second.references) == ([], ["Application", "Documents"])
    expect(lambda: first.running, False)

    app.press("Escape")
    assert app.await_exit() == 0
    assert second.references == []
    expect(lambda: second.running, False)
    read_sheet(first.word.document, "加法", 3, began)
    read_sheet(second.word.document, "减法", 3, began)

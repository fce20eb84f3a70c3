"""Works the real program the way a user does: with the mouse and the keyboard."""

from pathlib import Path

from PIL import Image

from tools import WINDOWS_BUILD
from tools.desktop import Desktop
from tools.probe import Window
from tools.waiting import wait_for
from tools.word_stand_in.bridge import Instance

PROGRAM = WINDOWS_BUILD / "sumlark.exe"

# The system knows each control by its number.
NAMES = {
    369164290: "图片框1", 369164291: "分组框1", 369164292: "状态条1", 369164293: "标签1",
    369164294: "编辑框1", 369164295: "编辑框2", 369164300: "选择框1", 369164301: "选择框2",
    369164302: "选择框3", 369164303: "选择框4", 369164304: "超级按钮1", 369164333: "Word程序",
    369164334: "Word文档集", 369164335: "编辑框19", 369164577: "时钟1", 369164579: "超级链接框1",
    369164606: "选择框5", 369164607: "选择框6", 369164608: "选择框7", 369164930: "选择框8",
    369164931: "选择框9", 369165338: "分组框2", 369165339: "单选框1", 369165340: "单选框2",
    369165341: "单选框3", 369165603: "分组框3", 369165604: "单选框4", 369165606: "单选框5",
    369165607: "编辑框3", 369165968: "选择框10", 369166579: "选择框11", 369166580: "选择框12",
}  # fmt: skip


class Sumlark:
    """One run of the program."""

    def __init__(self, desktop: Desktop, program: Path = PROGRAM):
        self.screen, self.probe, self.word = desktop.screen, desktop.probe, desktop.word
        self.screen.input("mousemove", 0, 0)
        self.probe.start(program)
        wait_for("the window to take the focus", self.focus)
        self.areas = {name: control.area for name, control in self.controls().items()}

    def find(self, class_name: str) -> Window | None:
        return next((top for top in self.probe.windows() if top.class_name == class_name), None)

    def window(self) -> Window:
        return self.find("SumlarkWindow")

    def controls(self) -> dict[str, Window]:
        return {NAMES[control.number]: control for control in self.window().descendants()}

    def focus(self) -> str | None:
        return next((name for name, control in self.controls().items() if control.focused), None)

    def picture(self, control: str | None = None) -> Image.Image:
        return self.screen.picture(self.areas[control] if control else self.window().area)

    def point_at(self, control: str) -> None:
        self.screen.input("mousemove", *self.areas[control].centre)

    def click(self, control: str) -> None:
        # Off its edit box for 单选框5, and in the tick square of any box.
        area = self.areas[control]
        self.screen.input("mousemove", area.left + 6, area.centre[1], "click", 1)

    def press(self, *keys: str) -> None:
        self.screen.input("key", *keys)

    def fill(self, edit_box: str, text: str) -> None:
        self.click(edit_box)
        self.press("Home", "shift+End", "Delete")
        self.screen.input("type", "--", text)

    def generate(self) -> Instance:
        """Clicks the button and returns its Word, once the click has come to a normal end."""
        earlier = len(self.word.instances)
        self.click("超级按钮1")
        return self.await_sheet(earlier)

    def await_sheet(self, number: int) -> Instance:
        """Waits for the end of the click that starts the Word of this number, counted from 0."""
        word = wait_for("Word to start", lambda: self.word.instances[number:], seconds=60)[0]
        wait_for("the typing", lambda: any(call.member == "TypeText" for call in word.calls))
        wait_for("the end of the sheet", lambda: "Selection" not in word.references)
        return word

    def dismiss_message(self) -> tuple[str, str]:
        """Waits for a message box, clicks its one button and returns its title and its message."""
        box = wait_for("a message box", lambda: self.find("#32770"))
        shown = [child for child in box.children if child.shown and child.text]
        (button,) = (child for child in shown if child.class_name == "Button")
        (message,) = (child.text for child in shown if child is not button)

        def clicked_away() -> bool:
            self.screen.input("mousemove", *button.area.centre, "click", 1, "sleep", 0.2)
            return not self.find("#32770")

        wait_for("the message box to close", clicked_away)
        wait_for("the window to take the focus again", self.focus)
        return box.text, message

    def await_exit(self) -> int:
        wait_for("the program to end", lambda: self.probe.exit_code() is not None)
        return self.probe.exit_code()

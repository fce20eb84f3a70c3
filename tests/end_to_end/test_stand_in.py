"""The stand-in is only a witness if it is strict, and if a wrong move shows in its document."""

from types import SimpleNamespace

import pytest

from tools import ROOT
from tools.wine import windows_path
from tools.word_stand_in import bridge
from tools.word_stand_in.members import Kind


def text(value: str) -> str:
    return "".join(f"{ord(character)}," for character in value)


class Client:
    """Speaks to an instance as the COM server does."""

    def __init__(self, stand_in: bridge.StandIn):
        self.instance = bridge.Instance(stand_in, connection=None)
        self.application = self.instance.answer("create")[1]

    def call(self, target: int, name: str, kind: Kind, rest: str = "0") -> bridge.Reply:
        """The rest is the named arguments after their count, then all from last to first."""
        status, dispid = self.instance.answer(f"lookup {target} 1033 {text(name)}")
        if status:
            return status, 0
        return self.instance.answer(f"invoke {target} 1033 {dispid} {kind:d} {rest}")


@pytest.fixture
def word(desktop):
    client = Client(desktop.word)
    template = text(windows_path(ROOT / "resources/templates/sheet18.doc"))
    documents = client.call(client.application, "documents", Kind.GET)[1]
    assert client.call(client.application, "Selection", Kind.GET)[0] == bridge.DISP_E_EXCEPTION
    document = client.call(documents, "ADD", Kind.METHOD, f"0 8:{template}")[1]
    selection = client.call(client.application, "Selection", Kind.GET)[1]
    yield SimpleNamespace(client=client, documents=documents, selection=selection)
    assert client.call(document, "Close", Kind.METHOD)[0] == bridge.S_OK


def test_it_refuses_what_is_not_to_the_letter(word):
    application, documents, selection = word.client.application, word.documents, word.selection
    for *call, status in [
        (application, "Quit", Kind.METHOD, "0", bridge.DISP_E_UNKNOWNNAME),
        (application, "TypeText", Kind.METHOD, "0 8:", bridge.DISP_E_UNKNOWNNAME),
        (application, "Documents", Kind.METHOD, "0", bridge.DISP_E_MEMBERNOTFOUND),
        (application, "Visible", Kind.PUT, "0 11:-1", bridge.DISP_E_PARAMNOTFOUND),
        (selection, "TypeText", Kind.METHOD, "0", bridge.DISP_E_BADPARAMCOUNT),
        (selection, "TypeText", Kind.METHOD, "0 3:5", bridge.DISP_E_TYPEMISMATCH),
        (selection, "MoveDown", Kind.METHOD, "0 3:4 3:2 3:0", bridge.DISP_E_EXCEPTION),
        (selection, "MoveRight", Kind.METHOD, "0 3:0 3:1 3:12", bridge.DISP_E_EXCEPTION),
        (documents, "Add", Kind.METHOD, "0 8:" + text(r"c:\none.doc"), bridge.DISP_E_EXCEPTION),
    ]:
        assert word.client.call(*call)[0] == status, call


def test_a_move_too_many_adds_a_row(word):
    for member, arguments in [
        ("MoveDown", "0 3:0 3:3 3:4"),
        ("MoveRight", "0 3:0 3:36 3:12"),
        ("TypeText", "0 8:" + text("lost")),
    ]:
        assert word.client.call(word.selection, member, Kind.METHOD, arguments)[0] == bridge.S_OK
    paragraphs = word.client.instance.word.document.paragraphs()
    assert [paragraph.cell for paragraph in paragraphs if paragraph.text == "lost"] == ["A13"]

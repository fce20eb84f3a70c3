"""Answers the COM servers of one Wine prefix, and keeps a journal of what each was asked."""

import itertools
import secrets
import socket
import socketserver
import struct
import threading
from collections.abc import Callable
from contextlib import suppress
from dataclasses import dataclass

from com.sun.star.uno import Exception as UnoException

from tools import WINDOWS_BUILD
from tools.wine import Registry, Wine, windows_path
from tools.word_stand_in.members import MEMBERS, Kind, Word, WordError
from tools.word_stand_in.writer import Writer

APP_PATH = r"HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion\App Paths\Winword.exe"
CLASS_ID = "{6B1D0F52-7C3E-4A86-9E15-3D2A8C54F7B9}"
SERVER_KEY = rf"HKEY_CLASSES_ROOT\CLSID\{CLASS_ID}\LocalServer32"

INSTALLATION: Registry = {
    APP_PATH: {"Path": "C:\\Program Files\\Office Stand-in\\"},
    r"HKEY_CLASSES_ROOT\Word.Application\CLSID": {"": CLASS_ID},
    SERVER_KEY: {"": f'"{windows_path(WINDOWS_BUILD / "word_stand_in.exe")}"'},
}

S_OK = 0
DISP_E_MEMBERNOTFOUND = 0x80020003
DISP_E_PARAMNOTFOUND = 0x80020004
DISP_E_TYPEMISMATCH = 0x80020005
DISP_E_UNKNOWNNAME = 0x80020006
DISP_E_EXCEPTION = 0x80020009
DISP_E_BADPARAMCOUNT = 0x8002000E
DISPID_UNKNOWN, DISPID_PROPERTYPUT = -1, -3

# An HRESULT, and with it a DISPID or the number of an object (0 for none).
Reply = tuple[int, int]


def _text(code_units: str) -> str:
    units = [int(unit) for unit in code_units.split(",")[:-1]]
    return struct.pack(f"<{len(units)}H", *units).decode("utf-16-le", "replace")


def _value(variant: str) -> object:
    """VT_I4, VT_R4, VT_BSTR or VT_BOOL; anything else fits no parameter."""
    decoders = {"3": int, "4": float, "8": _text, "11": lambda number: number != "0"}
    variant_type, payload = variant.split(":")
    return decoders[variant_type](payload) if variant_type in decoders else None


@dataclass
class Call:
    member: str
    arguments: list[object]
    status: int


class Instance:
    """One server process, with its Word and its journal."""

    def __init__(self, stand_in: "StandIn", connection: socket.socket):
        self.word = Word(stand_in.writer, stand_in.wine.unix_path)
        self.calls: list[Call] = []
        self.lookups: list[str] = []
        self.locales: set[str] = set()
        self.running = True
        self._stand_in = stand_in
        self._connection = connection
        self._objects: dict[int, str] = {}
        self._numbers = itertools.count(1)

    @property
    def references(self) -> list[str]:
        """The classes of the objects that the client holds now."""
        return sorted(self._objects.values())

    def die(self) -> None:
        with suppress(OSError):
            self._connection.shutdown(socket.SHUT_RDWR)

    def answer(self, request: str) -> Reply:
        verb, *words = request.split()
        verbs = {
            "create": self._create,
            "lookup": self._look_up,
            "invoke": self._invoke,
            "release": self._release,
        }
        return verbs[verb](*words)

    def _create(self) -> Reply:
        return self._perform("Create", lambda: "Application")

    def _release(self, number: str) -> Reply:
        del self._objects[int(number)]
        return S_OK, 0

    def _look_up(self, number: str, locale: str, encoded_name: str) -> Reply:
        name = _text(encoded_name)
        self.lookups.append(name)
        self.locales.add(locale)
        for dispid, member in enumerate(MEMBERS, 1):
            if member.owner == self._objects[int(number)] and member.name.lower() == name.lower():
                return S_OK, dispid
        return DISP_E_UNKNOWNNAME, DISPID_UNKNOWN

    def _invoke(self, number: str, locale: str, dispid: str, kind: str, *rest: str) -> Reply:
        self.locales.add(locale)
        member = dict(enumerate(MEMBERS, 1)).get(int(dispid))
        named_end = 1 + int(rest[0])
        named = [int(name) for name in rest[1:named_end]]
        arguments = [_value(variant) for variant in reversed(rest[named_end:])]

        if not member or member.owner != self._objects[int(number)] or not member.kind & int(kind):
            reply = DISP_E_MEMBERNOTFOUND, 0
        elif named != ([DISPID_PROPERTYPUT] if member.kind is Kind.PUT else []):
            reply = DISP_E_PARAMNOTFOUND, 0
        elif len(arguments) != len(member.parameters):
            reply = DISP_E_BADPARAMCOUNT, 0
        elif tuple(map(type, arguments)) != member.parameters:
            reply = DISP_E_TYPEMISMATCH, 0
        else:
            reply = self._perform(member.name, lambda: member.perform(self.word, *arguments))
        self.calls.append(Call(member.name if member else dispid, arguments, reply[0]))
        return reply

    def _perform(self, name: str, action: Callable[[], str | None]) -> Reply:
        try:
            if interference := self._stand_in.before.get(name):
                interference(self)
            returned_class = action()
        except (WordError, UnoException):
            return DISP_E_EXCEPTION, 0
        if not returned_class:
            return S_OK, 0
        number = next(self._numbers)
        self._objects[number] = returned_class
        return S_OK, number


class StandIn:
    """Is installed as Word in the prefix, and serves it between entering and leaving."""

    def __init__(self, wine: Wine, writer: Writer):
        self.wine = wine
        self.writer = writer
        self.instances: list[Instance] = []
        # Runs ahead of the member of that name, or of "Create", the activation. It can refuse the
        # call by raising WordError, hold it up, or let the instance die in it.
        self.before: dict[str, Callable[[Instance], None]] = {}
        self._password = secrets.token_hex()

    def __enter__(self) -> "StandIn":
        self.wine.edit_registry(INSTALLATION)
        self._server = socketserver.ThreadingTCPServer(
            ("127.0.0.1", 0), lambda connection, *_: self._serve(connection)
        )
        self._server.daemon_threads = True
        address = self.wine.drive_c / "word_stand_in.txt"
        address.touch(mode=0o600)
        address.write_text(f"{self._server.server_address[1]} {self._password}")
        threading.Thread(target=self._server.serve_forever, args=[0.05], daemon=True).start()
        return self

    def __exit__(self, *_: object) -> None:
        self._server.shutdown()
        self._server.server_close()
        for instance in self.instances:
            instance.die()

    def forget_instances(self) -> None:
        """Ends them all and closes their documents."""
        while self.instances:
            instance = self.instances.pop()
            instance.die()
            if instance.word.document:
                instance.word.document.close()

    def _serve(self, connection: socket.socket) -> None:
        with connection.makefile("rb") as requests:
            if not secrets.compare_digest(requests.readline(100).strip(), self._password.encode()):
                return
            instance = Instance(self, connection)
            self.instances.append(instance)
            try:
                with suppress(ConnectionError):
                    connection.sendall(b"\n")
                    for request in requests:
                        status, number = instance.answer(request.decode())
                        signed_status = status - (status >> 31 << 32)
                        connection.sendall(f"{signed_status} {number}\n".encode())
            finally:
                instance.running = False

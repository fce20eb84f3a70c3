"""A Wine prefix of the project's own: Chinese, with crisp fonts."""

import os
import subprocess
from pathlib import Path, PureWindowsPath

CHINESE = "zh_CN.UTF-8"

# Keys with their values, texts or DWORDs. None in place of a key's values deletes it.
Registry = dict[str, dict[str, str | int] | None]

DESKTOP_KEY = r"HKEY_CURRENT_USER\Control Panel\Desktop"
THEME_KEY = r"HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\ThemeManager"

LOOK: Registry = {
    DESKTOP_KEY: {"LogPixels": 96},
    # The classic controls go with the bitmap font, and Wine draws them faster than its theme.
    THEME_KEY: {"ThemeActive": "0"},
    r"HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements": dict.fromkeys(
        ["SimSun", "NSimSun", "宋体"], "AR PL UMing CN"
    ),
    # Wine draws the frame itself, so that the window is the same under any window manager.
    r"HKEY_CURRENT_USER\Software\Wine\X11 Driver": {"Decorated": "N"},
}


def windows_path(path: Path) -> str:
    return str(PureWindowsPath("Z:", path))


def _quoted(text: str) -> str:
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def _make_locale(path: Path) -> None:
    """Wine takes its code page from the locale, which the machine need not have."""
    if not path.exists():
        path.parent.mkdir(parents=True, exist_ok=True)
        language, charset = path.name.split(".")
        subprocess.run(["localedef", "-i", language, "-f", charset, path], check=True, timeout=120)


class Wine:
    """Prepares its prefix on entering, and ends all that runs in it on leaving.

    Only with `browser` does it hand web addresses on to the machine's own browser.
    """

    def __init__(self, folder: Path, display: str, locale: str = CHINESE, *, browser: bool = False):
        self.folder = folder
        self.prefix = folder / "prefix"
        self.drive_c = self.prefix / "drive_c"
        _make_locale(folder / "locales" / locale)
        inherited = {
            name: value
            for name, value in os.environ.items()
            if not name.startswith(("WINE", "LC_", "LANG"))
        }
        disabled = "mscoree,mshtml,winemenubuilder.exe" + ("" if browser else ",winebrowser.exe")
        self.environment = inherited | {
            "DISPLAY": display,
            "FONTCONFIG_FILE": str(Path(__file__).with_name("fonts.conf")),
            "LC_ALL": locale,
            "LOCPATH": str(folder / "locales"),
            "WINEPREFIX": str(self.prefix),
            "WINEDEBUG": "-all",
            "WINEDLLOVERRIDES": f"{disabled}=",
            "XDG_CACHE_HOME": str(folder / "cache"),
            "XENVIRONMENT": str(Path(__file__).with_name("Xresources")),
        }

    def __enter__(self) -> "Wine":
        self.prefix.mkdir(parents=True, exist_ok=True)
        # Left alone, the server would end, and have to boot anew, whenever no program runs.
        if self._server("--persistent").returncode != 0:
            raise RuntimeError(f"Wine is already running in {self.prefix}")
        try:
            self.run("wineboot", seconds=300)
            self.edit_registry(LOOK)
        except BaseException:
            self.__exit__()
            raise
        return self

    def __exit__(self, *_: object) -> None:
        self._server("--kill")
        self._server("--wait")

    def start(self, *command: object, **options: object) -> subprocess.Popen:
        return subprocess.Popen(["wine", *map(str, command)], env=self.environment, **options)

    def run(self, *command: object, seconds: float = 60) -> None:
        """Runs one of Wine's own programs. What it prints goes to wine.log."""
        with open(self.folder / "wine.log", "w") as log:
            failed = self.start(*command, stdout=log, stderr=log).wait(seconds)
        if failed:
            raise RuntimeError(f"{command[0]} failed under Wine; see {log.name}")

    def edit_registry(self, changes: Registry) -> None:
        lines = ["Windows Registry Editor Version 5.00"]
        for key, values in changes.items():
            lines.append(f"[-{key}]" if values is None else f"[{key}]")
            for name, value in (values or {}).items():
                data = _quoted(value) if isinstance(value, str) else f"dword:{value:08x}"
                lines.append(f"{_quoted(name) if name else '@'}={data}")
        script = self.folder / "changes.reg"
        script.write_text("\r\n".join([*lines, ""]), encoding="utf-16")
        self.run("reg", "import", windows_path(script))

    def unix_path(self, path: str) -> Path:
        """Where a Windows path leads, whatever the case of its letters."""
        drive, *names = PureWindowsPath(path).parts
        found = self.prefix / "dosdevices" / drive.rstrip("\\").lower()
        for name in names:
            twins = (entry for entry in found.glob("*") if entry.name.lower() == name.lower())
            found = next(twins, found / name)
        return found.resolve()

    def _server(self, option: str) -> subprocess.CompletedProcess:
        return subprocess.run(
            ["wineserver", option],
            env=self.environment,
            stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
            timeout=60,
        )

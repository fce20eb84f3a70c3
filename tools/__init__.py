"""What builds, runs and measures Sumlark on Debian. None of it is part of the program."""

from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
BUILD = ROOT / "build"
WINDOWS_BUILD = BUILD / "windows"

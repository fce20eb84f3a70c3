"""The checks of style and structure. Each returns its complaints, or an empty text."""

import json
import os
import re
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from tools import BUILD, ROOT

# Includes point only from left to right.
ROOMS = ["app", "generator", "wordsheet", "common", "platform"]
SCRIPTS = ["run", "test", ".ci/run", "tools/benchmark/run"]


def _files(*patterns: str) -> list[Path]:
    folders = (ROOT / name for name in (*ROOMS, "tests", "tools"))
    return sorted(path for folder in folders for each in patterns for path in folder.rglob(each))


def _complaints(*command: object) -> str:
    result = subprocess.run(
        list(map(str, command)),
        cwd=ROOT,
        env=os.environ | {"BLACK_CACHE_DIR": str(BUILD / "lint")},
        capture_output=True,
        errors="replace",
        timeout=900,
    )
    return f"{command[0]} failed\n{result.stdout}{result.stderr}" if result.returncode else ""


def cpp_format() -> str:
    return _complaints("clang-format", "--dry-run", "--Werror", *_files("*.cpp", "*.h"))


def python_style() -> str:
    sources = _files("*.py")
    return _complaints(sys.executable, "-m", "black", "--check", *sources) + _complaints(
        sys.executable, "-m", "flake8", *sources
    )


def shell_style() -> str:
    return _complaints("shellcheck", "--external-sources", *SCRIPTS, *_files("*.sh"))


def includes() -> str:
    complaints = ""
    for path in _files("*.cpp", "*.h"):
        name = path.relative_to(ROOT)
        if name.parts[0] not in ROOMS:
            continue
        allowed = tuple(f"{room}/" for room in ROOMS[ROOMS.index(name.parts[0]) :])
        portable = name.parts[:2] != ("platform", "win32")
        for header in re.findall(r'#include "(.*)"', path.read_text()):
            if not header.startswith(allowed) or portable and header.startswith("platform/win32/"):
                complaints += f"{name} must not include {header}\n"
    return complaints


def _for_clang(command: str) -> list[str]:
    """Clang knows no execution character set but UTF-8, and can't find Debian's MinGW library."""
    compiler, *options = shlex.split(command)
    options = [option for option in options if not option.startswith("-fexec-charset")]
    if "mingw" in compiler:
        gcc = subprocess.check_output([compiler, "-print-file-name=include"], text=True, timeout=30)
        library = Path(gcc.strip()) / "c++"
        options += ["--target=x86_64-w64-mingw32", f"-isystem{library}"]
        options += [f"-isystem{library / 'x86_64-w64-mingw32'}"]
    return ["clang++", *options]


def clang_tidy() -> str:
    """Checks each source once, as the native build compiles it if it does."""
    sources = set(map(str, _files("*.cpp")))
    entries = {}
    for preset in ("windows", "native"):
        for entry in json.loads((BUILD / preset / "compile_commands.json").read_text()):
            if entry["file"] in sources:
                entry["arguments"] = _for_clang(entry.pop("command"))
                entries[entry["file"]] = entry
    database = BUILD / "lint" / "compile_commands.json"
    database.parent.mkdir(exist_ok=True)
    database.write_text(json.dumps(list(entries.values())))

    unbuilt = "".join(f"{source} is in no build\n" for source in sources - entries.keys())
    with ThreadPoolExecutor(len(os.sched_getaffinity(0))) as pool:
        return unbuilt + "".join(
            pool.map(
                lambda source: _complaints("clang-tidy", "--quiet", "-p", database.parent, source),
                sorted(entries, key=lambda source: "/tests/" not in source),  # The slowest first.
            )
        )


CHECKS = [cpp_format, python_style, shell_style, includes, clang_tidy]

"""Builds a CMake preset."""

import subprocess

from tools import BUILD, ROOT


def build(preset: str, *targets: str) -> None:
    """Builds the targets, or everything. Once configured, the build keeps itself up to date."""
    commands = [["cmake", "--build", "--preset", preset, "--", *targets]]
    if not (BUILD / preset / "build.ninja").exists():
        commands.insert(0, ["cmake", "--preset", preset])
    for command in commands:
        if subprocess.run(command, cwd=ROOT, timeout=3600).returncode != 0:
            raise RuntimeError(f"the {preset} build failed")

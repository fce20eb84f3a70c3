"""Remakes the pictures in resources/. Run as `python3 -m tools.artwork`."""

from pathlib import Path

from . import banner, icon

RESOURCES = Path(__file__).resolve().parents[2] / "resources"

if __name__ == "__main__":
    (RESOURCES / "banner.jpg").write_bytes(banner.make())
    (RESOURCES / "sumlark.ico").write_bytes(icon.make())

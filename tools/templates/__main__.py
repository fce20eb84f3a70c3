"""Remakes resources/templates/*.doc: source to .docx, LibreOffice's export, finishing step."""

import shutil
import subprocess
from pathlib import Path

from .finish import finish
from .source import FOLDER, ROOT, read_sheets, write_docx

SCRATCH = ROOT / "build" / "templates"
EXPORT_SECONDS = 120


def export(docx: Path) -> Path:
    """Saves a Word 97-2003 copy beside the .docx."""
    profile = (SCRATCH / "profile").as_uri()
    # timeout(1) ends the processes that soffice starts too; subprocess would leave them.
    command = ["timeout", "--kill-after=5", str(EXPORT_SECONDS), "soffice", "--headless"]
    command += [f"-env:UserInstallation={profile}", "--convert-to", "doc:MS Word 97", docx.name]
    result = subprocess.run(command, cwd=docx.parent, capture_output=True, text=True)
    doc = docx.with_suffix(".doc")
    if result.returncode != 0 or not doc.exists():
        raise SystemExit(f"LibreOffice did not export {docx}\n{result.stderr}")
    return doc


def main() -> None:
    shutil.rmtree(SCRATCH, ignore_errors=True)
    SCRATCH.mkdir(parents=True)
    for sheet in read_sheets():
        docx = SCRATCH / f"{sheet.name}.docx"
        write_docx(sheet, docx)
        doc = export(docx)
        finish(doc, sheet)
        print(shutil.copyfile(doc, FOLDER / doc.name).relative_to(ROOT))


if __name__ == "__main__":
    main()

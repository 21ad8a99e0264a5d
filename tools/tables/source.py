"""The hand-written tables that the generated ones build on."""

import functools
import json
from pathlib import Path

FOLDER = Path(__file__).resolve().parents[2] / "content" / "tables"


@functools.cache
def table(name):
    """The rows of content/tables/<name>.json by Sid, in table order."""
    rows = json.loads((FOLDER / f"{name}.json").read_text(encoding="utf-8"))
    return {row["Sid"]: row for row in rows}

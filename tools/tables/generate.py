"""Writes the long, regular tables: generate.py OUT makes OUT/tables/<RecordClass>.json."""

import json
import sys
from pathlib import Path

sys.dont_write_bytecode = True

import awards
import levels
import missions
import previews
import shop
import skills
import stars

TABLES = {
    "Awards": awards.award_rows,
    "Box": shop.box_rows,
    "Chapter": levels.chapter_rows,
    "Chip": awards.chip_rows,
    "FunctionPreview": previews.preview_rows,
    "Mission": missions.mission_rows,
    "PVE": levels.level_rows,
    "Sign": shop.sign_rows,
    "Skill": skills.skill_rows,
    "Star": stars.star_rows,
    "TalentCount": stars.talent_cost_rows,
}


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: generate.py OUT")
    folder = Path(sys.argv[1]) / "tables"
    folder.mkdir(parents=True, exist_ok=True)
    for name, make_rows in TABLES.items():
        lines = (json.dumps(row, ensure_ascii=False, separators=(",", ":")) for row in make_rows())
        (folder / f"{name}.json").write_text("[\n" + ",\n".join(lines) + "\n]\n", encoding="utf-8")


if __name__ == "__main__":
    main()

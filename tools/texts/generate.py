"""Merges content/texts/*.csv: generate.py OUT makes OUT/texts/Localization.csv and, from boot.csv, OUT/packaged/LocalizationUpdate.csv."""

import csv
import sys
from pathlib import Path

FOLDER = Path(__file__).resolve().parents[2] / "content" / "texts"
HEADER = ["KEY", "CN", "EN", "VN"]


def read_entries(path, errors):
    """Yields (place, cells) for each well-formed entry of one file."""
    with path.open(encoding="utf-8-sig", newline="") as file:
        reader = csv.reader(file)
        if next(reader, None) != HEADER:
            errors.append(f"{path}:1: the header must be {','.join(HEADER)}")
        for cells in reader:
            place = f"{path}:{reader.line_num}"
            if len(cells) == len(HEADER) and cells[0]:
                yield place, cells
            elif cells:
                errors.append(f"{place}: expected a key and {len(HEADER) - 1} texts, found {len(cells)} cells (quote a text that holds a comma)")


def merge(paths):
    """The entries of all files, in order. Ends the program after listing every fault."""
    errors, places, entries = [], {}, []
    for path in paths:
        for place, cells in read_entries(path, errors):
            key = cells[0]
            if key in places:
                errors.append(f"{place}: the key {key} is already defined at {places[key]}")
            places.setdefault(key, place)
            entries.append(cells)
    if errors:
        sys.exit("\n".join(errors))
    return entries


def write(path, entries):
    path.parent.mkdir(parents=True, exist_ok=True)
    with path.open("w", encoding="utf-8", newline="") as file:
        csv.writer(file, lineterminator="\n").writerows([HEADER, *entries])


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: generate.py OUT")
    out = Path(sys.argv[1])
    write(out / "texts" / "Localization.csv", merge(sorted(FOLDER.glob("*.csv"))))
    write(out / "packaged" / "LocalizationUpdate.csv", merge([FOLDER / "boot.csv"]))


if __name__ == "__main__":
    main()

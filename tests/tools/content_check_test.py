"""`playtest --check-content` fails on content with a fault: content_check_test.py PLAYTEST ASSETS."""

import csv
import io
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ASSETS = sys.argv.pop()
PLAYTEST = sys.argv.pop()


def link_or_copy(source, target):
    try:
        os.link(source, target)
    except OSError:
        shutil.copy2(source, target)


def point_handbook_at_no_monster(folder):
    path = os.path.join(folder, "tables", "Handbook.json")
    with open(path, encoding="utf-8") as file:
        rows = json.load(file)
    rows[0]["MonsterID"] = 99999
    return path, json.dumps(rows, ensure_ascii=False)


def drop_a_vietnamese_text(folder):
    path = os.path.join(folder, "texts", "Localization.csv")
    with open(path, encoding="utf-8", newline="") as file:
        rows = list(csv.reader(file))
    header = rows[0]
    row = next(row for row in rows[1:] if row[0] == "Tip_MaxLevel")
    row[header.index("VN")] = ""
    text = io.StringIO()
    csv.writer(text, lineterminator="\n").writerows(rows)
    return path, text.getvalue()


# A change to the shipped content, and a piece of what the check must then say.
CASES = [
    (point_handbook_at_no_monster, "Handbook 1, MonsterID: the table Monster has no row 99999"),
    (drop_a_vietnamese_text, "Tip_MaxLevel (VN) is missing"),
]


class ContentCheckTest(unittest.TestCase):
    def check(self, folder):
        return subprocess.run([PLAYTEST, "--check-content", "--assets", folder], capture_output=True, encoding="utf-8", timeout=120)

    def test_a_broken_link_or_a_missing_text_fails_the_check(self):
        for change, piece in CASES:
            with self.subTest(change=change.__name__), tempfile.TemporaryDirectory(dir=os.path.dirname(ASSETS)) as scratch:
                folder = os.path.join(scratch, "assets")
                shutil.copytree(ASSETS, folder, copy_function=link_or_copy)
                path, text = change(folder)
                os.remove(path)  # a fresh file, so that the shipped one keeps its contents
                with open(path, "w", encoding="utf-8") as file:
                    file.write(text)

                run = self.check(folder)
                self.assertIn(piece, run.stdout + run.stderr)
                self.assertEqual(run.returncode, 1)


unittest.main()

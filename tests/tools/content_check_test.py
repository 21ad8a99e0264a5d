"""`playtest --check-content` fails on content with a fault, and names it: content_check_test.py PLAYTEST ASSETS."""

import csv
import io
import json
import os
import subprocess
import sys
import tempfile
import unittest

ASSETS = os.path.abspath(sys.argv.pop())
PLAYTEST = sys.argv.pop()


def mirror(source, target):
    """A tree of links to the assets, in which files may be replaced."""
    for folder, _, files in os.walk(source, followlinks=True):
        inside = os.path.join(target, os.path.relpath(folder, source))
        os.makedirs(inside, exist_ok=True)
        for name in files:
            os.symlink(os.path.join(folder, name), os.path.join(inside, name))


def replace(assets, file, change):
    path = os.path.join(assets, file)
    with open(path, encoding="utf-8", newline="") as text:
        content = change(text.read())
    os.remove(path)  # A link to the real file, the first time.
    with open(path, "w", encoding="utf-8", newline="") as text:
        text.write(content)


def check(assets):
    run = subprocess.run([PLAYTEST, "--check-content", "--assets", assets], capture_output=True, encoding="utf-8", timeout=120)
    return run.returncode, run.stdout + run.stderr


def point_handbook_at_no_monster(content):
    rows = json.loads(content)
    rows[0]["MonsterID"] = 99999
    return json.dumps(rows, ensure_ascii=False)


def drop_a_vietnamese_text(content):
    rows = list(csv.reader(io.StringIO(content)))
    header = rows[0]
    next(row for row in rows[1:] if row[0] == "Tip_MaxLevel")[header.index("VN")] = ""
    text = io.StringIO()
    csv.writer(text, lineterminator="\n").writerows(rows)
    return text.getvalue()


# A change to the shipped tables or texts, and a piece of what the check must then say.
TABLE_FAULTS = [
    ("tables/Handbook.json", point_handbook_at_no_monster, "Handbook 1, MonsterID: the table Monster has no row 99999"),
    ("texts/Localization.csv", drop_a_vietnamese_text, "Tip_MaxLevel (VN) is missing"),
]

# File, text in it, its misspelling, a piece of the complaint. A row is reported in the screen that lists it.
BINDING_FAULTS = [
    ("screens/common/Dialog.yaml", "WidTextBinding: Content}", "WidTextBinding: Contnet}", "Dialog/Frame/Body/Content: WidTextBinding 'Contnet': DialogControl has no Contnet"),
    ("screens/common/Dialog.yaml", "WidOnClickBinding: OnClickConfirm", "WidOnClickBinding: OnClickConfrim", "Body/Confirm: WidOnClickBinding 'OnClickConfrim': DialogControl has no OnClickConfrim"),
    ("screens/progression/world_map/ChapterRow.yaml", "WidTextBinding: Progress}", "WidTextBinding: Progres}", "WorldMap.yaml: ChapterRow/Reached/Current/Stage/Amount: WidTextBinding 'Progres': WorldMapItem has no Progres"),
    ("screens/progression/world_map/ChapterRow.yaml", "WidVisibilityBinding: Unlocked", "WidVisibilityBinding: Name", "ChapterRow/Reached: WidVisibilityBinding 'Name': this binding cannot use a basic_string"),
]


class ContentCheckTest(unittest.TestCase):
    def test_a_broken_link_or_a_missing_text_fails_the_check(self):
        for file, change, complaint in TABLE_FAULTS:
            with self.subTest(change=change.__name__), tempfile.TemporaryDirectory() as assets:
                mirror(ASSETS, assets)
                replace(assets, file, change)
                status, output = check(assets)
                self.assertIn(complaint, output)
                self.assertEqual(status, 1)

    def test_every_misspelt_path_is_named(self):
        with tempfile.TemporaryDirectory() as assets:
            mirror(ASSETS, assets)
            self.assertEqual(check(assets), (0, ""))
            for file, right, wrong, _ in BINDING_FAULTS:
                def misspell(content, right=right, wrong=wrong, file=file):
                    self.assertIn(right, content, file)
                    return content.replace(right, wrong, 1)
                replace(assets, file, misspell)
            status, output = check(assets)
            self.assertEqual(status, 1, output)
            for _, _, _, complaint in BINDING_FAULTS:
                self.assertIn(complaint, output)
            self.assertIn(f"faults in the content: {len(BINDING_FAULTS)}", output)


unittest.main()

"""The content check finds a binding that names nothing: content_check_test.py PLAYTEST ASSETS."""

import os
import subprocess
import sys
import tempfile
import unittest

ASSETS = os.path.abspath(sys.argv.pop())
PLAYTEST = sys.argv.pop()

# File, text in it, its misspelling, a piece of the complaint. A row is reported in the screen that lists it.
MISTAKES = [
    ("screens/common/Dialog.yaml", "WidTextBinding: Content}", "WidTextBinding: Contnet}", "Dialog/Frame/Body/Content: WidTextBinding 'Contnet': DialogControl has no Contnet"),
    ("screens/common/Dialog.yaml", "WidOnClickBinding: OnClickConfirm", "WidOnClickBinding: OnClickConfrim", "Body/Confirm: WidOnClickBinding 'OnClickConfrim': DialogControl has no OnClickConfrim"),
    ("screens/progression/world_map/ChapterRow.yaml", "WidTextBinding: Progress}", "WidTextBinding: Progres}", "WorldMap.yaml: ChapterRow/Reached/Current/Stage/Amount: WidTextBinding 'Progres': WorldMapItem has no Progres"),
    ("screens/progression/world_map/ChapterRow.yaml", "WidVisibilityBinding: Unlocked", "WidVisibilityBinding: Name", "ChapterRow/Reached: WidVisibilityBinding 'Name': this binding cannot use a basic_string"),
]


def mirror(source, target):
    """A tree of links to the assets, in which files may be replaced."""
    for folder, _, files in os.walk(source, followlinks=True):
        inside = os.path.join(target, os.path.relpath(folder, source))
        os.makedirs(inside, exist_ok=True)
        for name in files:
            os.symlink(os.path.join(folder, name), os.path.join(inside, name))


def check(assets):
    run = subprocess.run([PLAYTEST, "--check-content", "--assets", assets], capture_output=True, encoding="utf-8", timeout=120)
    return run.returncode, run.stdout + run.stderr


class ContentCheckTest(unittest.TestCase):
    def test_every_misspelt_path_is_named(self):
        with tempfile.TemporaryDirectory() as assets:
            mirror(ASSETS, assets)
            self.assertEqual(check(assets), (0, ""))
            for file, right, wrong, _ in MISTAKES:
                path = os.path.join(assets, file)
                with open(path, encoding="utf-8") as text:
                    content = text.read()
                self.assertIn(right, content, file)
                os.remove(path)  # A link to the real file, the first time.
                with open(path, "w", encoding="utf-8") as text:
                    text.write(content.replace(right, wrong, 1))
            status, output = check(assets)
            self.assertEqual(status, 1, output)
            for file, _, _, complaint in MISTAKES:
                self.assertIn(complaint, output)
            self.assertIn(f"faults in the content: {len(MISTAKES)}", output)


unittest.main()

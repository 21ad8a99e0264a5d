"""The script driver's exit statuses and messages: playtest_test.py PLAYTEST."""

import subprocess
import sys
import unittest
from pathlib import Path

PLAYTEST = sys.argv.pop()
WIDE_LABELS = Path(__file__).parent / "fixtures" / "WideLabels.yaml"

# Options, the lines after `show Sampler`, exit status, a piece of the output.
CASES = [
    ([], "wait 1.5  # a comment\nuntil time >= 3\nprint time", 0, "time=3\n"),
    ([], "quit\nexpect time < 0", 0, ""),
    ([], "print errors\nkill\nexpect time < 0", 0, "errors=0\n"),
    (["--language", "VN"], "widgets", 0, "Actions/Confirm\tĐồng ý\n"),
    ([], "\nexpect errors > 0", 1, "-:3: expected errors > 0, found 0"),
    ([], "until time > 9 within 2", 1, "-:2: expected time > 9, found 2"),
    ([], "until text:Nothing == x within 1", 1, "expected one widget Nothing, found none"),
    ([], "tap Buy", 1, "expected one widget Buy, found Stage/"),
    ([], "tap Lasers/Selected", 1, "found it hidden"),
    ([], "tap Language\ntap Confirm", 1, "found it covered by Stage/OpenDropdown"),
    ([], "print time\njump", 2, "-:3: there is no command 'jump'"),
    ([], "drag 0 0 1", 2, "usage: drag X1 Y1 X2 Y2"),
    ([], "wait soon", 2, "'soon' is no number"),
    ([], "expect weather == fine", 2, "there is no name 'weather'"),
    # A label fitted to its text runs off the screen; the same inside a clipping area is left alone.
    ([], f"show {WIDE_LABELS}\nexpect overflowing == none", 1, "-:3: expected overflowing == none, found Stage/WideLabels/Bare\n"),
    (["--size", "wide"], "", 2, "--size"),
    (["--clock", "noon"], "", 2, "--clock"),
]


class ScriptTest(unittest.TestCase):
    def test_statuses_and_messages(self):
        for options, lines, status, piece in CASES:
            with self.subTest(options=options, lines=lines):
                run = subprocess.run([PLAYTEST, *options, "-"], input="show Sampler\n" + lines, capture_output=True, encoding="utf-8", timeout=60)
                self.assertIn(piece, run.stdout + run.stderr)
                self.assertEqual(run.returncode, status)


unittest.main()

"""The same start gives the same game in two processes: repeatable_test.py PLAYTEST."""

import subprocess
import sys
import unittest
from concurrent.futures import ThreadPoolExecutor

PLAYTEST = sys.argv.pop()
FRAMES = 10_000
SCRIPT = f"autoplay 12\nautofight {FRAMES / 30}\nuntil attackers > 0\nexpect errors == 0\nprint digest\n"


def digest(opening):
    return subprocess.run([PLAYTEST, "-"], input=opening + SCRIPT, stdout=subprocess.PIPE, text=True, check=True, timeout=600).stdout


class RepeatableTest(unittest.TestCase):
    def test_only_the_input_changes_the_game(self):
        with ThreadPoolExecutor() as pool:
            first, second, late = pool.map(digest, ["", "", "wait 20\n"])
        self.assertEqual(first, second)
        self.assertNotEqual(first, late)


unittest.main()

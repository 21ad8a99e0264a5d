"""Building the assets: the same bytes every time, in under a minute, and again only for what changed."""

import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

ROOT = Path(__file__).parents[2]
BUILD = ROOT / "tools" / "build_content.py"

# Writes one file and notes that it ran.
GENERATOR = """import sys
from pathlib import Path
out = Path(sys.argv[1])
here = Path(__file__).parent
with open(here.parents[1] / "runs.log", "a") as log:
    log.write(here.name + "\\n")
(out / "made").mkdir()
(out / "made" / f"{here.name}.txt").write_text((here / "recipe.txt").read_text())
"""


def build(assets, cache, script=BUILD):
    started = time.monotonic()
    environment = dict(os.environ, IRONSPIRE_CONTENT_CACHE=str(cache))
    subprocess.run([sys.executable, "-B", script, assets], env=environment, check=True, timeout=300)
    return time.monotonic() - started


def files_of(folder):
    return {path.relative_to(folder): path.read_bytes() for path in sorted(folder.rglob("*")) if path.is_file()}


class ContentBuild(unittest.TestCase):
    def test_everything_is_made_in_under_a_minute_and_twice_the_same(self):
        with tempfile.TemporaryDirectory() as scratch:
            scratch = Path(scratch)
            seconds = [build(scratch / f"assets{run}", scratch / f"cache{run}") for run in (1, 2)]
            first, second = files_of(scratch / "assets1"), files_of(scratch / "assets2")
            self.assertEqual(sorted(first), sorted(second))
            self.assertEqual([name for name in first if first[name] != second[name]], [])
            self.assertIn(Path("models/base_tower.glb"), first)
            self.assertIn(Path("sounds/sound_bgm_ice.wav"), first)
            self.assertLess(max(seconds), 60)

    def test_a_change_runs_only_the_generator_that_it_concerns(self):
        with tempfile.TemporaryDirectory() as scratch:
            project = Path(scratch) / "project"
            (project / "tools").mkdir(parents=True)
            shutil.copy(BUILD, project / "tools")
            for name in ("alpha", "beta"):
                (project / "tools" / name).mkdir()
                (project / "tools" / name / "generate.py").write_text(GENERATOR)
                (project / "tools" / name / "recipe.txt").write_text(f"{name} 1")
            (project / "tools" / "beta" / "inputs.txt").write_text("content/notes\n")
            (project / "content" / "notes").mkdir(parents=True)
            (project / "content" / "notes" / "a.txt").write_text("a")
            (project / "content" / "plain.txt").write_text("plain")
            assets, cache, log = project / "assets", project / "cache", project / "runs.log"

            def runs_of_a_build():
                log.write_text("")
                build(assets, cache, project / "tools" / "build_content.py")
                return sorted(log.read_text().split())

            self.assertEqual(runs_of_a_build(), ["alpha", "beta"])
            self.assertEqual(files_of(assets)[Path("made/alpha.txt")], b"alpha 1")
            self.assertEqual(runs_of_a_build(), [])

            (project / "tools" / "alpha" / "recipe.txt").write_text("alpha 2")
            self.assertEqual(runs_of_a_build(), ["alpha"])
            self.assertEqual(files_of(assets)[Path("made/alpha.txt")], b"alpha 2")

            (project / "content" / "notes" / "a.txt").write_text("changed")
            self.assertEqual(runs_of_a_build(), ["beta"])

            # Content that is only copied reruns nothing, and what left the sources leaves the assets.
            (project / "content" / "plain.txt").unlink()
            self.assertEqual(runs_of_a_build(), [])
            self.assertNotIn(Path("plain.txt"), files_of(assets))
            self.assertEqual(files_of(assets)[Path("notes/a.txt")], b"changed")


if __name__ == "__main__":
    unittest.main()

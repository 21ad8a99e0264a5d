"""Reads the built WAV files back and measures them: sounds_test.py ASSETS."""

import sys
import unittest
import wave
from pathlib import Path

import numpy as np

ROOT = Path(__file__).parents[2]
sys.path.insert(0, str(ROOT / "tools" / "sounds"))

import recipes  # Fills the catalogue.
from kit import catalogue, mastering
from kit.synth import RATE, count

ASSETS = Path(sys.argv.pop(1))


def read(name):
    """One column for each channel."""
    with wave.open(str(ASSETS / "sounds" / f"{name}.wav")) as file:
        return np.frombuffer(file.readframes(file.getnframes()), "<i2").reshape(-1, file.getnchannels()) / 32767


def decibels(samples):
    return 10 * np.log10(np.mean(samples**2))


def share_of_treble(samples):
    power = np.abs(np.fft.rfft(samples)) ** 2
    return power[np.fft.rfftfreq(len(samples), 1 / RATE) > 8000].sum() / power.sum()


class Sounds(unittest.TestCase):
    def test_sounds_are_short_soft_edged_and_even(self):
        for name in catalogue.SOUNDS:
            with self.subTest(name):
                samples = read(name)[:, 0]
                self.assertLess(len(samples), count(3.5))
                self.assertLess(np.abs(samples).max(), 0.9)
                self.assertLess(np.abs(samples[[0, 1, 2, -3, -2, -1]]).max(), 0.002, "it clicks")
                self.assertLess(decibels(samples[-count(0.015) :] + 1e-6), -38, "it is cut short")
                self.assertLess(abs(samples.mean()), 0.002)
                self.assertLess(share_of_treble(samples), 0.03, "it is harsh")
                self.assertTrue(mastering.CONSTANT - 1 < mastering.loudness(samples) < mastering.RARE + 1)

    def test_music_is_even_and_loops_without_a_seam(self):
        for name in catalogue.MUSIC:
            with self.subTest(name):
                samples = read(name)
                self.assertLess(np.abs(samples).max(), 0.8)
                for stretch in np.array_split(samples, 16):
                    self.assertAlmostEqual(decibels(stretch), mastering.MUSIC + 2, delta=3)

                # A jump shows as a kink far sharper than those on either side of it.
                near = count(0.005)
                kinks = np.abs(np.diff(np.concatenate([samples[-near:], samples[:near]]), 2, axis=0)).max(axis=1)
                at_seam = [near - 2, near - 1]
                self.assertLess(kinks[at_seam].max(), 1.5 * np.delete(kinks, at_seam).max())
                self.assertGreater(decibels(samples[-count(0.05) :]), -40, "it falls silent before the seam")

    def test_a_second_run_gives_the_same_samples(self):
        for name, render in catalogue.SOUNDS.items():
            np.testing.assert_allclose(read(name)[:, 0], render(), atol=1 / 32767, err_msg=name)


if __name__ == "__main__":
    unittest.main()

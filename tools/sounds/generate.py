"""Builds every sound: generate.py OUT writes OUT/sounds/*.wav, and for each the template that plays it."""

import argparse
import wave
from pathlib import Path

import numpy as np

import recipes  # Fills the catalogue.
from kit import catalogue
from kit.synth import RATE

SOUND_TEMPLATE = "{{AudioSource: {{Clip: {0}}}, AudioAdapter: {{}}}}\n"
MUSIC_TEMPLATE = "{{AudioSource: {{Clip: {0}, Loop: true}}, AudioAdapter: {{FadeInTime: 1.5, FadeOutTime: 1}}}}\n"


def write_wav(path, samples):
    """One column of samples for each channel."""
    with wave.open(str(path), "wb") as file:
        file.setnchannels(1 if samples.ndim == 1 else samples.shape[1])
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(np.round(samples * 32767).astype("<i2").tobytes())


def build(entries, template, clips, templates):
    for folder in (clips, templates):
        folder.mkdir(parents=True, exist_ok=True)
    for name, render in entries.items():
        write_wav(clips / f"{name}.wav", render())
        (templates / f"{name}.yaml").write_text(template.format(name))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out", type=Path)
    out = parser.parse_args().out
    build(catalogue.SOUNDS, SOUND_TEMPLATE, out / "sounds", out / "templates" / "sounds")
    build(catalogue.MUSIC, MUSIC_TEMPLATE, out / "sounds", out / "templates" / "music")


if __name__ == "__main__":
    main()

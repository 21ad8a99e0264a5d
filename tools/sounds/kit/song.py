"""Arranges a verse and a chorus for a small band, as a loop."""

from dataclasses import dataclass
from functools import cache
from typing import Callable, NamedTuple

import numpy as np

from .notation import OCTAVE, events, hertz, key_of, triad
from .synth import RATE, convolved, count, hall

STEPS_IN_BAR = 16
STROKES = {"x": 1.0, "o": 0.5}


class Section(NamedTuple):
    chords: str  # One for each bar.
    tune: str  # In eighths.

    def bars(self):
        return len(self.chords.split())


class Figure(NamedTuple):
    """A bar of accompaniment that follows the chords. 1, 3 and 5 are a chord's notes, 8 and 10 the first two again."""

    instrument: Callable
    line: str


class Tape:
    """A stereo loop. What rings past its end comes round to its start, so it has no seam."""

    def __init__(self, bars, tempo):
        self.step_samples = count(4 * 60 / tempo / STEPS_IN_BAR)
        self.length = bars * STEPS_IN_BAR * self.step_samples
        self.channels = np.zeros((2, self.length))
        self.to_hall = np.zeros(self.length)
        self.note = cache(lambda instrument, key, steps: instrument(hertz(key), steps * self.step_samples / RATE))

    def add(self, step, signal, gain, pan=0.0, wet=0.0):
        start = step * self.step_samples
        for track, share in ((self.channels[0], 1 - pan), (self.channels[1], 1 + pan), (self.to_hall, wet)):
            self._lay(track, start, signal * (gain * share))

    def finished(self, hall_seconds):
        for side, channel in enumerate(self.channels):
            self._lay(channel, 0, convolved(self.to_hall, hall(hall_seconds, side)))
        return self.channels.T

    def _lay(self, track, start, signal):
        start %= self.length
        fitting = min(len(signal), self.length - start)
        track[start : start + fitting] += signal[:fitting]
        track[: len(signal) - fitting] += signal[fitting:]


@dataclass
class Song:
    """Verse, chorus, a quieter verse for the second voice, and a chorus for both."""

    tempo: int
    verse: Section
    chorus: Section
    lead: Callable
    second: Callable
    pad: Callable
    bass: Figure
    arpeggio: Figure
    drums: dict  # From a drum to its bar of sixteenths: x is a stroke and o a light one.
    chorus_drums: dict  # These join in.
    fill: dict  # And these in a section's last bar.
    hall_seconds: float = 1.6

    def render(self):
        tape = Tape(2 * (self.verse.bars() + self.chorus.bars()), self.tempo)
        full_kit = self.drums | self.chorus_drums
        form = [  # What is played, by whom, and the gains of the drums and of the arpeggio.
            (self.verse, [self.lead], self.drums, 0.9, 0.1),
            (self.chorus, [self.lead], full_kit, 1.0, 0.2),
            (self.verse, [self.second], self.drums, 0.55, 0.16),
            (self.chorus, [self.lead, self.second], full_kit, 1.0, 0.2),
        ]
        start = 0
        for section, voices, drums, drum_gain, arpeggio_gain in form:
            for voice in voices:
                self._play_tune(tape, start, section.tune, voice, 0.5 / len(voices) ** 0.5)
            for chord in section.chords.split():
                self._play_chord(tape, start, chord, arpeggio_gain)
                self._play_drums(tape, start, drums, drum_gain)
                start += STEPS_IN_BAR
            self._play_drums(tape, start - STEPS_IN_BAR, self.fill, 0.8)
        return tape.finished(self.hall_seconds)

    @staticmethod
    def _play_tune(tape, start, tune, voice, gain):
        if any(len(bar.split()) != STEPS_IN_BAR // 2 for bar in tune.split("|")):
            raise ValueError(f"every bar needs eight eighths: {tune}")
        for eighth, held, note in events(tune):
            signal = tape.note(voice, key_of(note), 2 * held)
            tape.add(start + 2 * eighth, signal, gain, pan=-0.1, wet=0.4)
            tape.add(start + 2 * eighth + 3, signal, gain * 0.14, pan=0.7)  # An echo.

    def _play_chord(self, tape, start, chord, arpeggio_gain):
        for key, pan in zip(triad(chord, "E3"), (0, -0.6, 0.6)):
            tape.add(start, tape.note(self.pad, key, STEPS_IN_BAR), 0.1, pan, wet=0.6)
        self._play_figure(tape, start, self.bass, triad(chord, "A1"), gain=0.42)
        self._play_figure(tape, start, self.arpeggio, triad(chord, "G3"), gain=arpeggio_gain, pan=0.4, wet=0.5)

    @staticmethod
    def _play_figure(tape, start, figure, keys, **placing):
        root, third, fifth = keys
        degrees = {"1": root, "3": third, "5": fifth, "8": root + OCTAVE, "10": third + OCTAVE}
        stride = STEPS_IN_BAR // len(figure.line.split())
        for step, held, degree in events(figure.line):
            tape.add(start + step * stride, tape.note(figure.instrument, degrees[degree], held * stride), **placing)

    @staticmethod
    def _play_drums(tape, start, drums, gain):
        for drum, bar in drums.items():
            for step, stroke in enumerate(bar.replace(" ", "")):
                if stroke in STROKES:
                    tape.add(start + step, drum(), gain * STROKES[stroke], wet=0.12)

"""Notes as text. A line has one word for each step: a note, `-` to hold it or `.` to rest. Bars end at `|`."""

import re

from .synth import after, mix

LETTERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
SIGNS = {"": 0, "#": 1, "b": -1}
OCTAVE = 12


def key_of(note):
    """Semitones, with 60 for C4."""
    letter, sign, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", note).groups()
    return LETTERS[letter] + SIGNS[sign] + OCTAVE * (int(octave) + 1)


def hertz(key):
    return 440 * 2 ** ((key - key_of("A4")) / OCTAVE)


def triad(chord, lowest):
    """The root, third and fifth of a chord such as `F#m`, with the root in the octave from the note `lowest` up."""
    root = key_of(lowest) + (key_of(chord.removesuffix("m") + "0") - key_of(lowest)) % OCTAVE
    return root, root + (3 if chord.endswith("m") else 4), root + 7


def events(line):
    """Answers [first step, steps held, word] for each word that sounds."""
    found = []
    for step, word in enumerate(line.replace("|", " ").split()):
        if word == "-":
            found[-1][1] += 1
        elif word != ".":
            found.append([step, 1, word])
    return found


def phrase(instrument, step, line):
    """Plays a line at `step` seconds a word."""
    return mix(
        *(after(start * step, instrument(hertz(key_of(note)), held * step)) for start, held, note in events(line))
    )

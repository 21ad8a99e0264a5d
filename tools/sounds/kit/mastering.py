"""Brings everything to its place on one scale of loudness, without clipping. Levels are in dB below full scale."""

import numpy as np

from .synth import count, faded, filtered

CEILING = 0.89
STRETCH = 1 << 16  # Samples of music that are measured at once.

# The more often a sound is heard, the quieter it is.
CONSTANT, FREQUENT, OCCASIONAL, RARE = -28, -23, -18, -15
MUSIC = -23


def heard_power(signal):
    """Sample by sample, leaving out the depths that the ear and a phone's speaker make little of."""
    return filtered(signal, 120, 16000) ** 2


def loudness(signal):
    """Of the loudest fifth of a second, which is about as long as the ear sums up."""
    window = count(0.2)
    energy = np.cumsum(heard_power(np.pad(signal, window)))
    return 10 * np.log10(np.max(energy[window:] - energy[:-window]) / window)


def brought_to(signal, level, measured):
    """Rounds off the peaks that would pass the ceiling."""
    return CEILING * np.tanh(signal * 10 ** ((level - measured) / 20) / CEILING)


def mastered_sound(signal, level):
    margin = count(0.05)
    softened = filtered(np.pad(signal, margin), 35, 7000)[margin:-margin]
    return faded(brought_to(softened, level, loudness(softened)), 0.002, 0.01)


def mastered_music(channels):
    middle = (channels[:, 0] + channels[:, 1]) / 2
    stretches = middle[len(middle) % STRETCH :].reshape(-1, STRETCH)
    measured = 10 * np.log10(np.mean([heard_power(stretch).mean() for stretch in stretches]))
    return brought_to(channels, MUSIC, measured)

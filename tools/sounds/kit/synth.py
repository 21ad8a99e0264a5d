"""Oscillators, noise, envelopes and filters. A signal is an array of samples; times are seconds, pitches hertz."""

import numpy as np

RATE = 44100

# The strengths of a tone's harmonics.
SINE = (1,)
SOFT = (1, 0.3, 0.1)
HOLLOW = (1, 0, 0.33, 0, 0.16, 0, 0.08)
SAW = tuple(1 / number for number in range(1, 13))


def count(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(count(seconds)) / RATE


def glide(seconds, *pitches):
    """A pitch that slides through these, evenly spaced in time."""
    return np.exp(np.interp(clock(seconds), np.linspace(0, seconds, len(pitches)), np.log(pitches)))


def wobble(seconds, rate, depth):
    """A factor round 1: vibrato on a pitch, tremolo on a signal."""
    return 1 + depth * np.sin(2 * np.pi * rate * clock(seconds))


def phase(seconds, pitch):
    return 2 * np.pi * np.cumsum(np.broadcast_to(pitch, count(seconds))) / RATE


def tone(seconds, pitch, harmonics=SINE, damping=0):
    """The pitch is a number or a glide. With damping, the higher a harmonic the sooner it dies, as on a string."""
    turn = np.exp(1j * phase(seconds, pitch))
    to_next_harmonic = turn * np.exp(-damping * clock(seconds)) if damping else turn
    audible = harmonics[: int(RATE / 2 / np.max(pitch))]
    return (turn * np.polyval(audible[::-1], to_next_harmonic)).imag


def struck(seconds, pitch, modes):
    """A bell, a bar or a plate. Each mode is (multiple of the pitch, strength, share of the time that it rings)."""
    return mix(*(strength * decay(tone(seconds * share, pitch * ratio)) for ratio, strength, share in modes))


def noise(seconds, low, high):
    """A band of noise, about as strong as a tone. The same arguments give the same samples."""
    chance = np.random.default_rng([count(seconds), round(low), round(high)])
    band = filtered(chance.standard_normal(count(seconds)), low, high)
    return band / (2 * band.std())


def rush(seconds, pitch, width):
    """Noise in a band that follows a glide: wind, jets, flames."""
    return noise(seconds, 1, width) * tone(seconds, pitch)


def crackle(seconds, low, high):
    """Noise that comes in sudden grains."""
    grains = noise(seconds, 20, 160) ** 2
    return noise(seconds, low, high) * np.minimum(grains * 2, 1.5)


def band_gain(length, low, high):
    """For each bin of a spectrum. It falls 12 dB an octave outside the band."""
    hertz = np.maximum(np.fft.rfftfreq(length, 1 / RATE), 1e-3)
    return 1 / np.sqrt((1 + (low / hertz) ** 4) * (1 + (hertz / high) ** 4))


def filtered(signal, low, high):
    """Takes the signal for a loop, so one that is not must be quiet at both ends."""
    return np.fft.irfft(np.fft.rfft(signal) * band_gain(len(signal), low, high), len(signal))


def faded(signal, rise, fall):
    """Eases in and out."""
    result = signal.copy()
    for view, seconds in ((result, rise), (result[::-1], fall)):
        ramp = np.sin(np.linspace(0, np.pi / 2, count(seconds))) ** 2
        view[: len(ramp)] *= ramp[: len(view)]
    return result


def decay(signal, rise=0.003, steepness=5):
    """A quick rise, then dies away over the signal's length."""
    return faded(signal * np.exp(-steepness * np.linspace(0, 1, len(signal))), rise, len(signal) / RATE / 5)


def driven(signal, amount):
    """Saturates. This gives low sounds the overtones by which a small speaker can show them."""
    return np.tanh(signal * amount)


def after(seconds, signal):
    return np.pad(signal, (count(seconds), 0))


def mix(*signals):
    total = np.zeros(max(map(len, signals)))
    for signal in signals:
        total[: len(signal)] += signal
    return total


def echoed(signal, delay, feedback, repeats=3):
    return mix(*(after(delay * number, signal * feedback**number) for number in range(repeats + 1)))


def hall(seconds, side=0):
    """A room's answer to a click, of energy 1. The two sides differ, which makes it wide."""
    answer = after(0.02, decay(noise(seconds, 250 + side, 3500), rise=0.01, steepness=6))
    return answer / np.sqrt(np.sum(answer**2))


def convolved(signal, answer):
    """Block by block, which is quicker than one vast spectrum."""
    size = 2 << len(answer).bit_length()
    block = size - len(answer)
    spectrum = np.fft.rfft(answer, size)
    result = np.zeros(len(signal) + size)
    for start in range(0, len(signal), block):
        result[start : start + size] += np.fft.irfft(np.fft.rfft(signal[start : start + block], size) * spectrum)
    return result[: len(signal) + len(answer)]


def in_hall(signal, seconds=0.6, share=0.25):
    return mix(signal, share * convolved(signal, hall(seconds)))

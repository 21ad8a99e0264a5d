"""The band. An instrument takes a pitch and the seconds for which the note is held; a drum takes nothing."""

from functools import cache

from kit.synth import HOLLOW, SAW, SOFT, decay, driven, faded, glide, mix, noise, struck, tone, wobble


def bell(pitch, seconds):
    return struck(0.7 + seconds, pitch, [(1, 1, 1), (2, 0.4, 0.6), (3, 0.12, 0.35), (4.2, 0.1, 0.15)])


def marimba(pitch, seconds):
    return 1.2 * struck(0.45 + seconds / 2, pitch, [(1, 1, 1), (2, 0.15, 0.5), (4, 0.3, 0.25), (9.2, 0.05, 0.06)])


def lute(pitch, seconds):
    """Two strings to a note, not quite in tune."""
    length = 0.45 + seconds
    return 0.55 * decay(sum(tone(length, pitch * tuning, SAW, damping=2.2) for tuning in (0.999, 1.002)), steepness=4)


def harp(pitch, seconds):
    return decay(tone(0.5 + seconds, pitch, SAW[:6], damping=9))


def flute(pitch, seconds):
    length = seconds + 0.06
    return 0.6 * faded(tone(length, pitch * wobble(length, 5, 0.004), SOFT), 0.04, 0.1)


def reed(pitch, seconds):
    length = seconds + 0.04
    return 0.52 * faded(tone(length, pitch * wobble(length, 5.5, 0.005), HOLLOW), 0.02, 0.08)


def brass(pitch, seconds):
    length = seconds + 0.05
    section = sum(tone(length, pitch * tuning, SAW[:9], damping=0.5) for tuning in (0.998, 1, 1.003))
    return 0.24 * faded(section, 0.025, 0.09)


def strings(pitch, seconds):
    length = seconds + 0.35
    return 0.4 * faded(sum(tone(length, pitch * tuning, SAW[:6]) for tuning in (0.996, 1, 1.005)), 0.3, 0.5)


def glass(pitch, seconds):
    length = seconds + 0.5
    return 0.55 * faded(tone(length, pitch, SOFT) + 0.6 * tone(length, pitch * 2.004, SOFT), 0.45, 0.7)


def round_bass(pitch, seconds):
    return decay(tone(seconds + 0.03, pitch, (1, 0.6, 0.3, 0.15), damping=1.5), rise=0.008, steepness=1.2)


def growl_bass(pitch, seconds):
    return 0.85 * decay(driven(tone(seconds + 0.02, pitch, SAW, damping=4), 1.6), rise=0.005, steepness=1.2)


def skin(seconds, pitch):
    """A drumhead, whose pitch falls as it slackens."""
    return decay(tone(seconds, glide(seconds, pitch * 2.2, pitch * 1.15, pitch, pitch * 0.95, pitch * 0.9)))


@cache
def kick():
    return 0.7 * driven(skin(0.24, 56), 1.6)


@cache
def snare():
    return mix(0.5 * decay(noise(0.2, 900, 5500)), 0.38 * skin(0.11, 170))


@cache
def hat():
    return 0.26 * decay(noise(0.06, 6000, 10000))


@cache
def shaker():
    return 0.28 * decay(noise(0.09, 4000, 8000), rise=0.018)


@cache
def tom():
    return 0.5 * mix(skin(0.35, 98), 0.2 * decay(noise(0.06, 200, 1500)))


@cache
def bongo():
    return 0.45 * mix(skin(0.11, 290), 0.4 * decay(noise(0.03, 1000, 4000)))


@cache
def anvil():
    return 0.16 * struck(0.3, 830, [(1, 1, 1), (2.76, 0.7, 0.7), (4.1, 0.4, 0.4)])

"""Taps, rewards and jingles. All that has a tune is in C."""

from kit.catalogue import sound
from kit.mastering import FREQUENT, OCCASIONAL, RARE
from kit.notation import phrase
from kit.synth import SOFT, after, decay, faded, glide, in_hall, mix, noise, rush, struck, tone

from .instruments import bell, brass, harp, marimba, skin, snare, tom


def coin(pitch, _seconds):
    return struck(0.28, pitch, [(1, 1, 1), (2.4, 0.3, 0.5), (3.9, 0.1, 0.25)])


def swish(seconds):
    return faded(rush(seconds, glide(seconds, 600, 3000), 500), seconds * 0.7, seconds * 0.3)


def latch():
    return mix(skin(0.07, 260), 0.5 * decay(noise(0.03, 1200, 4000)))


@sound(FREQUENT)
def sound_click_01():
    """Any button."""
    return mix(decay(tone(0.07, glide(0.07, 620, 880, 900), SOFT)), 0.15 * decay(noise(0.015, 1500, 4000)))


@sound(OCCASIONAL)
def sound_click_02():
    """A star is gained."""
    return in_hall(mix(0.4 * swish(0.16), phrase(bell, 0.06, "G5 C6 E6 G6"), 0.6 * latch()))


@sound(OCCASIONAL)
def sound_jinbi():
    """A shower of coins."""
    return in_hall(phrase(coin, 0.055, "B5 E6 . G6 E6 A6 . G6 C7 E6 . A6 G6 . C7 . E6 . . G6"), share=0.15)


@sound(OCCASIONAL)
def sound_award_01():
    """A supply crate is taken."""
    return in_hall(
        mix(latch(), after(0.05, phrase(marimba, 0.07, "C5 G5 C6")), after(0.19, 0.4 * phrase(coin, 0.07, "E6 G6")))
    )


@sound(OCCASIONAL)
def sound_shengli():
    """The award box falls and lands."""
    fall = 0.25 * faded(rush(0.3, glide(0.3, 1800, 500), 300), 0.2, 0.05)
    return mix(fall, after(0.3, mix(1.5 * skin(0.25, 95), latch())), after(0.48, 0.4 * latch()))


@sound(OCCASIONAL)
def sound_shengli_02():
    """A card jumps out of the box."""
    return mix(
        decay(tone(0.14, glide(0.14, 280, 760), SOFT), steepness=2), after(0.08, 0.6 * phrase(coin, 0.06, "C6 G6"))
    )


@sound(OCCASIONAL)
def sound_shengli_03():
    """A stage is won."""
    return in_hall(mix(phrase(brass, 0.09, "G4 C5 E5 G5 - -"), after(0.27, 0.4 * phrase(bell, 0.09, "C6"))))


@sound(RARE)
def sound_shengli_04():
    """A boss is beaten."""
    lines = (
        "G4 G4 G4 C5 - - Eb5 - - F5 - - G5 - - - - - -",
        "E4 E4 E4 G4 - - C5 - - D5 - - E5 - - - - - -",
        ". . . C3 - - Ab3 - - Bb3 - - C4 - - - - - -",
    )
    beats = [after(0.11 * step, mix(tom(), 0.3 * snare())) for step in (3, 6, 9, 12)]
    glitter = after(0.11 * 12, 0.3 * phrase(bell, 0.07, "C6 E6 G6 C7"))
    return in_hall(mix(*(phrase(brass, 0.11, line) for line in lines), *beats, glitter), 0.9)


@sound(RARE)
def sound_shengli_05():
    """The award box opens."""
    run = phrase(harp, 0.04, "C5 D5 E5 G5 A5 C6 D6")
    return in_hall(
        mix(
            1.2 * latch(),
            0.3 * swish(0.3),
            0.6 * run,
            *(after(0.3, 0.5 * phrase(bell, 0.4, note)) for note in ("C5", "G5", "E6"))
        )
    )


@sound(RARE)
def sound_shibai():
    """The base falls."""
    lines = ("G4 - F4 - Eb4 - D4 - C4 - - - -", "Eb4 - D4 - C4 - B3 - G3 - - - -", "C3 - - - Ab2 - G2 - C3 - - - -")
    return in_hall(mix(*(phrase(brass, 0.14, line) for line in lines), after(0.14 * 8, tom())), 0.9)


@sound(OCCASIONAL)
def sound_jineng_01():
    """A skill is unlocked."""
    return in_hall(mix(0.5 * swish(0.22), after(0.18, mix(phrase(bell, 0.1, "C5 G5 D6 E6 - -"), 0.7 * tom()))))


@sound(OCCASIONAL)
def sound_jineng_02():
    """A skill is put in its slot."""
    return mix(0.7 * latch(), after(0.07, latch()), after(0.07, 0.5 * phrase(marimba, 0.06, "G5 C6")))


@sound(OCCASIONAL)
def sound_jineng_03():
    """A skill is released."""
    surge = faded(tone(0.3, glide(0.3, 170, 420, 700), SOFT), 0.03, 0.2)
    return in_hall(mix(skin(0.22, 90), 0.6 * surge, 0.5 * swish(0.3)), 0.4)

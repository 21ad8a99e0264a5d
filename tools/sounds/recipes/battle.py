"""Weapons, blows, deaths and skills."""

from kit.catalogue import sound
from kit.mastering import CONSTANT, FREQUENT, OCCASIONAL, RARE
from kit.notation import phrase
from kit.synth import (
    HOLLOW,
    SAW,
    SOFT,
    after,
    crackle,
    decay,
    driven,
    echoed,
    faded,
    glide,
    in_hall,
    mix,
    noise,
    rush,
    struck,
    tone,
    wobble,
)

from .instruments import bell, skin

PLATE = [(1, 1, 1), (1.59, 0.7, 0.8), (2.65, 0.5, 0.6), (4.15, 0.3, 0.35)]


def blast(seconds, depth):
    """A thump, a crack, and a roar that loses its top as it dies."""
    body = mix(
        1.2 * skin(seconds / 2, depth),
        0.5 * decay(noise(seconds / 5, 500, 3000)),
        0.8 * decay(noise(seconds * 0.6, 150, 900)),
        decay(noise(seconds, 50, 300), rise=0.01, steepness=4),
    )
    return driven(body, 1.3)


@sound(CONSTANT)
def sound_gun():
    return mix(decay(noise(0.06, 700, 3200)), skin(0.08, 210))


@sound(CONSTANT)
def sound_gun_enemy():
    return mix(decay(noise(0.08, 300, 1400)), skin(0.1, 140))


@sound(FREQUENT)
def sound_cannon():
    return mix(driven(skin(0.28, 80), 2.5), 0.7 * decay(noise(0.16, 200, 1800)))


@sound(FREQUENT)
def sound_missile():
    return mix(0.5 * skin(0.1, 130), decay(rush(0.45, glide(0.45, 500, 1500, 1900), 450), rise=0.05, steepness=3))


@sound(CONSTANT)
def sound_beam():
    hum = tone(0.5, 196, SAW[:6]) + tone(0.5, 198.5, SAW[:6]) + 0.4 * tone(0.5, 784 * wobble(0.5, 22, 0.015))
    return faded(hum, 0.04, 0.22)


@sound(CONSTANT)
def sound_pulse():
    return decay(tone(0.17, glide(0.17, 1500, 620, 330), SOFT), steepness=3.5)


@sound(FREQUENT)
def sound_zap():
    buzz = tone(0.26, glide(0.26, 170, 110) * wobble(0.26, 47, 0.3), SAW)
    return decay(crackle(0.26, 1200, 4500) + 0.45 * buzz, steepness=3)


@sound(CONSTANT)
def sound_hit():
    return mix(skin(0.06, 380), 0.45 * decay(noise(0.035, 900, 3000)))


@sound(FREQUENT)
def sound_melee():
    return mix(0.6 * struck(0.25, 410, PLATE), skin(0.1, 130), 0.5 * decay(noise(0.04, 800, 3500)))


@sound(FREQUENT)
def sound_death():
    return mix(0.8 * blast(0.3, 110), decay(crackle(0.28, 500, 2600)), after(0.09, 0.16 * struck(0.2, 690, PLATE)))


@sound(FREQUENT)
def sound_explosion():
    return blast(0.65, 70)


@sound(RARE)
def sound_explosion_big():
    rubble = 0.25 * decay(crackle(1.3, 400, 2500), rise=0.15, steepness=4)
    return in_hall(mix(blast(1.6, 48), after(0.17, 0.6 * blast(0.9, 62)), after(0.38, 0.4 * blast(0.7, 75)), rubble))


@sound(RARE)
def sound_boss_roar():
    pitch = glide(1.4, 62, 104, 98, 84, 52) * wobble(1.4, 27, 0.09)
    throat = tone(1.4, pitch, SAW) + 0.7 * tone(1.4, pitch * 1.41, SAW)
    breath = rush(1.4, glide(1.4, 400, 850, 700, 320), 220) * wobble(1.4, 27, 0.6)
    return in_hall(faded(driven(throat + 1.4 * breath, 1.5), 0.12, 0.6), 0.9, 0.35)


@sound(OCCASIONAL)
def sound_freeze():
    splinters = [
        after(0.045 * n, 0.3 * struck(0.3, pitch, PLATE[:2])) for n, pitch in enumerate((2350, 1870, 2790, 1570))
    ]
    return in_hall(mix(decay(crackle(0.5, 1500, 5000)), 0.9 * skin(0.2, 120), *splinters))


@sound(OCCASIONAL)
def sound_shield():
    pitch = glide(0.8, 196, 370, 392, 392)
    chord = sum(tone(0.8, pitch * ratio, SOFT) / ratio for ratio in (1, 1.5, 2.01, 3))
    return in_hall(faded(chord * wobble(0.8, 15, 0.35), 0.15, 0.45))


@sound(OCCASIONAL)
def sound_heal():
    return in_hall(phrase(bell, 0.09, "F5 A5 C6 F6"))


@sound(FREQUENT)
def sound_summon():
    sweep = tone(0.3, glide(0.3, 260, 520, 1400) * wobble(0.3, 34, 0.06), SOFT)
    return echoed(faded(sweep + 0.5 * rush(0.3, glide(0.3, 900, 3200), 400), 0.08, 0.14), 0.08, 0.35, repeats=2)


@sound(OCCASIONAL)
def sound_charge():
    pitch = glide(2, 90, 260, 900)
    flutter = 1 + 0.4 * tone(2, glide(2, 6, 30))
    return faded(
        (tone(2, pitch, HOLLOW) + 0.5 * tone(2, pitch * 1.5) + 0.2 * crackle(2, 1500, 4000)) * flutter, 1.1, 0.12
    )

"""The five battlefields. The opening camera looks toward yaw 75, so each has its best landmark near there."""

from functools import partial

import numpy as np

from kit.catalogue import model
from kit.mesh import polar
from kit.palette import glow, paint
from kit.terrain import LAYER, Land, blend, distance, noise, ramp

from . import scenery as s

LANES = (42, 108, 236, 274)  # The bearings that the attackers come from.


def paints(*codes):
    return [paint(code) for code in codes]


def colouring(seed, tones, streak, trodden, rim):
    """Broad patches of the tones, veined with streaks and worn bare round the base.

    It deepens outward to the rim's colour, so that the fight stands in a pool of light and the fog has something to bite on.
    """

    def colours(points):
        away = distance(points)
        result = ramp(0.75 * noise(points, 42, seed) + 0.25 * noise(points, 13, seed + 1), tones)
        result = blend(result, streak, 0.5 - 6 * abs(noise(points, 55, seed + 2) - 0.5))
        result = blend(result, rim, np.minimum((away - 62 + 24 * noise(points, 30, seed + 4)) / 60, 0.85))
        return blend(result, trodden, np.minimum((20 + 8 * noise(points, 24, seed + 3) - away) / 12, 0.8))

    return colours


def ridges(seed, size):
    return lambda points: 1.15 - 1.9 * np.minimum(abs(noise(points, size, seed) - 0.5), 0.4)


def dunes(points):
    return 0.25 + noise(points, 110, 2) * 0.8


def terraces(seed):
    return lambda points: 0.25 + np.round(noise(points, 75, seed) * 3) / 3.4


def cracks(land, count, width, colours, nearest=22, steps=6):
    for index in range(count):
        yaw = (index + land.chance.random()) * 360 / count
        start = polar(yaw, land.chance.uniform(nearest, nearest + 30))
        path = land.vein(start, yaw + land.chance.uniform(-70, 70), steps, width, colours, wander=50)
        land.vein(path[steps // 2], land.chance.uniform(0, 360), 3, width * 0.6, colours, stride=3.5)


def crazing(land, middle, size, colour):
    """Hairline cracks over a pool."""
    x, z = middle
    for heading in range(0, 360, 72):
        land.vein((x, 3 * LAYER, z), heading, 3, 0.3, [colour], wander=45, stride=size / 4)


def tracks(land, yaws, colour):
    """Pairs of ruts that lead to the base."""
    for yaw in yaws:
        state = land.chance.getstate()
        for side in (-1.1, 1.1):
            land.chance.setstate(state)
            land.vein(np.add(polar(yaw, 12), polar(yaw + 90, side)), yaw, 12, 0.8, [colour], wander=14, stride=7)


@model
def map_ice():
    tones = paints("93a6c0", "aebdd0", "c2cdd9", "cfd6de")
    land = Land(1, ridges(1, 75), colouring(10, tones, paint("93a9c6"), paint("4f586a"), paint("4a6698")))
    land.cliffs([s.SLATE, s.SLATE.shaded(1.3)], 0.8)
    for yaw, radius, size in ((62, 80, 12), (205, 44, 7), (150, 62, 15), (340, 55, 11)):
        pond = land.pool(yaw, radius, size, paints("b4b8ca", "6f93b0", "567fa2", "486e96"))
        crazing(land, pond, size, paint("9db4cc"))
    tracks(land, LANES, paint("8e9cb2"))
    land.landmark(s.radar_station().turned(yaw=30), 86)
    land.landmark(s.radar_station().scaled(0.7), 290)
    land.landmark(s.arch(s.SLATE, s.SNOW), 190)
    land.strew(partial(s.peak, s.SLATE, s.SNOW), 18, 150, 190, sizes=(1.6, 2.7))
    land.strew(s.pine, 64, 88, 114, sizes=(1.4, 2.4))
    land.heap(s.drift, 44, 26, 92, yaw=35)
    land.strew(partial(s.stones, s.SLATE, s.SNOW), 22, 52, 92)
    land.strew(partial(s.tuft, paint("8d8f94")), 16, 20, 75)
    return land.model()


@model
def map_desert():
    tones = paints("ab9f88", "bdb297", "cac1a5", "d2cbb2")
    land = Land(2, dunes, colouring(20, tones, paint("b0a085"), paint("74685c"), paint("a45c38")))
    for yaw, radius, size in ((100, 50, 10), (280, 42, 7), (10, 64, 12), (200, 60, 10)):
        pan = land.pool(yaw, radius, size, paints("c2b89c", "d0c9b0", "d9d4be"))
        crazing(land, pan, size, paint("a6957a"))
    cracks(land, 9, 0.5, paints("8f7c64"))
    tracks(land, LANES, paint("aa9d84"))
    land.landmark(s.ribcage().scaled(1.2), 68)
    strata = paints("b87446", "a65d3a", "dba771", "c27a48")
    land.landmark(s.butte(strata, land.chance).scaled(1.5), 84, 124)
    land.landmark(s.butte(strata, land.chance).scaled(2.2), 66, 158)
    land.landmark(s.arch(s.SANDSTONE, s.PALE_STONE), 170)
    land.landmark(s.arch(s.SANDSTONE, s.PALE_STONE), 285)
    land.strew(partial(s.butte, strata), 15, 108, 130, sizes=(0.7, 1.3))
    land.strew(partial(s.butte, strata), 8, 155, 190, sizes=(1.8, 2.6))
    land.strew(s.cactus, 12, 95, 104, sizes=(1.2, 1.8))
    land.heap(s.drift, 56, 28, 94, yaw=230)
    land.strew(partial(s.stones, s.SANDSTONE, s.PALE_STONE), 24, 56, 92)
    land.strew(partial(s.tuft, paint("9c9c62")), 22, 20, 80)
    return land.model()


@model
def map_oasis():
    tones = paints("3f6a50", "527e56", "6a8f5e", "849c6a")
    land = Land(3, terraces(3), colouring(30, tones, paint("8a9c62"), paint("8a7d5c"), paint("1c4a3c")))
    land.cliffs([s.SANDSTONE, s.PALE_STONE], 0.9)
    water = paints("c4b584", "6cc8b8", "2fa4ac", "1c809e")
    for yaw, radius, size in ((80, 70, 14), (305, 42, 7), (185, 60, 14), (5, 58, 13)):
        x, z = land.pool(yaw, radius, size, water, corners=20)
        for reed in range(0, 360, 45):
            dx, _, dz = polar(reed + land.chance.uniform(-20, 20), size * 1.05)
            land.put(s.tuft(s.LEAF, land.chance).scaled(1.3), x + dx, z + dz)
    land.vein(polar(80, 78), 70, 4, 5, water[1:3], stride=6)
    tracks(land, LANES, paint("7f8758"))
    land.landmark(s.pyramid(), 62, 110)
    land.landmark(s.pyramid().scaled(0.7), 230, 108)
    land.strew(s.palm, 32, 94, 110, sizes=(1.4, 2.2))
    land.strew(s.pillar, 7, 96, 104, sizes=(1.5, 2.3))
    land.strew(partial(s.stone, s.PALE_STONE.shaded(0.85), s.PALE_STONE), 14, 52, 90)
    land.strew(partial(s.stones, s.LEAF.shaded(0.85), s.CACTUS), 20, 50, 92, sizes=(1, 1.5))
    land.strew(partial(s.tuft, paint("74a85a")), 24, 22, 80)
    for colour in paints("f6e9b0", "f0a6b8"):
        land.strew(partial(s.flowers, colour), 14, 24, 70)
    return land.model()


@model
def map_magma():
    # Cold grey rather than black or red, and no fire near the base, or the attackers would be lost on it.
    tones = paints("474552", "575563", "666370", "726e78")
    land = Land(4, ridges(4, 60), colouring(40, tones, paint("45404c"), paint("35323d"), paint("1f141c")))
    land.cliffs([s.BASALT, s.CINDER], 0.95)
    for yaw, radius, size in ((90, 78, 10), (215, 52, 6), (165, 62, 12), (345, 58, 10), (60, 84, 9)):
        land.pool(yaw, radius, size, [s.BASALT, glow("c9381a"), s.LAVA, s.HOT_LAVA])
    cracks(land, 10, 1.0, paints("35303b"))
    cracks(land, 18, 2.4, [paint("4a2422"), glow("f0501a")], nearest=54)
    land.landmark(s.volcano(land.chance).scaled(1.2), 72, 120)
    land.landmark(s.volcano(land.chance), 200, 118)
    land.landmark(s.volcano(land.chance), 310, 118)
    land.strew(partial(s.peak, s.BASALT, s.CINDER), 16, 150, 190, sizes=(1.5, 2.6))
    land.strew(s.basalt_columns, 22, 100, 114, sizes=(2, 3.4))
    land.strew(s.vent, 12, 60, 95, sizes=(0.45, 0.7))
    land.strew(partial(s.stones, s.BASALT, s.CINDER), 30, 50, 94)
    return land.model()


@model
def map_glacier():
    tones = paints("1c333c", "27464e", "335a5e", "416c6c")
    land = Land(5, terraces(5), colouring(50, tones, paint("4d7c7c"), paint("16222c"), paint("120c2a")))
    land.cliffs([s.NIGHT_ICE, s.DEEP_ICE], 0.9)
    for yaw, radius, size in ((62, 76, 11), (305, 44, 7), (170, 58, 12)):
        x, z = land.pool(yaw, radius, size, paints("6fa9b8", "16305a", "0e1e44"), corners=9)
        land.put(s.stones(s.ICE, s.SNOW, land.chance).scaled(1.8, 0.5, 1.8), x, z)
    cracks(land, 10, 0.6, paints("54868a"))
    cracks(land, 16, 2.0, [paint("2f7f8a"), s.AURORA], nearest=54)
    land.landmark(s.shipwreck().scaled(0.8), 87)
    land.landmark(s.arch(s.ICE, s.SNOW), 200)
    land.landmark(s.arch(s.ICE, s.SNOW), 320)
    land.strew(partial(s.butte, [s.NIGHT_ICE, s.NIGHT_ICE, s.DEEP_ICE, s.ICE]), 18, 150, 185, sizes=(1.6, 2.6))
    land.strew(partial(s.shards, s.DEEP_ICE, s.AURORA), 16, 100, 114, sizes=(2.4, 4.5))
    land.strew(partial(s.shards, s.NIGHT_ICE, s.DUSK), 14, 100, 116, sizes=(2.4, 5))
    land.strew(partial(s.shards, s.DEEP_ICE, s.AURORA), 14, 52, 90, sizes=(0.3, 0.5))
    land.heap(s.drift, 30, 28, 92, yaw=200)
    land.strew(partial(s.stone, s.NIGHT_ICE, s.DEEP_ICE), 22, 50, 92)
    return land.model()

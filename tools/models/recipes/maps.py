"""The five battlefields. The opening camera looks toward yaw 75, so each has its best landmark near there."""

from functools import partial

import numpy as np

from kit.catalogue import model
from kit.mesh import polar
from kit.palette import glow, paint
from kit.terrain import LAYER, Land, blend, distance, noise, ramp

from . import scenery as s


def paints(*codes):
    return [paint(code) for code in codes]


def colouring(seed, tones, streak, trodden, rim):
    """Broad patches of the tones, veined with streaks, worn bare round the base, and fading to the rim's colour."""

    def colours(points):
        result = ramp(0.75 * noise(points, 42, seed) + 0.25 * noise(points, 13, seed + 1), tones)
        result = blend(result, streak, 0.6 - 7 * abs(noise(points, 55, seed + 2) - 0.5))
        result = blend(result, rim, np.minimum((distance(points) - 112 + 30 * noise(points, 30, seed + 4)) / 14, 0.85))
        return blend(result, trodden, np.minimum((30 + 14 * noise(points, 12, seed + 3) - distance(points)) / 22, 0.75))

    return colours


def ridges(seed, size):
    return lambda points: 1.15 - 1.9 * np.minimum(abs(noise(points, size, seed) - 0.5), 0.4)


def dunes(points):
    return 0.25 + noise(points, 110, 2) * 0.8


def terraces(seed):
    return lambda points: 0.25 + np.round(noise(points, 75, seed) * 3) / 3.4


def cracks(land, count, width, colours, steps=6):
    for index in range(count):
        yaw = (index + land.chance.random()) * 360 / count
        start = polar(yaw, land.chance.uniform(22, 62))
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
    tones = paints("8aa3c2", "b1c5db", "d2deea", "e2e9f0")
    land = Land(1, ridges(1, 75), colouring(10, tones, paint("9db6d2"), paint("8391a5"), s.SNOW))
    land.cliffs([s.SLATE, s.SLATE.shaded(1.3)], 0.8)
    for yaw, radius, size in ((52, 52, 13), (232, 40, 8), (150, 62, 15), (325, 55, 11), (96, 78, 8)):
        pond = land.pool(yaw, radius, size, paints("e6eef5", "9fd0e4", "80bcdc", "6eaad2"))
        crazing(land, pond, size, s.SNOW)
    tracks(land, (80, 190, 275), paint("8fa1b9"))
    land.landmark(s.radar_station(), 88)
    land.landmark(s.radar_station().scaled(0.7), 290)
    land.landmark(s.arch(s.SLATE, s.SNOW), 190)
    land.strew(partial(s.peak, s.SLATE, s.SNOW), 18, 150, 190, sizes=(1.6, 2.7))
    land.strew(s.pine, 56, 97, 114, sizes=(1.3, 2.3))
    land.heap(s.drift, 44, 26, 92, yaw=35)
    land.strew(partial(s.stones, s.SLATE, s.SNOW), 34, 22, 92)
    land.strew(partial(s.tuft, paint("b4c2c4")), 26, 20, 75)
    return land.model()


@model
def map_desert():
    tones = paints("bd8450", "d19f64", "dfb87c", "e8c994")
    land = Land(2, dunes, colouring(20, tones, paint("c58a56"), paint("a67f5a"), paint("dda865")))
    for yaw, radius, size in ((100, 50, 10), (280, 42, 7), (10, 64, 12), (200, 60, 10)):
        pan = land.pool(yaw, radius, size, paints("d9b57f", "e6cd9f", "ecd7ae"))
        crazing(land, pan, size, paint("c39a68"))
    cracks(land, 12, 0.6, paints("a06f45"))
    tracks(land, (62, 160, 245, 330), paint("b3875a"))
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
    land.strew(partial(s.stones, s.SANDSTONE, s.PALE_STONE), 36, 22, 92)
    land.strew(partial(s.tuft, paint("c2bd6c")), 30, 20, 80)
    return land.model()


@model
def map_oasis():
    tones = paints("4f8650", "6f9f58", "94b268", "cdbf84")
    land = Land(3, terraces(3), colouring(30, tones, paint("b9b678"), paint("bba577"), s.PALE_STONE))
    land.cliffs([s.SANDSTONE, s.PALE_STONE], 0.9)
    water = paints("dfce9a", "8fdccb", "4dbcc0", "359fb8")
    for yaw, radius, size in ((92, 58, 17), (275, 40, 8), (185, 60, 14), (5, 58, 13)):
        x, z = land.pool(yaw, radius, size, water, corners=20)
        for reed in range(0, 360, 45):
            dx, _, dz = polar(reed + land.chance.uniform(-20, 20), size * 1.05)
            land.put(s.tuft(s.LEAF, land.chance).scaled(1.3), x + dx, z + dz)
    land.vein(polar(88, 68), 70, 6, 5, water[1:3], stride=6)
    tracks(land, (50, 140, 235, 320), paint("b3a472"))
    land.landmark(s.pyramid(), 62, 110)
    land.landmark(s.pyramid().scaled(0.7), 230, 108)
    land.strew(s.palm, 32, 94, 110, sizes=(1.4, 2.2))
    land.strew(s.pillar, 7, 96, 104, sizes=(1.5, 2.3))
    land.strew(partial(s.stone, s.PALE_STONE.shaded(0.85), s.PALE_STONE), 26, 22, 90)
    land.strew(partial(s.stones, s.LEAF.shaded(0.85), s.CACTUS), 20, 28, 92, sizes=(1, 1.5))
    land.strew(partial(s.tuft, paint("8cc465")), 30, 22, 80)
    for colour in paints("f6e9b0", "f0a6b8"):
        land.strew(partial(s.flowers, colour), 14, 24, 70)
    return land.model()


@model
def map_magma():
    # Ash grey rather than black, or the dark attackers would be lost on it.
    tones = paints("574a52", "71626a", "8a7a7c", "9c8b86")
    land = Land(4, ridges(4, 60), colouring(40, tones, paint("7d554c"), paint("8f8584"), paint("54393c")))
    land.cliffs([s.BASALT, s.CINDER], 0.95)
    for yaw, radius, size in ((98, 60, 10), (228, 44, 6), (165, 68, 12), (340, 60, 10), (62, 86, 9)):
        land.pool(yaw, radius, size, [s.BASALT, glow("c9381a"), s.LAVA, s.HOT_LAVA])
    cracks(land, 15, 1.7, [paint("43343b"), glow("d8431c")])
    land.landmark(s.volcano(land.chance).scaled(1.2), 72, 120)
    land.landmark(s.volcano(land.chance), 200, 118)
    land.landmark(s.volcano(land.chance), 310, 118)
    land.strew(partial(s.peak, s.BASALT, s.CINDER), 16, 150, 190, sizes=(1.5, 2.6))
    land.strew(s.basalt_columns, 22, 100, 114, sizes=(2, 3.4))
    land.strew(s.vent, 12, 35, 95, sizes=(0.45, 0.7))
    land.strew(partial(s.stones, s.BASALT, s.CINDER), 46, 22, 94)
    return land.model()


@model
def map_glacier():
    tones = paints("4d8fb8", "6db0cf", "97cfe0", "cbe6ee")
    land = Land(5, terraces(5), colouring(50, tones, paint("d5ebf2"), paint("a3bccd"), s.SNOW))
    land.cliffs([s.DEEP_ICE, s.ICE], 0.9)
    for yaw, radius, size in ((55, 62, 11), (275, 44, 7), (170, 58, 12)):
        x, z = land.pool(yaw, radius, size, paints("dceef4", "3d7fb0", "2b6199"), corners=9)
        land.put(s.stones(s.ICE, s.SNOW, land.chance).scaled(1.8, 0.5, 1.8), x, z)
    cracks(land, 16, 1.9, paints("d2ebf3", "2f6ba3"))
    land.landmark(s.shipwreck().scaled(0.8), 87)
    land.landmark(s.arch(s.ICE, s.SNOW), 200)
    land.landmark(s.arch(s.ICE, s.SNOW), 320)
    land.strew(partial(s.butte, [s.DEEP_ICE, s.ICE, s.ICE, s.SNOW]), 18, 150, 185, sizes=(1.6, 2.6))
    land.strew(partial(s.shards, s.DEEP_ICE, s.ICE), 26, 100, 116, sizes=(2.4, 5))
    land.strew(partial(s.shards, s.ICE, s.SNOW), 18, 25, 90, sizes=(0.3, 0.5))
    land.heap(s.drift, 30, 28, 92, yaw=200)
    land.strew(partial(s.stone, s.DEEP_ICE, s.SNOW), 30, 22, 92)
    return land.model()

"""Rocks, plants and ruins that the maps and their breakable props are made of."""

from kit.mesh import join, polar
from kit.palette import BONE, IRON, RUST, SOOT, glow, paint
from kit.shapes import HEXAGON, block, crag, fin, hull, lathe, limb, loft, patch, spike

SNOW = paint("e4edf5")
SLATE = paint("545e78")
PINE = paint("1f4f52")
BARK = paint("6e4f38")
ICE = paint("8fd3ea")
DEEP_ICE = paint("4a97c9")
NIGHT_ICE = paint("2c3f86")
SANDSTONE = paint("bf7c4c")
PALE_STONE = paint("e0bd88")
CACTUS = paint("5d8c4e")
LEAF = paint("3f9150")
BASALT = paint("342d38")
CINDER = paint("544a52")
DRUM = paint("6f8a5a")
LAVA = glow("ff6a1c")
HOT_LAVA = glow("ffc23e")
AURORA = glow("3fe0b0")
DUSK = glow("9a72f0")


def stone(side, top, chance):
    return crag([(1.3, 0), (0.75, 0.8)], side, chance).topped(top, 0.8).grounded(0.8, 0.75)


def stones(side, top, chance):
    return stone(side, top, chance) + stone(side, top, chance).scaled(0.5).at(1.7, 0, 0.6)


def boulder(side, top, chance):
    return crag([(1.7, 0), (2.1, 1.2), (1.6, 2.4), (0.7, 3.0)], side, chance, 6).topped(top).grounded(2)


def drift(chance):
    """A low crescent that the wind has heaped."""
    length = chance.uniform(5, 9)
    ribs = [(-length, -1.6, 0), (-length / 2.5, 0, 0.8), (length / 2.5, 0, 1), (length, -1.8, 0)]
    return loft([[(x, 0, z + 3.6 * size), (x, 0.7 * size, z), (x, 0, z - 1.7 * size)] for x, z, size in ribs], SNOW)


def tuft(colour, chance):
    return join(
        *(
            spike(polar(yaw, 0.25), polar(yaw + chance.uniform(-30, 30), 0.9, chance.uniform(0.9, 1.5)), 0.3, colour)
            for yaw in (0, 120, 240)
        )
    )


def shards(colour, tip, chance, count=3):
    def shard(index):
        height = 4.0 if index == 0 else chance.uniform(2.4, 3.4)
        piece = lathe([(0.45, -0.3), (0.62, height * 0.75), (0, height)], [colour, tip], 4)
        return piece.turned(chance.uniform(30, 48) if index else 6, index * 360 / (count - 1))

    return join(*(shard(index) for index in range(count))).grounded(2, 0.9)


def pine(_chance):
    tiers = (
        lathe([(radius, y), (radius * 0.6, y + 1.1), (0, y + 2.9)], [PINE, SNOW], 5, capped=False).turned(yaw=y * 40)
        for radius, y in ((2.2, 0.8), (1.5, 2.9))
    )
    return join(lathe([(0.4, 0), (0.35, 1.2)], BARK, 3, capped=False), *tiers)


def cactus(_chance):
    return join(
        limb([(0, 0, 0, 0.6), (0, 4.0, 0, 0.62), (0, 4.6, 0, 0.25)], CACTUS, 5),
        limb([(0, 1.7, 0, 0.4), (1.4, 1.9, 0, 0.45), (1.5, 3.4, 0, 0.3)], CACTUS),
        limb([(0, 2.4, 0, 0.4), (-1.3, 2.6, 0, 0.42), (-1.4, 3.9, 0, 0.3)], CACTUS),
    ).grounded(3)


def palm(chance):
    lean = chance.uniform(0.6, 1.6)
    frond = loft([[(0, 0, 0)] * 3, [(-0.8, 0.4, 1.7), (0, 0.85, 1.7), (0.8, 0.4, 1.7)], [(0, -0.7, 3.7)] * 3], LEAF)
    trunk = limb([(0, 0, 0, 0.5), (lean * 0.3, 3, 0, 0.35), (lean, 6, 0, 0.28)], BARK)
    return trunk + frond.around_y(6).at(lean, 6, 0)


def flowers(colour, chance):
    petal = patch([(0, 0.35), (0.35, 0), (0, -0.35), (-0.35, 0)], colour, 0.25)
    return join(*(petal.at(chance.uniform(-2, 2), 0, chance.uniform(-2, 2)) for _ in range(4)))


def butte(paints, chance):
    """Four strata."""
    return crag([(8, 0), (5.8, 4), (5.4, 9), (5.9, 10), (5.0, 14)], paints, chance, 6, 0.16).grounded(8, 0.8)


def peak(side, top, chance):
    return crag([(9, 0), (5.2, 8), (2.6, 13), (0, 18)], [side, side.shaded(1.15), top], chance)


def basalt_columns(chance):
    return (
        join(
            *(
                lathe([(1.2, 0), (1.15, chance.uniform(1.5, 4.5))], BASALT, 5).at(*polar(yaw, 1.25))
                for yaw in (0, 120, 240)
            )
        )
        .topped(CINDER)
        .grounded(3)
    )


def volcano(chance):
    cone = crag([(20, 0), (11, 10), (6, 21), (4.8, 21.5), (4, 19.5)], [BASALT, CINDER, LAVA, HOT_LAVA], chance, 9, 0.08)
    flow = limb([(0, 21, 5.4, 1.0), (1, 15, 8.4, 1.1), (-1, 10, 11, 1.3), (1, 0, 19.4, 2)], LAVA, 3)
    return cone + flow + flow.turned(yaw=55)


def vent(chance):
    return crag([(2.3, 0), (1.3, 2.0), (0.95, 2.1), (0.8, 1.7)], [BASALT, CINDER, LAVA], chance, 6, 0.1)


def ribcage():
    rib = limb([(0, 11, 0, 0.8), (5, 9.5, 0, 0.8), (7.5, 4.5, 0, 0.65), (6.5, 0, 0, 0.4)], BONE).mirrored()
    ribs = (rib.scaled(size).at(z=z) for z, size in ((-10, 0.6), (-5, 0.85), (0, 1), (5, 0.95)))
    spine = limb([(0, 0, -21, 0.3), (0, 6.6, -10, 0.9), (0, 11, 0, 1.2), (0, 10.4, 5, 1.2), (0, 4, 12, 1)], BONE)
    skull = hull([(11, 4, 4, 3), (14, 7, 6, 3), (21, 3, 2.4, 1.2)], BONE, HEXAGON)
    horn = limb([(2.5, 5, 14, 1), (6, 7, 15, 0.8), (6.5, 11, 18, 0)], BARK).mirrored()
    return join(*ribs, spine, skull, horn).turned(yaw=75).grounded(6, 0.8)


def pyramid():
    steps = (
        block(26 - 5 * step, 3.2, 26 - 5 * step, PALE_STONE, taper=0.9).at(y=1.6 + 3.2 * step) for step in range(4)
    )
    stair = fin([(0, 0), (15, 0), (5, 12.9), (0, 12.9)], 4, SANDSTONE)
    shrine = block(6, 4, 6, SANDSTONE, taper=0.8).at(y=14.8) + lathe([(4.4, 16.8), (0, 20)], paint("3fb5a8"), 4)
    return join(*steps, stair, shrine).turned(yaw=20).grounded(10, 0.8)


def pillar(_chance):
    return join(
        block(2.2, 0.6, 2.2, SANDSTONE).at(y=0.3),
        lathe([(0.85, 0.6), (0.72, 4.2)], PALE_STONE, 6),
        block(1.6, 0.6, 1.6, SANDSTONE, taper=1.3).at(y=4.5),
    )


def arch(side, top):
    joints = [(-13, -1, 0, 5), (-10, 10, 1, 3.2), (-3, 17, 0, 2.4), (6, 16, -1, 2.6), (11, 8, 0, 3.4), (13, -1, 0, 5.5)]
    return limb(joints, side, 5).topped(top).grounded(10, 0.8)


def radar_station():
    dish = lathe([(1, 0), (5, 1.2), (8, 3.6), (5, 1.8), (0, 0.9)], [SLATE, SLATE, SNOW, SNOW], 10)
    dish += spike((0, 0, 0), (0, 8, 0), 0.6, RUST)
    return join(
        block(13, 5, 9, SLATE, taper=0.85, bevel=0.6).topped(SNOW).at(y=2.5),
        lathe([(2.6, 5), (1.3, 13)], RUST, 4),
        dish.turned(50, 25).at(y=13),
    )


def shipwreck():
    body = hull([(-16, 7, 7, 3), (-12, 10, 9, 2), (8, 10, 9, 2), (19, 0.5, 7, 4.5)], RUST, HEXAGON).topped(SNOW)
    bridge = block(5, 5, 8, SLATE, taper=0.85).topped(SNOW).at(0, 9, -6)
    funnel = lathe([(1.6, 6), (1.4, 13), (1.4, 14.5)], [IRON, SOOT], 6).at(z=1)
    return join(body, bridge, funnel, spike((0, 6, 10), (0, 18, 10), 0.5, IRON)).turned(-12, 70, 14)


def drum():
    return lathe([(0.9, 0), (0.95, 0.9), (0.95, 1.5), (0.9, 2.4)], [DRUM, PALE_STONE, DRUM], 7).topped(SLATE)

"""Award boxes, the supply crate, ordnance and the coin."""

from functools import partial
from random import Random

import numpy as np

from kit.catalogue import MODELS, PORTRAITS, model, pictured
from kit.clips import Y, Z, swinging
from kit.mesh import join, polar
from kit.model import Model, still
from kit.palette import (
    AMBER,
    BLUE,
    BRASS,
    COPPER,
    CYAN,
    FROST,
    GOLD,
    IRON,
    MINT,
    NAVY,
    ORANGE,
    RED,
    RUST,
    SILVER,
    SOOT,
    STEEL,
    VIOLET,
    WHITE,
    paint,
)
from kit.shapes import ball, block, crag, fin, gem, lathe, limb, panel, spike, tube

from .parts import exhaust, rocket

# Shell, trim and light of each award box; the later ones are the richer.
BOX_LOOKS = [
    (paint("4f9a62"), SILVER, MINT),
    (BLUE, WHITE, CYAN),
    (paint("7a48c4"), GOLD, VIOLET),
    (GOLD, WHITE, AMBER),
]
BOX_NAMES = ["free", "elite", "chapter", "supreme"]
BOX_HEIGHT = 1.2


def box_lid(width, depth, height, colour):
    arch = [(-0.5, 0), (0.5, 0), (0.5, 0.35), (0.28, 1), (-0.28, 1), (-0.5, 0.35)]
    return fin([(z * depth, y * height) for z, y in arch], width, colour)


def treasure(light):
    """Gems on a heap of coins, low enough for the lid to close over."""
    chance = Random(1)
    heap = crag([(0.66, 0), (0.45, 0.22), (0, 0.36)], [BRASS, GOLD], chance, 8).scaled(1.5, 1, 1)
    coin = lathe([(0.17, 0), (0.17, 0.05)], AMBER, 6)
    coins = (coin.turned(35, yaw).at(*polar(yaw, 0.45, 0.18)).scaled(1.4, 1, 1) for yaw in range(10, 360, 45))
    gems = (gem(0.19, 0.46, light).turned(roll=-40 * x).at(x, 0.38, z) for x, z in ((-0.5, 0.1), (0, -0.05), (0.5, 0.15)))
    return join(heap, *coins, *gems).faceted()


def award_box(rank):
    shell, trim, light = BOX_LOOKS[rank]
    corner = block(0.36, 1.2, 0.36, trim, taper=0.85).at(1.1, 0.6, 0.72)
    chest = join(
        block(2.2, 1.1, 1.5, shell, taper=1.06).at(y=0.6),
        block(2.4, 0.2, 1.7, NAVY).at(y=0.1),
        block(2.42, 0.14, 1.7, trim).at(y=1.1),
        block(2.1, 0.08, 1.4, NAVY).at(y=BOX_HEIGHT - 0.04),
        treasure(light).at(y=BOX_HEIGHT),
        (corner + corner.scaled(1, 1, -1)).mirrored(),
        block(0.1, 0.16, 0.7, NAVY).at(1.18, 0.7, 0).mirrored(),
        panel(0.36, 0.08, light).row(2, y=0.2).at(0.64, 0.6, 0.8).mirrored(),
    )
    lock = tube([(0.4, 0), (0.34, 0.14), (0.22, 0.14), (0, 0.28)], [trim, NAVY, light]).at(0, -0.05, 0.86)
    lid = join(box_lid(2.36, 1.66, 0.7, shell), box_lid(0.3, 1.78, 0.78, trim).at(0.85, -0.01, 0).mirrored(), lock)
    lid += block(2.0, 0.06, 1.3, NAVY).at(y=-0.01) + tube([(0.3, 0), (0, 0.06)], light).turned(pitch=90).at(y=-0.04)
    if rank >= 1:
        lid += box_lid(0.14, 1.7, 0.73, light).at(0, 0.01, 0)
    if rank >= 2:
        lid += fin([(-0.3, 0.1), (0.3, 0.1), (0.15, 1.05)], 0.14, trim).turned(roll=-35).at(x=1.1).mirrored()
        lid += lathe([(0.4, 0.7), (0.3, 0.85)], trim, 6) + gem(0.26, 0.6, light).at(y=1.05)
    if rank >= 3:
        lid += spike((0, 0.75, 0.34), (0, 1.3, 0.52), 0.13, shell, 4).around_y(6)
        feather = spike((0, 0, 0), (1.0, 0, 0), 0.2, trim, 4)
        chest += join(*(feather.turned(roll=roll) for roll in (0, 25, 50))).at(1.1, 0.55, 0.4).mirrored()
    box = (
        Model().add("Body", chest).add("Lid", lid.at(y=BOX_HEIGHT + 0.05), parent="Body", pivot=(0, BOX_HEIGHT, -0.82))
    )
    squashed, stretched, opened = (1.18, 0.72, 1.18), (0.92, 1.14, 0.92), (-108, 0, 0)
    box.clip("Idle", 1, loop=True)
    drop = box.clip("Drop", 0.7).move("Body", {0: (0, 7, 0), 0.4: 0, 0.5: 0, 0.68: (0, 0.4, 0), 0.85: 0, 1: 0})
    drop.grow("Body", {0: stretched, 0.38: stretched, 0.47: squashed, 0.68: stretched, 1: 1})
    opening = box.clip("Open", 0.6).grow("Body", {0: 1, 0.3: squashed, 0.55: stretched, 1: 1})
    opening.turn("Lid", {0: 0, 0.3: 0, 0.6: (-125, 0, 0), 1: opened})
    jump = box.clip("Jump", 0.45).move("Body", {0: 0, 0.2: 0, 0.55: (0, 0.7, 0), 0.9: 0, 1: 0})
    jump.grow("Body", {0: 1, 0.2: squashed, 0.5: stretched, 1: 1}).turn(
        "Lid", [opened, (-80, 0, 0), (-120, 0, 0), opened]
    )
    return box


def box_portrait(rank):
    return award_box(rank).mesh().turned(yaw=14)


for box_rank, box_name in enumerate(BOX_NAMES):
    MODELS[f"award_box_{box_rank}"] = partial(award_box, box_rank)
    PORTRAITS[f"crate_{box_name}"] = partial(box_portrait, box_rank)


@pictured
def supply_crate():
    side = join(
        block(0.4, 2.6, 0.4, NAVY).at(1.3, 1.3, 1.3),
        panel(1.3, 0.4, WHITE).at(0, 1.25, 1.34),
        panel(0.4, 1.3, WHITE).at(0, 1.25, 1.34),
    )
    crate = Model().add(
        "Body",
        block(2.6, 2.4, 2.6, GOLD).at(y=1.2),
        block(2.9, 0.4, 2.9, BLUE, bevel=0.15).at(y=2.6),
        side.around_y(4),
        lathe([(0.4, 2.8), (0.25, 3.2)], CYAN, 5),
        pivot=(0, 7.5, 0),
    )
    gores = 10
    dome = lathe([(3.7, 6.3), (3.3, 7.4), (2.0, 8.4), (0, 8.8)], WHITE, gores, capped=False)
    yaws = np.degrees(np.arctan2(dome.centres()[:, 0], dome.centres()[:, 2]))
    dome.colours[np.round(yaws * gores / 360) % 2 == 0] = BLUE.rgb
    cords = limb([(0, 2.8, 1.0, 0.05), (0, 6.3, 3.5, 0.05)], SILVER, 3).around_y(5)
    crate.add("Parachute", dome, dome.flipped(), cords, parent="Body", pivot=(0, 2.8, 0))
    swinging("Body", 3, 0, 7)(crate.clip("Fall", 2.4, loop=True))
    crate.clip("Land", 0.7).grow("Parachute", [1, (1.15, 0.45, 1.15), 0])
    crate.clip("Idle", 1, loop=True).grow("Parachute", [0])
    return crate


@model
def ammo_missile():
    return still(rocket(0.28, 2.2, WHITE, BLUE, NAVY), exhaust(0.2, NAVY, CYAN).at(z=-1.1))


@model
def ammo_missile_heavy():
    return still(
        rocket(0.6, 3.8, WHITE, GOLD, NAVY),
        tube([(0.63, 0.4), (0.63, 0.7)], CYAN),
        exhaust(0.42, NAVY, AMBER).at(z=-1.9),
    )


@model
def ammo_missile_enemy():
    return still(rocket(0.32, 2.2, IRON, RED, RUST), exhaust(0.22, SOOT, ORANGE).at(z=-1.1))


def shell(casing, tip, tracer):
    return still(
        tube(
            [(0, -1.3), (0.34, -0.6), (0.4, -0.55), (0.4, 0.2), (0.26, 0.6), (0, 0.9)],
            [tracer, NAVY, casing, tip, tip],
            7,
        )
    )


@model
def ammo_shell():
    return shell(SILVER, BLUE, CYAN)


@model
def ammo_shell_enemy():
    return shell(IRON, RUST, ORANGE)


@model
def ammo_fireball():
    crust = crag([(0.6, -1.1), (1.3, -0.4), (1.25, 0.5), (0.6, 1.15)], SOOT, Random(1), 6, 0.3)
    return still(crust, ball(1.28, ORANGE, 7))


def bomb(shell_paint, band):
    casing = tube(
        [(0.15, -1.3), (0.62, -0.3), (0.68, 0.1), (0.68, 0.35), (0.5, 0.9), (0, 1.2)],
        [STEEL, shell_paint, band, shell_paint, WHITE],
        8,
    )
    return still(casing, fin([(-0.5, 0.3), (-1.4, 0.1), (-1.6, 0.8), (-1.0, 0.8)], 0.08, WHITE).around_z(4, 45))


@model
def ammo_bomb():
    return bomb(NAVY, AMBER)


@model
def ammo_napalm():
    return bomb(COPPER, AMBER).scaled(1.6)


@model
def ammo_cryo():
    return bomb(BLUE, FROST).scaled(1.6)


@model
def ammo_decoy():
    """Sticks in the ground nose first and opens its petals."""
    decoy = still(tube([(0.5, -1.0), (0.7, -0.6), (0.7, 0.3), (0, 1.3)], [NAVY, WHITE, GOLD]))
    petal = fin([(-0.8, 0.4), (-0.5, 0.7), (-1.5, 1.0), (-2.3, 0.6)], 0.4, GOLD)
    decoy.add("Beacon", petal.around_z(4), ball(0.5, MINT).at(z=-1.6), parent="Body", pivot=(0, 0, -0.8))
    decoy.clip("Idle", 1, loop=True).grow("Beacon", [0.6])
    decoy.clip("Open", 0.5, loop=True).grow("Beacon", [1.3, 1.6, 1.3]).spin("Beacon", Z, 2)
    return decoy


@model
def ammo_mine():
    mine = Model().add(
        "Body",
        lathe([(1.1, 0), (1.15, 0.25), (0.85, 0.55), (0.5, 0.6)], [NAVY, WHITE, BLUE]),
        spike((0, 0.25, 0.9), (0, 0, 1.6), 0.22, STEEL).around_y(4, 45),
    )
    mine.add("Lamp", lathe([(0.42, 0.55), (0.3, 0.85), (0, 0.92)], CYAN, 6), parent="Body", pivot=(0, 0.55, 0))
    mine.clip("Idle", 1, loop=True).grow("Lamp", [1, 1.25, 1])
    mine.clip("Open", 0.3, loop=True).grow("Lamp", [1.1, 1.8, 1.1])
    return mine


@model
def coin():
    disc = tube(
        [(0, -0.08), (0.55, -0.08), (0.6, -0.15), (0.8, -0.1), (0.8, 0.1), (0.6, 0.15), (0.55, 0.08), (0, 0.08)],
        [GOLD, BRASS, AMBER, BRASS, AMBER, BRASS, GOLD],
        8,
    )
    piece = still(disc, gem(0.3, 0.8, AMBER).scaled(1, 1, 0.8))
    piece.clip("Idle", 0.8, loop=True).spin("Body", Y, 1.25)
    return piece

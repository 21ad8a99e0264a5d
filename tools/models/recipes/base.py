"""The tower with its turret slots, and the walls of its three skins."""

import random
from functools import partial
from typing import Callable, NamedTuple

import numpy as np

from kit.catalogue import MODELS, PORTRAITS, model
from kit.mesh import join, polar
from kit.model import Model
from kit.palette import AMBER, BLUE, CYAN, GOLD, NAVY, SILVER, STEEL, VIOLET, WHITE, Paint, paint
from kit.shapes import block, crag, fin, gem, lathe, limb, panel

from .turrets import turret_main_cannon

TOWER_HEIGHT = 26
STRIKE_HEIGHT = 60
WALL_RADII = (10, 13.75, 17.5)
WALL_HEIGHTS = (2.8, 3.4, 4.0)
WALL_SIDES = 12
GATE_YAWS = (255, 75)
HERO_DOOR_YAWS = (195, 315, 135)

# Three tiers of six as (radius, height, turn); each tier fits inside the wall that comes with it.
TIERS = ((6.3, 20.0, 0), (9.4, 13.0, 30), (13.0, 6.8, 0))
# The first slots flank the tower as the opening camera sees it.
TIER_YAWS = (195, 315, 75, 255, 135, 15)
SLOTS = [(0, TOWER_HEIGHT, 255)] + [(radius, height, yaw + turn) for radius, height, turn in TIERS for yaw in TIER_YAWS]


def shaft():
    profile = [
        (7.2, 0),
        (7.0, 2.6),
        (6.0, 3.6),
        (5.5, 8.6),
        (6.0, 9.0),
        (6.0, 10.2),
        (5.1, 10.8),
        (5.05, 11.2),
        (4.5, 16.6),
        (5.2, 17.2),
        (5.2, 18.6),
        (4.1, 19.4),
        (3.6, 22.4),
        (3.6, 23.1),
        (4.7, 24.2),
        (4.7, 25.0),
        (3.9, 25.6),
    ]
    paints = [STEEL, NAVY, WHITE, NAVY, BLUE, SILVER, CYAN, WHITE, NAVY, BLUE, SILVER, WHITE, CYAN, NAVY, WHITE, STEEL]
    windows = join(
        panel(0.7, 3.2, CYAN).turned(pitch=-5).at(0, 6.1, 5.03),
        panel(1.5, 3.9, NAVY).turned(pitch=-5).at(0, 6.1, 5.0),
        panel(1.9, 0.35, CYAN).row(3, y=0.9).turned(pitch=-5).at(0, 14.4, 4.13),
        panel(1.6, 0.3, BLUE).at(0, 24.6, 4.1),
    )
    buttress = join(
        fin([(5, 0), (8.1, 0), (7.8, 3.4), (6.4, 9), (5, 9)], 1.0, BLUE),
        fin([(4, 10.5), (5.9, 10.5), (5.1, 17), (4, 17)], 0.7, STEEL),
        fin([(3.4, 19), (4.8, 19), (4.3, 22), (5.1, 24.6), (3.4, 24.6)], 0.55, BLUE),
    )
    return (lathe(profile, paints, 6) + windows.around_y(6) + buttress.around_y(6, 30)).turned(yaw=15)


def column(radius, height):
    """Carries one turret: a bracket on the top tier, a pillar bridged to the tower on the others."""
    if radius == 0:
        return lathe([(3.3, -0.6), (3.1, 0)], NAVY, 12).at(y=height)
    pad = lathe([(1.2, -1.6), (2.05, -0.8), (2.05, -0.25), (1.8, 0)], [NAVY, WHITE, STEEL]).at(0, height, radius)
    if radius == TIERS[0][0]:
        return pad + fin([(3, -0.6), (radius, -0.6), (radius + 0.6, -1.6), (3, -4.6)], 1.3, STEEL).at(y=height)
    pillar = lathe(
        [(1.8, 0), (1.25, 1.8), (1.1, height - 3), (1.3, height - 2.8), (1.3, height - 1.4)],
        [STEEL, SILVER, NAVY, BLUE],
        6,
    )
    bridge = block(1.0, 0.8, radius - 4.5, STEEL).at(0, height - 1.9, (radius + 4) / 2)
    return (pad + pillar.at(z=radius) + bridge).above_ground()


def add_skill_mounts(tower):
    """In the order of the Skill table's SkillWeaponsIndex."""
    tower.add("SkillWeapons", parent="Model").add("TowerTubes", parent="SkillWeapons")
    for index, yaw in enumerate(TIER_YAWS):
        tower.add(f"Tube{index}", parent="TowerTubes", pivot=polar(yaw, 4, TOWER_HEIGHT), facing=(-60, yaw, 0))
    tower.add("SkyMuzzles", parent="SkillWeapons", pivot=(0, STRIKE_HEIGHT, 0))
    tower.add("SkyMuzzle0", parent="SkyMuzzles", facing=(90, 0, 0))


@model
def base_tower():
    tower = Model().add("Model").add("Tower", shaft().above_ground(), parent="Model")
    for group in ("Holders", "TurretParent", "SmokePoints"):
        tower.add(group, parent="Model")
    tower.clip("Idle", 1, loop=True)
    born = tower.clip("Born", 1.2).event(0.95, "BornAnimationOver")
    for slot, (radius, height, yaw) in enumerate(SLOTS):
        top = polar(yaw, radius, height)
        tower.add(f"Holder{slot}", parent="Holders", pivot=top)
        tower.add(f"Column{slot}", column(radius, height).turned(yaw=yaw), parent=f"Holder{slot}")
        tower.add(f"Slot{slot}", parent="TurretParent", pivot=top, facing=(0, yaw, 0))
        tower.add(f"Smoke{slot}", parent="SmokePoints", pivot=top)
        stowed = polar(yaw, -radius * 0.7, -2) if radius <= TIERS[0][0] else (0, -height, 0)
        # Columns leave their holders at the event, so they must be at rest well before it.
        born.move(f"Holder{slot}", {0: stowed, 0.55: (0, 0.4, 0), 0.7: 0, 1: 0})
    add_skill_mounts(tower)
    tower.add("HPTarget", parent="Model", pivot=(0, TOWER_HEIGHT + 7, 0))
    return tower.add("Center", pivot=(0, 3, 0))


class Skin(NamedTuple):
    wall: Paint
    trim: Paint
    footing: Paint
    light: Paint
    post: Callable


def blockhouse(skin, height):
    return join(
        block(2.3, height + 0.7, 2.5, skin.trim, taper=0.72, bevel=0.25).at(y=(height + 0.7) / 2),
        lathe([(0.5, 0), (0.35, 0.45)], skin.light, 4).at(y=height + 0.7),
    )


def watchtower(skin, height):
    profile = [
        (1.35, 0),
        (1.0, height),
        (1.35, height + 0.3),
        (1.35, height + 0.7),
        (1.5, height + 0.75),
        (0, height + 2.7),
    ]
    return lathe(profile, [skin.wall, skin.trim, skin.light, skin.trim, skin.footing], 6)


def pylon(skin, height):
    blade = fin([(-1.0, 0), (1.4, 0), (0.7, height * 0.7), (1.3, height + 1.9), (-0.9, height)], 1.1, skin.trim)
    return blade + gem(0.6, 2.0, skin.light).at(0, height + 1.7, -0.3)


SKINS = {
    "steel": Skin(SILVER, BLUE, NAVY, CYAN, blockhouse),
    "festival": Skin(paint("f6eedb"), GOLD, paint("a8403c"), AMBER, watchtower),
    "bastion": Skin(paint("46527e"), WHITE, paint("1f2140"), VIOLET, pylon),
}


def wall_side(skin, stage, length):
    """One straight side, with its outer foot at z = 0."""
    height = WALL_HEIGHTS[stage]
    side = join(
        fin([(-1.5, 0), (0, 0), (-0.1, 0.7), (-1.5, 0.7)], length, skin.footing),
        fin([(-1.4, 0.7), (-0.2, 0.7), (-0.5, height), (-1.4, height)], length, skin.wall),
        panel(length * 0.5, 0.3, skin.light).turned(pitch=-7).at(0, height * 0.75, -0.36),
    )
    if stage >= 1:
        side += block(0.9, 0.7, 0.6, skin.wall, taper=0.8).row(stage + 2, x=1.6).at(0, height + 0.35, -0.8)
    if stage >= 2:
        side += block(1.5, 1.9, 0.7, skin.trim, taper=0.7, lean=-0.2).row(3, x=2.0).at(0, 1.4, -0.2)
    return side


def doorway(skin, height, width):
    jamb = block(0.6, height + 0.3, 1.9, skin.wall, taper=0.9).at(width / 2 + 0.3, (height + 0.3) / 2, -0.6)
    return join(
        jamb.mirrored(),
        block(width + 1.4, 0.7, 2.0, skin.trim, bevel=0.2).at(0, height + 0.5, -0.6),
        panel(width, height, skin.light).at(0, height / 2, 0.03),
    )


def door(skin, height, width):
    bars = panel(width * 0.7, 0.25, skin.trim).row(3, y=0.65).at(0, height / 2, 0.29)
    return block(width, height + 0.2, 0.2, skin.footing).at(0, height / 2 + 0.1, 0.17) + bars


def wall(skin, stage):
    radius, height = WALL_RADII[stage], WALL_HEIGHTS[stage]
    half_side = np.pi / WALL_SIDES
    reach = radius * np.cos(half_side)
    width = 2.2 + 0.5 * stage
    floor = lathe([(radius + 1.0, 0), (radius + 0.6, 0.2), (radius - 2, 0.22)], [skin.footing, STEEL], WALL_SIDES)
    ring = floor + wall_side(skin, stage, 2 * radius * np.sin(half_side)).at(z=reach).around_y(WALL_SIDES)
    ring += skin.post(skin, height).at(z=radius - 0.9).around_y(WALL_SIDES, 15)
    ring = ring.turned(yaw=15) + join(
        *(doorway(skin, height, width).at(z=reach).turned(yaw=yaw) for yaw in GATE_YAWS + HERO_DOOR_YAWS)
    )
    result = Model().add("Rampart", ring.above_ground().grounded(height, 0.8))
    for name, yaws in (("Gates", GATE_YAWS), ("HeroDoors", HERO_DOOR_YAWS)):
        result.add(name, *(door(skin, height, width).at(z=reach).turned(yaw=yaw) for yaw in yaws), parent="Rampart")
    for group, name, yaws in (("GuardExits", "GuardExit", GATE_YAWS), ("HeroBornPos", "HeroBorn", HERO_DOOR_YAWS)):
        result.add(group)
        for index, yaw in enumerate(yaws):
            result.add(f"{name}{index}", parent=group, pivot=polar(yaw, radius + 3), facing=(0, yaw, 0))
    lowered = (0, -height - 0.1, 0)
    result.clip("Idle", 1, loop=True)
    # It starts from the standing wall: after a defeat the game has just raised it out of the ground.
    born = result.clip("Born", 2).grow("Rampart", {0: 1, 0.08: (1, 1.4, 1), 0.2: (1, 0.88, 1), 0.3: 1, 1: 1})
    born.move("HeroDoors", {0: 0, 0.1: lowered, 0.7: lowered, 1: 0})
    result.clip("Open", 0.8).move("Gates", [0, lowered])
    result.clip("Close", 0.8).move("Gates", [lowered, 0])
    return result


def ruin(stage):
    """The wall in pieces, which burst outward and settle."""
    skin = Skin(SILVER, STEEL, NAVY, NAVY, blockhouse)
    chance = random.Random(stage)
    radius = WALL_RADII[stage]
    result = Model()
    collapse = result.clip("Collapse", 1.1)
    for index in range(6):
        slab = wall_side(skin, 0, radius * 0.4).turned(
            chance.uniform(25, 60), chance.uniform(-25, 25), chance.uniform(-12, 12)
        )
        post = skin.post(skin, WALL_HEIGHTS[stage]).turned(chance.uniform(40, 75), chance.uniform(0, 90))
        girder = limb([(-2, 0, -3, 0.3), (-1, 2.5, -2.5, 0.3), (0.6, 3.2, -3, 0.2)], skin.footing)
        rubble = (
            crag([(1.3, 0), (0.7, 1.0)], chance.choice((skin.wall, skin.footing)), chance).at(
                chance.uniform(-5, 5), 0, chance.uniform(-4, 3)
            )
            for _ in range(4)
        )
        pile = join(slab, post.at(radius * 0.35, 0.3, -1), girder, *rubble).grounded(3, 0.45)
        name, yaw = f"Piece{index}", index * 60
        result.add(name, pile.at(z=radius - 1).turned(yaw=yaw), pivot=polar(yaw, radius - 1))
        collapse.move(
            name, {0: polar(yaw, -2, 0), 0.3: polar(yaw, -1, chance.uniform(2, 5)), 0.65: 0, 0.8: (0, 0.4, 0), 1: 0}
        )
        collapse.turn(name, {0: 0, 0.3: [chance.uniform(-30, 30) for _ in range(3)], 0.65: 0, 1: 0})
    return result


def skin_portrait(skin):
    crown = shaft() + join(*(column(radius, height).turned(yaw=yaw) for radius, height, yaw in SLOTS[:7]))
    crown += turret_main_cannon().mesh().turned(yaw=220).at(y=TOWER_HEIGHT)
    return (crown.scaled(0.75) + wall(skin, 1).mesh()).turned(yaw=140)


for skin_name, each_skin in SKINS.items():
    PORTRAITS[f"skin_{skin_name}"] = partial(skin_portrait, each_skin)
    for each_stage in range(len(WALL_RADII)):
        MODELS[f"wall_{skin_name}_{each_stage + 1}"] = partial(wall, each_skin, each_stage)
MODELS.update({f"wall_ruin_{stage + 1}": partial(ruin, stage) for stage in range(len(WALL_RADII))})

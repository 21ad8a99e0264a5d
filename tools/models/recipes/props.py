"""Breakable props, three for each map."""

from functools import partial
from random import Random

from kit.catalogue import MODELS
from kit.model import still

from . import scenery as s

PROPS = {
    "ice_pine": lambda chance: s.pine(chance).scaled(1.15),
    "ice_rock": partial(s.boulder, s.SLATE, s.SNOW),
    "ice_drums": lambda _: s.drum().topped(s.SNOW, 0.9).at(x=1.0).around_y(2)
    + s.drum().turned(roll=90).at(1.2, 0.9, 1.9),
    "desert_cactus": s.cactus,
    "desert_rock": partial(s.boulder, s.SANDSTONE, s.PALE_STONE),
    "desert_drums": lambda _: s.drum().at(x=1.15).around_y(3),
    "oasis_palm": s.palm,
    "oasis_pillar": s.pillar,
    "oasis_rock": partial(s.boulder, s.PALE_STONE, s.CACTUS),
    "magma_columns": s.basalt_columns,
    "magma_vent": s.vent,
    "magma_crystal": partial(s.shards, s.BASALT, s.LAVA, count=5),
    "glacier_crystal": partial(s.shards, s.DEEP_ICE, s.AURORA, count=5),
    "glacier_block": partial(s.boulder, s.NIGHT_ICE, s.DEEP_ICE),
    "glacier_spire": lambda chance: s.peak(s.NIGHT_ICE, s.DUSK, chance).scaled(0.22, 0.33, 0.22),
}


def prop(name):
    return still(PROPS[name](Random(name)))


MODELS.update({f"prop_{name}": partial(prop, name) for name in PROPS})

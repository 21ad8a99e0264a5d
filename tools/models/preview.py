"""Pictures for judging the models: a contact sheet, or the maps as the battle camera sees them."""

import argparse
import random
import re
from pathlib import Path

import numpy as np

from kit import raster
from kit.catalogue import MODELS
from kit.mesh import Mesh, join, polar, rotation
from recipes import base

CARD = (0.2, 0.28, 0.42)
HAZE = (0.72, 0.78, 0.86)
COLUMNS = 7


def named(pattern):
    return [name for name in MODELS if re.search(pattern, name)]


def contact_sheet(names):
    """Each model large, with its look at 40 pixels in the corner."""
    cells = []
    for name in names:
        mesh = MODELS[name]().mesh()
        low, high = mesh.bounds()
        print(f"{name:28}{len(mesh):6} triangles  size {(high - low).round(1)}")
        cells.append(raster.over(raster.portrait(mesh), CARD))
        cells[-1][:40, :40] = raster.over(raster.portrait(mesh, 40), HAZE)
    cells += [np.ones_like(cells[0])] * (-len(cells) % COLUMNS)
    return np.vstack([np.hstack(cells[row : row + COLUMNS]) for row in range(0, len(cells), COLUMNS)])


def battle(stage):
    """The base at a wall stage, armed and under attack."""
    chance = random.Random(stage)
    slots = base.SLOTS[: (4, 13, 19)[stage]]
    tower = [base.shaft()]
    for (radius, height, yaw), name in zip(slots, named("^turret_main")[stage : stage + 1] + named("^turret_(?!main)")):
        tower.append((base.column(radius, height) + MODELS[name]().mesh().at(0, height, radius)).turned(yaw=yaw))
    pieces = [
        join(*tower).at(y=min(0, 2.5 * len(slots) - 20)),
        MODELS[f"wall_{list(base.SKINS)[stage]}_{stage + 1}"]().mesh(),
    ]
    for name in named("^monster_|^hero_") + named("^boss_")[stage::3]:
        yaw = chance.choice((75, 75, 255)) + chance.uniform(-35, 35)
        pieces.append(MODELS[name]().mesh().turned(yaw=yaw + 180).at(*polar(yaw, chance.uniform(23, 55))))
    return join(*pieces)


def camera_view(mesh, pitch, width=450, height=800):
    view = raster.lit(mesh, to_sun=(-0.3, 0.8, 0.5), exposure=0.95).at(y=1).transformed(rotation(pitch, 75).T).at(z=96)
    view = view[view.corners[..., 2].min(axis=1) > 1]
    depth = view.corners[..., 2:]
    view = Mesh(view.corners, view.colours + (HAZE - view.colours) * (1 - np.exp(-((depth / 380) ** 2))), view.glows)
    width, height = width * raster.SUPERSAMPLING, height * raster.SUPERSAMPLING
    flat = view.corners[..., :2] / depth * (1, -1) * height / 2 / np.tan(np.radians(30)) + (width / 2, height / 2)
    return raster.over(
        raster.downsampled(raster.fill(view, np.concatenate([flat, 1 / depth], axis=2), width, height)), HAZE
    )


def map_views(names):
    views = []
    for index, name in enumerate(names):
        land = MODELS[name]().mesh()
        print(f"{name:28}{len(land):6} triangles")
        views.append(camera_view(land + battle(index % 3), pitch=(28, 35)[index % 2]))
    return np.hstack(views)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("png", type=Path)
    parser.add_argument("pattern", help="a regular expression for the models' names")
    arguments = parser.parse_args()
    names = named(arguments.pattern)
    draw = map_views if all(name.startswith("map_") for name in names) else contact_sheet
    arguments.png.write_bytes(raster.encode_png(draw(names)))


if __name__ == "__main__":
    main()

"""The solid parts of effects: shields, a prison of ice, and the scrap that a dead machine breaks into."""

from random import Random

import numpy as np

from kit.catalogue import model
from kit.mesh import join, polar
from kit.model import Model, still
from kit.palette import ASH, FROST, IRON, ORANGE, RUST, SOOT, WHITE
from kit.shapes import block, crag, face, hoop, spike, wheel


def sphere_rings(latitudes):
    return [(round(np.cos(angle), 6), np.sin(angle)) for angle in np.radians(latitudes)]


def lattice(rings, sides):
    """The triangles between rings (radius, y), each of which is turned half a step against the one below."""

    def corner(row, column):
        return np.array(polar(360 / sides * (column + row / 2), *rings[row]))

    for row, ((lower_radius, _), (upper_radius, _)) in enumerate(zip(rings, rings[1:])):
        for column in range(sides):
            if lower_radius > 0:
                yield [corner(row, column), corner(row, column + 1), corner(row + 1, column)]
            if upper_radius > 0:
                yield [corner(row, column + 1), corner(row + 1, column + 1), corner(row + 1, column)]


def panes(triangles):
    """Their shades differ, so that an unlit shield still shows its facets."""
    chance = Random("panes")
    return join(*(face(triangle, WHITE.shaded(chance.uniform(0.8, 1.05))) for triangle in triangles))


def frame(triangle, share=0.07):
    middle = sum(triangle) / 3
    inner = [corner + (middle - corner) * share for corner in triangle]
    return join(*(face([triangle[i - 1], triangle[i], inner[i], inner[i - 1]], FROST) for i in range(3)))


@model
def shield_bubble():
    return still(panes(lattice(sphere_rings(range(-90, 91, 30)), 10)))


@model
def shield_dome():
    """A little wider than its radius of 1, to clear the wall, and with a skirt, since it is lifted over a tall tower."""
    skirt = [(1, -0.45 * row) for row in range(4, 0, -1)]
    triangles = list(lattice(skirt + sphere_rings([0, 24, 48, 70, 90]), 12))
    return still(join(panes(triangles), *map(frame, triangles)).scaled(1.18))


@model
def ice_prison():
    chance = Random("ice")
    core = crag([(0.75, -0.7), (0.95, 0.1), (0.45, 0.85)], WHITE, chance, sides=6)
    horns = spike((0.45, -0.6, 0), (1.25, 0.75, 0), 0.38, WHITE, sides=4).around_y(4, start=20)
    return still(core, horns, spike((0, 0.3, 0), (0.1, 1.4, 0.1), 0.4, WHITE, sides=4))


@model
def scrap():
    """Only ever seen in pieces."""
    machine = Model()
    machine.add("Plate", block(1.5, 0.3, 1.2, RUST, taper=0.7).at(0.5, 2.2, 0.4))
    machine.add("Panel", block(1.1, 0.25, 1.4, RUST, taper=0.8).turned(roll=30).at(-0.7, 1.9, -0.3))
    machine.add("Casing", block(1.0, 0.8, 1.0, IRON, taper=0.6).at(0, 1.3, -0.8))
    machine.add("Wheel", wheel(0.6, 0.3, SOOT, ASH, sides=5).at(1, 0.8, -0.4))
    machine.add("Gear", hoop(0.55, 0.3, 0.25, ASH, sides=5).at(-1, 1, 0.6))
    machine.add("Leg", spike((-0.6, 1.2, -0.6), (-1.6, 0.2, -1.2), 0.35, SOOT))
    machine.add("Claw", spike((0.4, 1.1, 0.6), (0.9, 0.4, 1.9), 0.35, IRON))
    machine.add("Core", block(0.7, 0.7, 0.7, ORANGE).at(0, 1.5, 0.3))
    return machine

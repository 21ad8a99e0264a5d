"""A round land: flat in the middle, rising toward its edge, with things drawn and strewn on it."""

import random

import numpy as np

from .mesh import Mesh, join, painted, polar, unit
from .model import Model
from .shapes import patch

FLAT_RADIUS = 100
# Rings of 6, 12, 18... points: small facets near the camera, large ones in the fog.
RING_RADII = [2.9 * ring + 0.105 * ring**2 for ring in range(21)] + [109, 120, 134, 152, 180, 220]
CENTRE_NODE_RADIUS = 48
SECTORS = 6
# Flat marks lie in layers this far apart.
LAYER = 0.025


def noise(points, size, seed):
    """Smooth, in [0, 1], with features about `size` across. Only x and z of the points count."""
    chance = random.Random(seed)
    total = 0
    for wave in range(7):
        direction = np.array(polar(chance.uniform(0, 360), 3.2 * 1.22**wave / size))
        bend = np.sin(points @ np.array(polar(chance.uniform(0, 360), 2.4 / size)) + chance.uniform(0, 6))
        total = total + np.sin(points @ direction + bend + chance.uniform(0, 6)) / 1.15**wave
    return (0.5 + total / 6).clip(0, 1)


def distance(points):
    return np.hypot(points[..., 0], points[..., 2])


def ramp(values, paints):
    """Colours for values in [0, 1]."""
    stops = np.linspace(0, 1, len(paints))
    return np.stack([np.interp(values, stops, channel) for channel in zip(*(each.rgb for each in paints))], axis=-1)


def blend(colours, paint, share):
    return colours + (np.array(paint.rgb) - colours) * np.clip(share, 0, 1)[..., None]


class Land:
    """`relief` gives the rim's share of its full height at some points, `colouring` the ground's colours."""

    def __init__(self, seed, relief, colouring):
        self.chance = random.Random(seed)
        self.relief = relief
        self.colouring = colouring
        self.pieces = [self._ground()]
        self.taken = []

    def height(self, points):
        return np.interp(distance(points), (FLAT_RADIUS + 2, 120, 150, 220), (0, 9, 19, 38)) * self.relief(points)

    def _ground(self):
        rings = [[(0, 0, 0)]]
        for ring, radius in enumerate(RING_RADII[1:], 1):
            rings.append(
                [
                    polar((i + self.chance.uniform(-0.25, 0.25)) * 60 / ring, radius + self.chance.uniform(-1, 1))
                    for i in range(6 * ring)
                ]
            )
        triangles = []
        for ring, (inner, outer) in enumerate(zip(rings, rings[1:])):
            for side in range(6):
                for step in range(ring + 1):
                    i, o = side * ring + step, side * (ring + 1) + step
                    triangles.append((inner[i % len(inner)], outer[o], outer[(o + 1) % len(outer)]))
                    if step < ring:
                        triangles.append((inner[i], outer[o + 1], inner[(i + 1) % len(inner)]))
        corners = np.array(triangles)
        corners[..., 1] = self.height(corners)
        # Half of a facet's colour is its own, which shows the facets as brush strokes.
        own = self.colouring(corners.mean(axis=1)) * [[self.chance.uniform(0.975, 1.025)] for _ in triangles]
        return Mesh(corners, (self.colouring(corners) + own[:, None]) / 2, [False] * len(corners))

    def cliffs(self, paints, flattest=0.86):
        """Bares the steep faces of the rim, in strata."""
        ground = self.pieces[0]
        steep = ground.normals()[:, 1] < flattest
        ground.colours[steep] = ramp(ground.centres()[steep, 1] / 14 % 1, paints)[:, None]

    def spot(self, nearest, farthest, room):
        """A place on the ground that is clear of what came before, if one turns up soon."""
        for _ in range(20):
            x, _, z = polar(self.chance.uniform(0, 360), self.chance.uniform(nearest, farthest))
            if all((x - ox) ** 2 + (z - oz) ** 2 > (room + other) ** 2 for ox, oz, other in self.taken):
                break
        self.taken.append((x, z, room))
        return x, z

    def put(self, mesh, x, z):
        # Sunk on the slopes, where the facets cut below the true height.
        self.pieces.append(mesh.above_ground().at(x, float(self.height(np.array([x, 0, z]))) * 0.6, z))

    def landmark(self, mesh, yaw, radius=104):
        """Stands at the edge of the field and faces the middle."""
        x, _, z = polar(yaw, radius)
        self.taken.append((x, z, 16))
        self.put(mesh.turned(yaw=yaw + 180), x, z)

    def strew(self, recipe, count, nearest, farthest, sizes=(0.7, 1.3)):
        for _ in range(count):
            mesh = recipe(self.chance).scaled(self.chance.uniform(*sizes)).turned(yaw=self.chance.uniform(0, 360))
            self.put(mesh, *self.spot(nearest, farthest, distance(mesh.corners).max() * 0.7))

    def heap(self, recipe, count, nearest, farthest, yaw):
        """Low relief in the ground's own colour, paler toward the crest, all lying one way."""
        for _ in range(count):
            mesh = recipe(self.chance).turned(yaw=yaw + self.chance.uniform(-15, 15)).above_ground()
            x, z = self.spot(nearest, farthest, distance(mesh.corners).max() * 0.7)
            corners = mesh.at(x, 0, z).corners
            self.pieces.append(Mesh(corners, self.colouring(corners) * (1 + 0.12 * corners[..., 1:2]), mesh.glows))

    def pool(self, yaw, radius, size, paints, corners=14):
        """Nested flat shapes, the first paint outermost. Gives the middle."""
        x, _, z = polar(yaw, radius)
        self.taken.append((x, z, size))
        phase = self.chance.uniform(0, 6)
        turns = np.linspace(0, 2 * np.pi, corners, endpoint=False)
        reach = size * (1 + 0.2 * np.sin(2 * turns + phase) + 0.1 * np.sin(5 * turns + 2 * phase))
        shore = np.stack([np.sin(turns) * reach, np.cos(turns) * reach], axis=1)
        for layer, paint in enumerate(paints):
            outline = shore * (1 - 0.75 * (layer / len(paints)) ** 1.3) + (x, z)
            self.pieces.append(patch([(x, z), *outline, outline[0]], paint, LAYER * (layer + 1)))
        return x, z

    def vein(self, start, heading, steps, width, paints, wander=35, stride=5.0):
        """A wandering line that narrows at both ends: a crack, a stream or a track. Gives its points."""
        path = [np.array(start, float)]
        for _ in range(steps):
            path.append(path[-1] + polar(heading + self.chance.uniform(-wander, wander), stride))
        path = np.array(path)
        widths = width * np.sin(np.linspace(0.05, np.pi - 0.05, len(path))) ** 0.6 / 2
        across = unit(np.cross((0, 1, 0), np.gradient(path, axis=0))) * widths[:, None]
        for layer, paint in enumerate(paints):
            left, right = (path + side * across / 2**layer + (0, LAYER * (layer + 0.5), 0) for side in (-1, 1))
            self.pieces.append(painted(np.stack([left[:-1], left[1:], right[1:]], axis=1), paint))
            self.pieces.append(painted(np.stack([left[:-1], right[1:], right[:-1]], axis=1), paint))
        return path

    def model(self):
        """Split into a middle and sectors, so that what is behind the camera is not drawn."""
        mesh = join(*self.pieces)
        centres = mesh.centres()
        middle = distance(centres) < CENTRE_NODE_RADIUS
        sectors = (np.degrees(np.arctan2(centres[:, 0], centres[:, 2])) // (360 / SECTORS)) % SECTORS
        result = Model().add("Middle", mesh[middle])
        for sector in range(SECTORS):
            result.add(f"Sector{sector}", mesh[~middle & (sectors == sector)])
        return result

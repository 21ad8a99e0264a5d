"""The shapes that models are built of. Where a shape has bands, `paints` is one paint or a list, one for each."""

import numpy as np

from .mesh import join, painted, polar, unit

# Cross-sections for `hull`, one unit wide and high.
CHAMFERED = [
    (0.5, -0.25),
    (0.5, 0.2),
    (0.28, 0.5),
    (-0.28, 0.5),
    (-0.5, 0.2),
    (-0.5, -0.25),
    (-0.32, -0.5),
    (0.32, -0.5),
]
HEXAGON = [(0.5, 0), (0.27, 0.5), (-0.27, 0.5), (-0.5, 0), (-0.27, -0.5), (0.27, -0.5)]
RIDGED = [(0.5, 0.05), (0, 0.5), (-0.5, 0.05), (-0.3, -0.5), (0.3, -0.5)]
DIAMOND = [(0.5, 0), (0, 0.5), (-0.5, 0), (0, -0.5)]
SQUARE = [(0.5, -0.5), (0.5, 0.5), (-0.5, 0.5), (-0.5, -0.5)]

SHARPEST_MITRE = 0.6


def face(points, paint):
    """A one-sided polygon. Its first point must see all the others."""
    return painted([(points[0], points[i], points[i + 1]) for i in range(1, len(points) - 1)], paint)


def loft(rings, paints, capped=True):
    """A skin over rings of equally many points."""
    rings = np.asarray(rings, float)
    if not isinstance(paints, list):
        paints = [paints] * (len(rings) - 1)
    bands = []
    for low, high, paint in zip(rings[:-1], rings[1:], paints, strict=True):
        low_next, high_next = np.roll(low, -1, axis=0), np.roll(high, -1, axis=0)
        bands.append(painted(np.stack([low, low_next, high_next], axis=1), paint))
        bands.append(painted(np.stack([low, high_next, high], axis=1), paint))
    skin = join(*bands)
    solid = join(skin, face(rings[0], paints[0]).flipped(), face(rings[-1], paints[-1]))
    mesh = solid if capped else skin
    mesh = mesh[np.linalg.norm(mesh.area_vectors(), axis=1) > 1e-7]
    return (mesh.flipped() if solid.volume() < 0 else mesh).faceted()


def block(width, height, depth, paint, taper=1.0, lean=0.0, bevel=0.0):
    """Centred. The top is `taper` times the bottom in size and lies `lean` further forward."""

    def ring(share, inset=0.0):
        scale = 1 + (taper - 1) * share
        return [
            (x * (width * scale - 2 * inset), height * (share - 0.5), z * (depth * scale - 2 * inset) + lean * share)
            for x, z in SQUARE
        ]

    return loft([ring(0), ring(1 - bevel / height), ring(1, bevel)] if bevel else [ring(0), ring(1)], paint)


def hull(sections, paints, profile=CHAMFERED):
    """A body along z through sections (z, width, height, y of the middle)."""
    return loft([[(u * width, y + v * height, z) for u, v in profile] for z, width, height, y in sections], paints)


def lathe(profile, paints, sides=8, capped=True):
    """Turned about y from (radius, y) pairs, with a flat side facing forward."""
    yaws = (np.arange(sides) + 0.5) * 360 / sides
    return loft([[polar(yaw, radius, y) for yaw in yaws] for radius, y in profile], paints, capped)


def tube(profile, paints, sides=6):
    """Turned about z from (radius, z) pairs."""
    return lathe(profile, paints, sides).turned(pitch=90)


def hoop(radius, width, height, paint, sides=10):
    """A level ring."""
    inner = radius - width
    return lathe([(inner, -height / 2), (radius, 0), (inner, height / 2), (inner, -height / 2)], paint, sides, False)


def ball(radius, paints, sides=6):
    """Three bands: bottom, belt and top."""
    return lathe([(radius * r, radius * y) for r, y in ((0.5, -0.9), (1, -0.3), (1, 0.3), (0.5, 0.9))], paints, sides)


def gem(radius, height, paint, sides=4):
    return lathe([(0, -height / 2), (radius, 0), (0, height / 2)], paint, sides)


def wheel(radius, width, paint, hub, sides=7):
    """On an axle along x, with its hub to the right."""
    profile = [(radius, -width / 2), (radius, width / 2), (radius * 0.5, width * 0.55), (0, width * 0.75)]
    return lathe(profile, [paint, paint, hub], sides).turned(roll=-90)


def limb(joints, paints, sides=4):
    """Swept through joints (x, y, z, radius): legs, tails, horns, pipes and branches."""
    joints = np.asarray(joints, float)
    steps = unit(np.diff(joints[:, :3], axis=0))
    arrivals = np.vstack([steps[:1], steps])
    tangents = unit(arrivals + np.vstack([steps, steps[-1:]]))
    across = np.array([1.0, 0, 0] if abs(tangents[0][0]) < 0.9 else [0, 0, 1.0])
    angles = (np.arange(sides)[:, None] + 0.5) * 2 * np.pi / sides
    rings = []
    across = unit(across - steps[0] * (across @ steps[0]))
    for joint, arrival, tangent in zip(joints, arrivals, tangents):
        ring = np.cos(angles) * across + np.sin(angles) * np.cross(arrival, across)
        # Mitred like a picture frame, so that a bend neither pinches nor twists.
        ring -= np.outer(ring @ tangent, arrival) / max(arrival @ tangent, SHARPEST_MITRE)
        rings.append(joint[:3] + joint[3] * ring)
        across = across - 2 * tangent * (across @ tangent)
    return loft(rings, paints)


def spike(root, tip, radius, paint, sides=3):
    return limb([(*root, radius), (*tip, 0)], paint, sides)


def wing(outline, thickness, paint):
    """A level plate from (x, z) points, of which the first must see all the others."""
    return loft([[(x, y, z) for x, z in outline] for y in (-thickness / 2, thickness / 2)], paint)


def fin(outline, thickness, paint):
    """An upright plate from (z, y) points, of which the first must see all the others."""
    return loft([[(x, y, z) for z, y in outline] for x in (-thickness / 2, thickness / 2)], paint)


def panel(width, height, paint):
    """Two triangles facing forward: the cheapest window, stripe or lamp."""
    return face([(x * width, y * height, 0) for x, y in SQUARE], paint)


def patch(outline, paint, y=0.0):
    """A level polygon facing up, from (x, z) points of which the first must see all the others."""
    mesh = face([(x, y, z) for x, z in outline], paint)
    return mesh if mesh.area_vectors()[:, 1].sum() > 0 else mesh.flipped()


def crag(profile, paints, chance, sides=5, roughness=0.22):
    """A lathe with every point knocked out of true."""

    def point(side, radius, y):
        yaw = (side + chance.uniform(-roughness, roughness)) * 360 / sides
        return polar(
            yaw,
            radius * (1 + chance.uniform(-roughness, roughness)),
            y + min(y, radius) * chance.uniform(-roughness, roughness) * 0.6,
        )

    return loft([[point(side, radius, y) for side in range(sides)] for radius, y in profile], paints)

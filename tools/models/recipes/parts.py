"""Hardware and limbs that several units share, and the anchors that every unit has."""

from kit.mesh import join
from kit.model import Model
from kit.palette import BONE, IRON, ORANGE, RED, SOOT
from kit.shapes import block, fin, lathe, limb, spike, tube, wheel, wing


def cannon(radius, length, sleeve, metal, light):
    """From z = 0, with a muzzle brake."""
    profile = [(1.6, 0), (1.5, 0.34), (1, 0.4), (1, 0.82), (1.55, 0.84), (1.55, 1), (0.9, 1), (0, 0.98)]
    return tube([(r * radius, z * length) for r, z in profile], [sleeve, metal, metal, metal, sleeve, metal, light])


def small_gun(radius, length, metal, light):
    return tube(
        [(radius, 0), (radius * 0.8, length * 0.85), (radius * 1.25, length * 0.86), (radius, length)],
        [metal, metal, light],
        4,
    )


def rocket(radius, length, body, tip, fins):
    """Centred."""
    half = length / 2
    vane = fin(
        [(-half, 0), (-half - radius * 0.5, radius * 2.1), (-half + radius, radius * 2), (-half + radius * 3, 0)],
        radius * 0.2,
        fins,
    )
    profile = [
        (radius * 0.7, -half),
        (radius, -half * 0.5),
        (radius, half * 0.4),
        (radius * 0.7, half * 0.75),
        (0, half),
    ]
    return tube(profile, [body, body, tip, tip]) + vane.around_z(4, 45)


def rocket_pod(columns, rows, spacing, length, shell, band, face, tip):
    """Centred, with the rockets' tips showing."""
    width, height = (columns + 0.35) * spacing, (rows + 0.35) * spacing
    tips = spike((0, 0, 0), (0, 0, spacing * 0.9), spacing * 0.46, tip, 4).row(columns, x=spacing).row(rows, y=spacing)
    return join(
        block(width, height, length, shell, bevel=spacing * 0.2),
        block(width + 0.08, height + 0.08, length * 0.22, band).at(z=length * 0.12),
        block(width - 0.12, height - 0.16, 0.1, face).at(0, -0.02, length / 2),
        tips.at(z=length / 2),
    )


def track(length, height, width, tread, hub, rollers=3):
    """On the ground, with its rollers to the right."""
    end = length / 2
    belt = fin(
        [
            (-end + height / 2, 0),
            (end - height * 0.6, 0),
            (end, height * 0.6),
            (end - height * 0.25, height),
            (-end + height * 0.2, height),
            (-end, height * 0.55),
        ],
        width,
        tread,
    )
    roller = lathe([(height * 0.36, 0), (0, 0.14)], hub, 6, capped=False).turned(roll=-90)
    return belt + roller.row(rollers, z=(length - height * 1.3) / (rollers - 1)).at(width / 2, height * 0.48, 0)


def axle(model, name, half_width, radius, z, tyre, hub):
    model.add(
        name,
        wheel(radius, radius * 0.8, tyre, hub).at(half_width, radius, z).mirrored(),
        parent="Body",
        pivot=(0, radius, z),
    )


def rotor(radius, blades, blade, hub):
    vane = wing([(-0.05, 0), (0.05, 0), (0.11, 0.85), (0, 1), (-0.09, 0.9)], 0.025, blade).scaled(radius)
    return vane.around_y(blades, 25) + lathe([(radius * 0.13, -0.1), (0, radius * 0.14)], hub, 4)


def duct(radius, height, paint, sides=8):
    profile = [(radius, -height / 2), (radius * 1.14, height * 0.3), (radius, height / 2), (radius, -height / 2)]
    return lathe(profile, paint, sides, capped=False)


def exhaust(radius, metal, flame):
    """Points backward from z = 0."""
    return tube([(radius, 0), (radius * 0.85, -radius * 1.4), (0, -radius * 3.4)], [metal, flame], 5)


def bug_leg(hip, knee, foot, radius, thigh, shin):
    return limb([(*hip, radius * 0.8), (*knee, radius), (*foot, 0)], [thigh, shin], 3)


def eye(radius, light=RED):
    return tube(
        [(radius * 1.3, -radius), (radius * 1.25, 0), (radius, 0.02), (0, radius * 0.6)], [SOOT, SOOT, light], 5
    )


def glare(x, y, z, width):
    """Two slanted eyes."""
    return block(width, width * 0.42, width * 0.6, RED).turned(yaw=20, roll=20).at(x, y, z).mirrored()


def mandible(x, y, z, size=1.0):
    return limb([(0, 0, 0, 0.17), (0.3, 0, 0.45, 0.17), (-0.2, -0.05, 1.0, 0)], BONE, 3).scaled(size).at(x, y, z)


def smoke_stack(radius, height):
    return lathe(
        [(radius, 0), (radius, height * 0.75), (radius * 1.35, height), (0, height * 0.97)], [SOOT, IRON, ORANGE], 5
    )


def biped_leg(x, hip, thickness, armour):
    """Bent backward at the knee, like a bird's."""
    shank = limb(
        [
            (x, hip, 0, thickness * 1.2),
            (x * 1.15, hip * 0.6, hip * 0.25, thickness * 1.1),
            (x * 1.15, hip * 0.3, -hip * 0.12, thickness * 0.7),
            (x * 1.15, 0.1, 0, thickness * 0.7),
        ],
        [armour, IRON, SOOT],
    )
    return shank + block(thickness * 2.3, thickness, thickness * 3.4, IRON, taper=0.65).at(
        x * 1.15, thickness / 2, thickness * 0.5
    )


def body(*meshes, pivot=None):
    return Model().add("Body", *meshes, pivot=pivot)


def add_pair(model, name, right, pivot, parent="Body"):
    """A right limb and its mirror image, as <name>R and <name>L."""
    x, y, z = pivot
    model.add(f"{name}R", right, parent=parent, pivot=pivot)
    model.add(f"{name}L", right.reflected(), parent=parent, pivot=(-x, y, z))


def add_many_legs(model, *right_legs):
    """In two sets that step in turn, zigzagging from side to side."""
    first = join(*(leg.reflected() if index % 2 else leg for index, leg in enumerate(right_legs)))
    model.add("LegsA", first, parent="Body").add("LegsB", first.reflected(), parent="Body")


def skill_muzzle(model, point, parent=None, facing=(0, 0, 0)):
    return model.add("SkillWeapons", parent=parent).add(
        "SkillMuzzle0", parent="SkillWeapons", pivot=point, facing=facing
    )


def finish(model, scale):
    """Adds the anchors for aim and life bar, and brings the model to its size in the game."""
    low, high = model.mesh().bounds()
    model.add("Center", pivot=(0, (low[1] + high[1]) / 2, 0)).add("HPTarget", pivot=(0, high[1] + 0.6, 0))
    return model.scaled(scale)

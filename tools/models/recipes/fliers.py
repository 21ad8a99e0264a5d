"""Attackers that fly. Each is drawn about its middle."""

from kit.catalogue import pictured
from kit.clips import Y, Z, air_clips, spinning, swinging, together
from kit.mesh import join
from kit.palette import ASH, BLOOD, BONE, IRON, OCHRE, ORANGE, RED, RUST, SOOT
from kit.shapes import HEXAGON, RIDGED, block, fin, hull, limb, spike, tube, wing

from .monsters import SCALE
from .parts import add_pair, body, cannon, duct, exhaust, eye, finish, glare, rocket_pod, rotor, small_gun


def twin_rotors(model, radius, x, y, z, blades=3):
    add_pair(model, "Rotor", rotor(radius, blades, ASH, ORANGE).at(x, y, z), (x, y, z))
    return together(spinning(Y, 3.3, "RotorR"), spinning(Y, -3.3, "RotorL"))


def striped_tail(radius, length, stripe):
    """Hangs backward from z = 0."""
    profile = [(0.4, 0), (0.9, -0.18), (1, -0.36), (0.9, -0.54), (0.6, -0.74), (0, -1)]
    return tube([(r * radius, z * length) for r, z in profile], [SOOT, stripe, SOOT, stripe, ORANGE]).turned(pitch=-18)


def bat_wing(span, membrane):
    tips = [(0.55, 0.55), (1, 0.25), (0.88, -0.45), (0.68, -0.2), (0.5, -0.6), (0.3, -0.35), (0.05, -0.6)]
    sheet = wing([(x * span, z * span) for x, z in [(0.05, 0.25)] + tips], 0.1, membrane)
    spar = limb(
        [
            (0.1, 0.03, span * 0.25, 0.16),
            (span * 0.55, 0.03, span * 0.55, 0.16),
            (span, 0.03, span * 0.25, 0.1),
            (span * 0.88, 0.03, -span * 0.55, 0),
        ],
        [IRON, IRON, ORANGE],
        3,
    )
    return sheet + spar + spike((span * 0.55, 0, span * 0.5), (span * 0.52, 0, span * 0.85), 0.13, BONE)


@pictured
def monster_watcher():
    orb = tube(
        [(0, -1.2), (0.6, -0.8), (0.92, -0.2), (0.92, 0.25), (0.72, 0.7), (0.6, 0.72), (0.25, 0.95), (0, 0.98)],
        [ORANGE, IRON, RUST, BONE, SOOT, RED, SOOT],
        8,
    )
    watcher = body(orb, block(1.3, 0.2, 0.7, IRON, taper=0.7).turned(pitch=14).at(0, 0.68, 0.62))
    vane = fin([(0.2, 0.8), (-0.6, 0.6), (-1.4, 1.7), (-0.3, 1.45)], 0.16, RUST) + spike(
        (0, 1.42, -0.35), (0, 1.3, 0.8), 0.13, ORANGE
    )
    watcher.add("Fins", vane.around_z(3), parent="Body")
    return finish(air_clips(watcher.muzzles((0, 0, 1.1)), spinning(Z, 0.5, "Fins")), SCALE)


@pictured
def monster_wasp():
    wasp = body(
        hull(
            [
                (-0.4, 0.6, 0.6, 0),
                (0.1, 1.0, 1.0, 0.05),
                (0.7, 0.6, 0.6, 0),
                (1.0, 0.85, 0.7, 0),
                (1.45, 0.4, 0.3, -0.15),
            ],
            [IRON, RUST, SOOT, OCHRE],
            HEXAGON,
        ),
        glare(0.25, 0.08, 1.2, 0.34),
        striped_tail(0.6, 2.0, OCHRE).at(z=-0.3),
        limb([(0.3, 0.2, 0.15, 0.15), (1.15, 0.35, 0.15, 0.12), (1.2, 0.7, 0.15, 0.12)], SOOT, 3).mirrored(),
        spike((0.15, 0.25, 1.1), (0.4, 0.85, 1.7), 0.07, SOOT).mirrored(),
        small_gun(0.15, 1.3, SOOT, ORANGE).at(0, -0.55, 0.2),
    )
    return finish(air_clips(wasp.muzzles((0, -0.55, 1.5)), twin_rotors(wasp, 1.05, 1.2, 0.72, 0.15), 12), SCALE)


@pictured
def monster_vulture():
    gunship = body(
        hull(
            [
                (-0.9, 0.9, 0.8, 0.1),
                (-0.1, 1.6, 1.4, 0.1),
                (1.0, 1.2, 1.1, 0),
                (1.5, 0.7, 0.6, 0.05),
                (2.1, 0.9, 0.75, 0.1),
            ],
            [IRON, BLOOD, IRON, RUST],
            HEXAGON,
        ),
        limb([(0, 0.1, 2.05, 0.42), (0, 0, 2.65, 0.28), (0, -0.55, 2.9, 0)], BONE),
        glare(0.33, 0.3, 1.98, 0.34),
        striped_tail(0.65, 2.4, RUST).turned(pitch=22).at(0, 0.1, -0.7),
        fin([(-1.7, 0.3), (-2.6, 0.3), (-3.1, 1.4)], 0.14, BLOOD).turned(roll=-40).mirrored(),
        block(2.0, 0.25, 0.8, IRON).at(0, 0.45, 0.1),
        duct(1.05, 0.5, RUST).at(1.95, 0.55, 0.1).mirrored(),
        rocket_pod(2, 1, 0.36, 1.3, IRON, OCHRE, SOOT, ORANGE).at(1.05, -0.45, 0.8).mirrored(),
    )
    gunship.muzzles((-1.05, -0.45, 1.7), (1.05, -0.45, 1.7))
    return finish(air_clips(gunship, twin_rotors(gunship, 0.98, 1.95, 0.6, 0.1, 4)), SCALE)


def blade_wing(span, plate):
    """Swept hard back, with an edge that glows: an outline unlike a bat's."""
    outline = [(0.05, 0.5), (0.55, 0.05), (1, -0.75), (0.78, -0.72), (0.5, -0.42), (0.05, -0.45)]
    sheet = wing([(x * span, z * span) for x, z in outline], 0.12, plate)
    edge = limb([(0.1, 0.05, span * 0.5, 0.1), (span * 0.55, 0.05, span * 0.05, 0.09), (span, 0.05, -span * 0.75, 0)], ORANGE, 3)
    return sheet + edge


def jet(fuselage, wing_half, muzzle):
    model = body(fuselage)
    add_pair(model, "Wing", wing_half.turned(roll=8), (0.2, 0, 0))
    flex = together(swinging("WingR", roll=7), swinging("WingL", roll=-7))
    return finish(air_clips(model.muzzles(muzzle), flex, 0), SCALE)


@pictured
def monster_razorwing():
    fuselage = join(
        hull(
            [(-1.2, 0.5, 0.45, 0), (0.2, 0.85, 0.7, 0.05), (1.1, 0.6, 0.5, 0), (2.1, 0, 0, -0.15)],
            [IRON, IRON, OCHRE],
            RIDGED,
        ),
        glare(0.17, 0.14, 1.15, 0.26),
        spike((0.2, 0.2, 0.7), (0.35, 0.85, 0.3), 0.17, SOOT).mirrored(),
        exhaust(0.3, SOOT, ORANGE).at(z=-1.1),
        small_gun(0.12, 1.0, SOOT, ORANGE).at(0, -0.35, 0.5),
    )
    return jet(fuselage, bat_wing(2.3, RUST), (0, -0.35, 1.6))


@pictured
def monster_scorcher():
    boom = join(
        tube([(0, 1.9), (0.36, 0.9), (0.3, -1.9)], [BONE, IRON], 5),
        exhaust(0.3, SOOT, ORANGE).at(z=-1.9),
        fin([(-0.9, 0.2), (-1.9, 0.2), (-2.5, 1.35), (-2.0, 1.3)], 0.12, OCHRE).turned(roll=-15),
    )
    fuselage = join(
        hull(
            [(-1.3, 0.3, 0.3, 0), (0.2, 1.2, 0.95, 0.1), (1.4, 0.9, 0.7, 0.05), (2.6, 0, 0, -0.1)],
            [SOOT, IRON, RUST],
            RIDGED,
        ),
        glare(0.25, 0.22, 1.5, 0.32),
        boom.at(x=1.0).mirrored(),
        eye(0.36, ORANGE).turned(pitch=30).at(0, -0.6, 1.2),
        spike((0, 0.4, 0), (0, 1.0, -0.4), 0.2, ORANGE).row(2, z=0.6).at(z=0.3),
    )
    return jet(fuselage, blade_wing(3.4, BLOOD), (0, -0.7, 1.4))


@pictured
def monster_blimp():
    envelope = tube(
        [
            (0.2, -3.0),
            (1.0, -2.0),
            (1.45, -0.9),
            (1.5, -0.6),
            (1.5, 0.7),
            (1.45, 1.0),
            (1.1, 2.0),
            (0.5, 2.7),
            (0, 3.5),
        ],
        [IRON, BLOOD, SOOT, RUST, SOOT, BLOOD, IRON, BONE],
        8,
    )
    gondola = hull(
        [(-1.1, 0.6, 0.5, -1.5), (-0.6, 1.1, 0.9, -1.7), (0.9, 1.1, 0.9, -1.7), (1.3, 0.7, 0.5, -1.65)], IRON, HEXAGON
    )
    blimp = body(
        envelope,
        gondola,
        block(1.14, 0.16, 1.1, ORANGE).at(0, -1.7, 0.1),
        glare(0.68, 0.4, 2.05, 0.55),
        fin([(-1.4, 0.9), (-2.7, 0.3), (-3.3, 1.8), (-2.5, 1.8)], 0.14, OCHRE).around_z(4, 45),
        spike((0, 1.3, 0), (0, 2.0, -0.25), 0.24, BONE).row(3, z=0.8),
        block(2.84, 0.2, 0.9, ORANGE).at(z=0.05),
        cannon(0.16, 1.2, SOOT, IRON, ORANGE).at(0, -1.75, 1.2),
    )
    blimp.add("Propeller", rotor(0.9, 3, ASH, ORANGE).turned(pitch=-90).at(z=-3.1), parent="Body", pivot=(0, 0, -3.1))
    return finish(air_clips(blimp.muzzles((0, -1.75, 2.4)), spinning(Z, 3, "Propeller"), 2), SCALE)

"""The five bosses."""

from kit.catalogue import pictured
from kit.clips import (
    Y,
    air_clips,
    blow,
    ground_clips,
    lunge,
    pulsing,
    recoil,
    rolling,
    scuttling,
    spinning,
    striding,
    swinging,
    tank_clips,
    together,
)
from kit.mesh import join
from kit.palette import AMBER, ASH, BLOOD, BONE, IRON, OCHRE, ORANGE, RED, RUST, SOOT
from kit.shapes import HEXAGON, RIDGED, ball, block, fin, hull, lathe, limb, panel, spike, tube, wing

from .parts import (
    add_many_legs,
    add_pair,
    biped_leg,
    body,
    cannon,
    duct,
    exhaust,
    eye,
    finish,
    glare,
    mandible,
    rocket_pod,
    rotor,
    smoke_stack,
    track,
)

SCALE = 1.7
# The Weapon table's AttackType values that the Colossus fires, by clip.
COLOSSUS_WEAPONS = {1: "ArmR", 2: "Chest", 3: "Pods"}


def horn(x, y, z, size):
    return (
        limb([(0, 0, 0, 0.3), (0.7, 0.3, 0.1, 0.26), (0.95, 1.0, 0.4, 0.16), (0.75, 1.6, 0.8, 0)], BONE)
        .scaled(size)
        .at(x, y, z)
    )


@pictured
def boss_scorpion():
    plates = (
        hull(
            [(-0.65, width * 0.85, 1.5, 0), (0.5, width, 2.0, 0.1), (0.7, width * 0.9, 1.7, 0.05)],
            [BLOOD, OCHRE],
            HEXAGON,
        ).at(0, 1.9, z)
        + spike((0.6, 2.8, z), (0.9, 3.8, z - 0.6), 0.3, BONE).mirrored()
        for z, width in ((-2.4, 2.7), (-1.0, 3.5), (0.4, 3.9))
    )
    scorpion = body(
        *plates,
        hull([(-3.2, 1.8, 1.3, 1.9), (1.4, 2.9, 1.5, 1.9)], ORANGE, HEXAGON),
        hull([(1.2, 3.3, 1.9, 1.9), (2.3, 3.0, 1.7, 1.85), (3.3, 1.7, 0.9, 1.6)], [IRON, RUST]),
        glare(0.6, 2.15, 2.85, 0.6),
        glare(1.0, 2.4, 2.35, 0.35),
        mandible(0.45, 1.3, 3.1, 1.2).mirrored(),
    )
    spine = [(2.0, -3.0), (2.9, -4.3), (4.4, -4.8), (5.9, -4.3), (6.9, -3.1), (7.1, -1.7)]
    segments = (
        limb(
            [(0, y0, z0, 0.5), (0, (y0 + y1) / 2, (z0 + z1) / 2, 0.95 - 0.05 * i), (0, y1, z1, 0.72)], [IRON, BLOOD], 6
        )
        + ball(0.6, ORANGE, 4).at(0, y1, z1)
        for i, ((y0, z0), (y1, z1)) in enumerate(zip(spine, spine[1:]))
    )
    sting = join(
        tube([(0.5, 0), (0.95, 0.6), (0.8, 1.4), (0.45, 1.6)], [RUST, RUST, SOOT]),
        cannon(0.28, 1.3, IRON, SOOT, RED).at(z=1.4),
        fin([(0.3, 0.7), (1.3, 0.7), (3.0, 0.75), (1.3, 1.35)], 0.2, BONE).around_z(3),
    )
    scorpion.add("Tail", *segments, sting.turned(pitch=14).at(0, 7.1, -1.7), parent="Body", pivot=(0, 2, -3))
    claw = join(
        limb([(1.3, 1.7, 2, 0.5), (3.2, 2.1, 2.2, 0.55), (3.4, 1.7, 3.3, 0.45)], [SOOT, IRON], 5),
        hull(
            [(3.0, 1.0, 0.9, 1.7), (3.7, 2.2, 1.6, 1.7), (4.6, 2.2, 1.4, 1.7), (4.85, 1.8, 1.0, 1.7)],
            [BLOOD, BLOOD, ORANGE],
            HEXAGON,
        ).at(x=3.3),
        limb([(3.85, 1.7, 4.6, 0.7), (3.9, 1.65, 5.7, 0.55), (2.9, 1.5, 6.9, 0)], [RUST, BONE]),
        limb([(2.7, 1.7, 4.6, 0.5), (2.3, 1.6, 5.4, 0.36), (2.6, 1.5, 6.3, 0)], [RUST, BONE]),
    )
    add_pair(scorpion, "Claw", claw, (1.3, 1.7, 2))
    add_many_legs(
        scorpion,
        *(
            limb(
                [(1.2, 1.6, z, 0.35), (3.0, 2.7, z * 1.2, 0.45), (4.0, 1.5, z * 1.45, 0.34), (4.4, 0, z * 1.6, 0)],
                [SOOT, RUST, IRON],
            )
            for z in (0.7, -0.4, -1.5, -2.5)
        ),
    )
    threat = together(swinging("Tail", roll=5), swinging("ClawR", yaw=8), swinging("ClawL", yaw=-8))
    ground_clips(
        scorpion.muzzles((0, 6.4, 1.0)),
        scuttling(0.6),
        lambda clip: clip.turn("Tail", {0: 0, 0.2: (-12, 0, 0), 1: 0}),
        0.9,
        0.45,
        threat,
    )
    return finish(scorpion, SCALE)


@pictured
def boss_ape():
    furnace = join(
        tube([(1.45, -0.5), (1.35, 0.2), (1.1, 0.2), (0.6, 0.25), (0, 0.3)], [SOOT, IRON, ORANGE, AMBER]),
        block(0.2, 1.9, 0.2, SOOT).row(3, x=0.6).at(z=0.32),
    )
    head = join(
        hull([(-0.9, 1.7, 1.9, 0.2), (0.3, 2.1, 2.1, 0.2), (0.9, 1.8, 1.4, 0)], IRON),
        block(2.0, 0.35, 0.7, SOOT).at(0, 0.6, 0.8),
        block(1.7, 0.9, 1.2, ASH, taper=0.75).at(0, -0.5, 1.0),
        panel(1.1, 0.2, ORANGE).at(0, -0.62, 1.57),
        spike((0.6, -0.8, 1.55), (0.75, 0.1, 1.8), 0.2, BONE).mirrored(),
        glare(0.45, 0.25, 0.9, 0.5),
        fin([(0.6, 1.1), (-0.9, 1.0), (-0.8, 2.0)], 0.4, RUST),
    )
    ape = body(
        hull(
            [
                (-3.0, 2.4, 2.0, 3.0),
                (-1.8, 3.4, 3.0, 3.7),
                (0, 5.2, 4.4, 5.3),
                (1.3, 5.0, 4.2, 5.5),
                (2.0, 3.4, 3.0, 5.2),
            ],
            [SOOT, IRON, IRON, SOOT],
        ).topped(ASH, 0.75),
        furnace.turned(pitch=8).at(0, 4.6, 2.2),
        head.at(0, 7.1, 2.0),
        smoke_stack(0.42, 2.6).turned(-20, 0, -12).at(1.1, 6.4, -0.3).mirrored(),
        spike((0, 0, 0), (0, 1.3, -0.9), 0.5, ORANGE, 4).row(3, y=0.9, z=0.85).at(0, 5.5, -1.4),
    )
    pauldron = join(ball(1.5, [SOOT, BLOOD, RUST]), spike((0, 1, 0), (0.2, 2.5, 0), 0.4, BONE, 4).row(2, z=0.9))
    arm = join(
        pauldron.turned(roll=-30).at(3.1, 6.4, 0.7),
        limb(
            [
                (3.2, 6, 0.7, 1.0),
                (4.0, 4.0, 0.4, 0.85),
                (4.0, 3.6, 0.6, 1.3),
                (3.8, 2.0, 1.7, 1.25),
                (3.8, 1.7, 1.85, 1.1),
                (3.7, 1.2, 2.1, 0.8),
            ],
            [IRON, SOOT, RUST, ORANGE, SOOT],
            6,
        ),
        block(2.0, 1.4, 1.9, IRON, bevel=0.3).at(3.7, 0.75, 2.2),
        block(0.52, 1.0, 0.6, ASH, taper=0.8).row(3, x=0.64).at(3.7, 0.5, 3.2),
    )
    add_pair(ape, "Arm", arm, (3, 6.3, 0.7))
    add_pair(ape, "Leg", biped_leg(1.5, 3.1, 0.8, BLOOD).at(z=-2.2), (1.5, 3.1, -2.2))
    knuckle_walk = together(striding(24, 0.3), swinging("ArmL", -17), swinging("ArmR", 17))
    smash = together(
        lunge(1.2),
        blow("Body", (-14, 0, 0), (6, 0, 0)),
        *(blow(name, (-150, 0, 0), (-22, 0, 0)) for name in ("ArmL", "ArmR")),
    )
    ground_clips(ape.muzzles((0, 1.5, 3.5), (3.2, 8, 3)), knuckle_walk, smash, 1.1, 1.0)
    smash(ape.clip("Fire1", 1.0))
    hurl = ape.clip("Fire2", 0.7).turn("ArmR", {0: 0, 0.15: (-160, 0, 0), 0.45: (-45, 0, 0), 1: 0})
    hurl.turn("Body", {0: 0, 0.15: (-6, 14, 0), 0.45: (4, -12, 0), 1: 0})
    return finish(ape, SCALE)


@pictured
def boss_juggernaut():
    bogie = track(4.6, 1.8, 1.6, SOOT, OCHRE) + block(1.9, 0.6, 4.2, RUST, taper=0.85, bevel=0.15).at(y=2.05)
    bogie += spike((0.8, 2.0, 0), (1.7, 2.3, 0), 0.25, BONE).row(3, z=1.2)
    ship = body(
        bogie.row(2, z=5.2).at(3.0, 0, -0.4).mirrored(),
        hull(
            [
                (-5.6, 3.6, 1.8, 2.2),
                (-4.6, 4.8, 2.6, 2.1),
                (3.0, 4.8, 2.6, 2.1),
                (4.6, 3.6, 2.3, 2.0),
                (6.6, 0.4, 1.2, 1.4),
            ],
            [SOOT, IRON, BLOOD, BLOOD],
        ),
        glare(1.15, 2.55, 4.9, 0.9),
        spike((0, 1.3, 6.2), (0, 1.9, 8), 0.55, BONE, 4),
        spike((1.1, 1.1, 5.2), (1.7, 1.3, 6.8), 0.4, BONE).mirrored(),
        block(4.86, 0.22, 6, ORANGE).at(0, 2.55, -0.6),
        block(2.6, 1.3, 1.5, RUST, taper=0.8, bevel=0.2).at(0, 3.9, -4.3),
        smoke_stack(0.42, 2.6).at(0.75, 4, -4.4).mirrored(),
        block(1.8, 0.12, 0.22, ORANGE).row(3, z=0.45).at(0, 3.4, 2.4),
    )
    ship.add(
        "RotateRoot",
        lathe([(1.9, 3.3), (1.8, 3.8)], SOOT),
        hull(
            [(-2.5, 2.8, 1.1, 4.6), (-1.8, 4.2, 1.8, 4.6), (0.6, 4.2, 1.8, 4.6), (1.8, 3.0, 1.1, 4.45)],
            [IRON, BLOOD, RUST],
        ),
        block(1.6, 0.9, 1.6, IRON, taper=0.75, bevel=0.15).at(0, 5.9, -0.7),
        block(1.25, 0.22, 0.3, RED).at(0, 5.9, -0.08),
        horn(1.7, 5.0, -0.8, 1.1).mirrored(),
        pivot=(0, 3.5, -0.3),
    )
    ship.add("Gun", cannon(0.36, 4.4, IRON, SOOT, ORANGE).at(0.85, 4.55, 1.3).mirrored(), parent="RotateRoot")
    ship.muzzles((-0.85, 4.55, 5.7), (0.85, 4.55, 5.7), parent="RotateRoot")
    return finish(tank_clips(ship, rolling(), 1.0), SCALE)


@pictured
def boss_colossus():
    giant = body(
        block(2.8, 1.3, 2.0, SOOT, taper=0.8).at(y=5.0),
        fin([(0.9, 5.4), (1.4, 5.4), (1.3, 3.8)], 1.3, OCHRE),
        lathe([(1.1, 5.5), (1.2, 6.1)], ORANGE, 6),
        block(2.8, 3.2, 2.4, BLOOD, taper=1.65, lean=0.2, bevel=0.5).at(0, 7.6, -0.1),
        hull([(0.3, 1.5, 1.4, 9.6), (1.4, 1.6, 1.4, 9.55), (2.1, 1.0, 0.8, 9.3)], [IRON, ASH], RIDGED),
        glare(0.38, 9.6, 1.8, 0.48),
        horn(0.6, 9.9, 1.0, 0.95).mirrored(),
        block(1.7, 1.6, 2.5, RUST, taper=0.7, bevel=0.2).turned(roll=-22).at(3.15, 8.5, 0).mirrored(),
        exhaust(0.55, IRON, ORANGE).turned(pitch=-55).at(0.9, 7.9, -1.7).mirrored(),
    )
    giant.add("Chest", eye(0.75, ORANGE).at(0, 7.5, 1.9), parent="Body")
    giant.add(
        "Pods",
        rocket_pod(2, 2, 0.62, 2.4, IRON, OCHRE, SOOT, RED).turned(pitch=-20).at(2.3, 10.1, -0.7).mirrored(),
        parent="Body",
    )
    upper_arm = limb([(3.2, 8.2, 0, 0.6), (3.7, 6.3, -0.4, 0.55)], SOOT, 5)
    giant.add(
        "ArmR",
        upper_arm,
        tube([(0.6, -1.5), (1.0, -1.0), (1.0, 0.5), (1.0, 0.8), (0.8, 1.4)], [SOOT, BLOOD, ORANGE, IRON]).at(
            3.7, 6.1, 0
        ),
        cannon(0.45, 3.0, IRON, SOOT, ORANGE).at(3.7, 6.1, 1.2),
        parent="Body",
        pivot=(3.2, 8.2, 0),
    )
    talons = limb([(0, 0.5, 1.3, 0.35), (0, 1.0, 2.2, 0.3), (0, 0.3, 3.3, 0)], BONE, 3).around_z(3)
    fist = tube([(0.55, -0.9), (0.9, -0.4), (0.8, 1.4), (0, 1.7)], [SOOT, BLOOD, ORANGE]) + talons
    giant.add(
        "ArmL", upper_arm.reflected(), fist.turned(pitch=25).at(-3.7, 6.1, -0.1), parent="Body", pivot=(-3.2, 8.2, 0)
    )
    toes = spike((0, 0.3, 1.4), (0, 0.1, 2.7), 0.35, BONE).row(2, x=0.9).at(x=1.72)
    knee = block(1.4, 1.7, 0.6, OCHRE, taper=0.7, lean=0.2).at(1.72, 3.1, 1.9)
    add_pair(giant, "Leg", biped_leg(1.5, 5.0, 0.85, RUST) + toes + knee, (1.5, 5.0, 0))
    march = together(striding(22, 0.3), swinging("ArmL", -12))
    ground_clips(
        giant.muzzles((3.7, 6.1, 4.2), (0, 7.5, 2.4), (2.3, 10.6, 0.8)),
        march,
        together(march, recoil("ArmR", 0.6)),
        1.2,
        1.2,
    )
    # It circles as it fires, so every firing clip is a whole stride.
    for weapon, node in COLOSSUS_WEAPONS.items():
        fire = (
            giant.clip(f"Fire{weapon}", 1.2)
            .event(0.02, "FireAnimationStart", weapon)
            .event(0.7, "FireAnimationEnd", weapon)
        )
        together(march, recoil(node, 0.6))(fire)
    march(giant.clip("FireEnd", 1.2))
    return finish(giant, SCALE)


@pictured
def boss_carrier():
    nacelle = (
        duct(1.9, 1.0, RUST, 10) + block(3.8, 0.2, 0.3, SOOT).at(y=-0.3) + spike((2.0, 0, 0), (3.0, 0, 0), 0.35, BONE)
    )
    outrigger = wing([(1.5, -0.9), (2.8, -0.5), (2.8, 0.5), (1.5, 0.9)], 0.6, IRON) + nacelle.at(x=4.6)
    fortress = body(
        hull(
            [
                (-5.6, 2.6, 1.6, 0.2),
                (-4.2, 4.2, 2.6, 0),
                (2.6, 4.6, 2.8, 0),
                (4.8, 3.4, 2.2, -0.1),
                (6.2, 1.8, 1.0, -0.4),
            ],
            [SOOT, IRON, BLOOD, RUST],
        ),
        outrigger.row(2, z=5.6).at(0, 0.4, -0.6).mirrored(),
        glare(0.95, 0.35, 5.2, 0.85),
        mandible(0.9, -0.8, 5.5, 2.0).mirrored(),
        block(2.2, 1.5, 2.4, BLOOD, taper=0.7, bevel=0.2).at(0, 2.0, -2.8),
        block(1.6, 0.25, 0.3, RED).at(0, 2.2, -1.85),
        fin([(-3.4, 1.0), (-5.2, 0.8), (-6.2, 3.4), (-5.4, 3.4)], 0.25, OCHRE).turned(roll=-20).at(x=0.7).mirrored(),
        lathe([(0.62, 1.3), (0.55, 1.6), (0.42, 1.6), (0, 1.7)], [SOOT, SOOT, ORANGE], 6)
        .row(3, z=1.15)
        .at(0.6, 0, 0.8)
        .mirrored(),
        exhaust(0.6, SOOT, ORANGE).at(0.7, 0.2, -5.5).mirrored(),
        rocket_pod(2, 2, 0.45, 1.8, IRON, OCHRE, SOOT, RED).at(2.3, -1.0, 3.9).mirrored(),
    )
    fortress.add(
        "Bay",
        lathe([(1.6, -2.2), (2.5, -1.7), (2.6, -1.2), (2.3, -0.9)], [AMBER, ORANGE, SOOT], 6).scaled(1.1, 1, 1.2),
        parent="Body",
    )
    for name, z in (("FrontRotor", 2.2), ("RearRotor", -3.4)):
        add_pair(fortress, name, rotor(1.8, 4, ASH, ORANGE).at(4.6, 0.6, z), (4.6, 0.6, z))
    engines = together(
        spinning(Y, 2.5, "FrontRotorR", "RearRotorL"),
        spinning(Y, -2.5, "FrontRotorL", "RearRotorR"),
        pulsing("Bay", 0.04),
    )
    return finish(air_clips(fortress.muzzles((-2.3, -1, 5.1), (2.3, -1, 5.1)), engines, 3), SCALE)

"""Attackers that walk or roll."""

from kit.catalogue import pictured
from kit.clips import (
    Y,
    blow,
    bobbing,
    ground_clips,
    lunge,
    pulsing,
    recoil,
    rolling,
    scuttling,
    spinning,
    striding,
    swinging,
    together,
)
from kit.mesh import join
from kit.palette import AMBER, ASH, BLOOD, BONE, GOLD, IRON, OCHRE, ORANGE, RED, RUST, SOOT, paint
from kit.shapes import DIAMOND, HEXAGON, RIDGED, block, fin, gem, hoop, hull, lathe, limb, panel, spike, tube

from .parts import (
    add_many_legs,
    add_pair,
    axle,
    biped_leg,
    body,
    bug_leg,
    cannon,
    eye,
    finish,
    glare,
    mandible,
    small_gun,
    smoke_stack,
    track,
)

# Drawn at the scale of a hero, then enlarged to be easy to follow from the battle camera.
SCALE = 1.9


@pictured
def monster_crawler():
    half_shell = (
        hull(
            [(-1.45, 0.3, 0.25, 0.75), (-0.8, 0.85, 0.8, 1.0), (0.1, 0.85, 0.85, 1.05), (0.45, 0.6, 0.5, 0.95)],
            [RUST, RUST, OCHRE],
            RIDGED,
        )
        .turned(yaw=-5)
        .at(x=0.4)
    )
    beetle = body(
        half_shell.mirrored(),
        block(0.5, 0.5, 1.6, ORANGE).at(0, 0.95, -0.45),
        hull([(0.3, 1.1, 0.8, 0.85), (0.8, 1.1, 0.75, 0.85), (1.15, 0.7, 0.5, 0.8)], IRON, HEXAGON),
        eye(0.24).at(0, 0.9, 1.2),
    )
    add_pair(beetle, "Jaw", mandible(0.4, 0.6, 0.95), (0.4, 0.6, 0.95))
    add_many_legs(
        beetle,
        *(
            bug_leg((0.4, 0.65, z), (1.15, 0.95, z * 1.4 + 0.1), (1.5, 0, z * 1.9 + 0.2), 0.19, SOOT, IRON)
            for z in (0.4, -0.2, -0.8)
        )
    )
    bite = together(lunge(0.7), blow("JawR", (0, 40, 0), (0, -15, 0)), blow("JawL", (0, -40, 0), (0, 15, 0)))
    return finish(ground_clips(beetle.muzzles((0, 0.7, 1.6)), scuttling(0.28), bite, 0.4), SCALE)


@pictured
def monster_hound():
    hound = body(
        hull(
            [
                (-1.25, 0.55, 0.5, 1.3),
                (-0.85, 0.8, 0.7, 1.3),
                (-0.3, 0.5, 0.45, 1.35),
                (0.3, 1.05, 1.0, 1.25),
                (0.85, 0.7, 0.7, 1.35),
            ],
            [RUST, SOOT, RUST, RUST],
            HEXAGON,
        ),
        hull([(0.75, 0.6, 0.55, 1.6), (1.2, 0.75, 0.6, 1.65), (1.9, 0.35, 0.25, 1.5)], [IRON, OCHRE], RIDGED),
        spike((0, 1.3, 1.0), (0, 1.1, 1.8), 0.22, BONE),
        glare(0.24, 1.74, 1.38, 0.24),
        spike((0.24, 1.8, 1.05), (0.4, 2.4, 0.8), 0.17, SOOT).mirrored(),
        limb([(0, 1.4, -1.2, 0.13), (0, 1.6, -1.6, 0.12), (0, 2.15, -1.85, 0)], [SOOT, ORANGE], 3),
    )
    hound.add(
        "Gun",
        block(0.42, 0.5, 0.8, IRON, taper=0.8).at(0, 1.98, -0.2),
        small_gun(0.16, 0.9, SOOT, ORANGE).at(0, 2.1, 0.1),
        parent="Body",
    )
    for name, z, knee in (("ForeLegs", 0.45, -0.25), ("HindLegs", -0.9, 0.3)):
        leg = limb(
            [
                (0.48, 1.35, z, 0.3),
                (0.58, 0.7, z + knee, 0.17),
                (0.55, 0.15, z - 0.05, 0.12),
                (0.55, 0.08, z + 0.3, 0.14),
            ],
            [IRON, SOOT, ASH],
            3,
        )
        hound.add(name, leg.mirrored(), parent="Body", pivot=(0, 1.3, z))
    gallop = together(swinging("ForeLegs", 38), swinging("HindLegs", -38), swinging("Body", 5))
    # It fires on the run, so the legs go on.
    ground_clips(hound.muzzles((0, 2.1, 1.1)), gallop, together(gallop, recoil("Gun", 0.25)), 0.42, 0.42)
    return finish(hound, SCALE)


@pictured
def monster_trooper():
    trooper = body(
        block(0.8, 0.5, 0.6, SOOT).at(y=1.55),
        block(0.95, 1.2, 0.85, RUST, taper=1.5, lean=0.25, bevel=0.2).at(0, 2.35, -0.1),
        hull([(0.3, 0.65, 0.6, 2.85), (0.8, 0.7, 0.6, 2.8), (1.05, 0.5, 0.35, 2.7)], IRON, HEXAGON),
        block(0.52, 0.14, 0.2, RED).at(0, 2.8, 0.98),
        smoke_stack(0.17, 1.1).turned(pitch=-12).at(-0.3, 2.4, -0.5),
        block(0.6, 0.45, 0.85, OCHRE, taper=0.7).turned(roll=-25).at(0.92, 2.85, 0.1).mirrored(),
    )
    trooper.add(
        "ArmR",
        limb([(0.9, 2.7, 0.1, 0.2), (1.05, 1.95, 0, 0.2)], SOOT),
        block(0.48, 0.52, 0.9, IRON).at(1.05, 1.9, 0.25),
        small_gun(0.2, 0.9, SOOT, ORANGE).at(1.05, 1.9, 0.7),
        parent="Body",
        pivot=(0.9, 2.7, 0.1),
    )
    trooper.add(
        "ArmL",
        limb(
            [(-0.9, 2.7, 0.1, 0.2), (-1.15, 2.0, -0.1, 0.2), (-1.1, 1.6, 0.4, 0.28), (-1.0, 1.3, 0.9, 0)],
            [SOOT, RUST, BONE],
        ),
        parent="Body",
        pivot=(-0.9, 2.7, 0.1),
    )
    add_pair(trooper, "Leg", biped_leg(0.42, 1.5, 0.26, RUST), (0.42, 1.5, 0))
    ground_clips(
        trooper.muzzles((1.05, 1.9, 1.6)), together(striding(), swinging("ArmL", -25)), recoil("ArmR", 0.35), 0.7, 0.3
    )
    return finish(trooper, SCALE)


@pictured
def monster_tick():
    tick = body(
        block(0.7, 0.45, 0.6, IRON, taper=0.8).at(0, 0.75, 0.85),
        glare(0.17, 0.8, 1.1, 0.24),
        mandible(0.15, 0.6, 1.05, 0.5).mirrored(),
    )
    charge = join(
        lathe(
            [(0.4, -0.85), (0.85, -0.45), (0.98, -0.1), (0.98, 0.12), (0.8, 0.55), (0.4, 0.85), (0.3, 1.02)],
            [SOOT, ORANGE, SOOT, ORANGE, AMBER, SOOT],
            7,
        ),
        spike((0, 0, 0.85), (0, 0.1, 1.35), 0.17, IRON).around_y(7),
        limb([(0, 1, 0, 0.08), (0, 1.3, -0.1, 0.08), (0, 1.45, -0.4, 0.12)], [BONE, RED], 3),
    )
    tick.add("Charge", charge.at(y=1.35), parent="Body", pivot=(0, 1.35, 0))
    add_many_legs(
        tick,
        *(bug_leg((0.3, 0.6, z * 0.4), (0.95, 0.8, z), (1.2, 0, z * 1.3), 0.19, SOOT, RUST) for z in (0.85, -0.85))
    )
    ground_clips(tick.muzzles((0, 0.7, 1.2)), scuttling(0.3), lunge(0.5), 0.32, idle=pulsing("Charge", 0.07))
    tick.clip("Close", 0.6).grow("Charge", [1, 1.25, 1.1, 1.4, 1.2, 1.5]).move("Charge", [0, (0, 0.3, 0)])
    return finish(tick, SCALE)


def buggy(armour, trim, *load):
    car = body(
        hull(
            [(-1.6, 1.2, 0.7, 1.05), (-0.2, 1.5, 0.85, 0.95), (1.0, 1.2, 0.6, 0.75), (1.75, 0.9, 0.3, 0.6)],
            [IRON, armour, trim],
            HEXAGON,
        ),
        block(1.05, 0.55, 1.1, armour, taper=0.75, lean=-0.12).at(0, 1.5, 0.1),
        panel(0.72, 0.26, RED).turned(pitch=-43).at(0, 1.53, 0.53),
        spike((0, 0.6, 1.6), (0, 0.6, 2.3), 0.17, BONE).row(3, x=0.38),
        spike((1.35, 0.75, -1.0), (1.9, 0.75, -1.0), 0.17, BONE).mirrored(),
        *load
    )
    axle(car, "FrontWheels", 0.9, 0.48, 1.1, SOOT, trim)
    axle(car, "RearWheels", 1.08, 0.75, -1.0, SOOT, trim)
    car.add(
        "Gun",
        block(0.45, 0.35, 0.6, IRON).at(0, 1.95, 0.05),
        small_gun(0.15, 1.0, SOOT, ORANGE).at(0, 1.97, 0.3),
        parent="Body",
    )
    drive = rolling("FrontWheels", "RearWheels")
    return finish(
        ground_clips(car.muzzles((0, 1.97, 1.3)), drive, together(drive, recoil("Gun", 0.25)), 0.5, 0.5), SCALE
    )


@pictured
def monster_buggy():
    return buggy(RUST, OCHRE, smoke_stack(0.15, 1.1).turned(pitch=-35).at(0.35, 1.2, -1.0).mirrored())


@pictured
def monster_hauler():
    red = paint("d8322f")
    loop = hull([(0, 0.15, 0.1, 0), (0.6, 0.55, 0.55, 0.35), (0.85, 0.4, 0.2, 0.3)], GOLD, DIAMOND)
    gift = join(
        block(1.7, 1.4, 1.7, red),
        block(1.9, 0.35, 1.9, red.shaded(1.15)).at(y=0.65),
        block(0.36, 1.6, 1.96, GOLD).at(y=0.07).around_y(4),
        loop.around_y(4, 45).at(y=0.85),
    )
    return buggy(red, GOLD, gift.at(0, 2.2, -1.25))


@pictured
def monster_crusher():
    brute = body(
        block(1.0, 0.6, 0.8, SOOT).at(y=1.25),
        block(1.2, 1.7, 1.1, IRON, taper=1.8, lean=0.2, bevel=0.35).at(0, 2.35, -0.15),
        block(0.75, 0.6, 0.75, RUST, taper=0.8).at(0, 3.1, 0.85),
        glare(0.17, 3.15, 1.16, 0.26),
        limb([(0.3, 3.25, 0.85, 0.14), (0.65, 3.45, 0.95, 0.12), (0.7, 3.95, 1.1, 0)], BONE, 3).mirrored(),
        panel(0.8, 0.13, ORANGE).row(3, y=0.24).turned(pitch=22).at(0, 2.2, 0.69),
    )
    arm = join(
        block(1.0, 0.8, 1.3, RUST, taper=0.7).turned(roll=-22).at(1.35, 3.05, 0),
        limb([(1.4, 2.9, 0, 0.32), (1.7, 2.1, -0.1, 0.3), (1.65, 1.4, 0.45, 0.3)], SOOT),
        tube([(0.5, -0.75), (0.68, -0.55), (0.68, 0.35), (0.72, 0.4), (0.6, 0.8)], [IRON, RUST, ORANGE, ASH], 5).at(
            1.6, 1.1, 0.6
        ),
    )
    add_pair(brute, "Arm", arm, (1.3, 2.9, 0))
    add_pair(brute, "Leg", biped_leg(0.5, 1.2, 0.33, IRON), (0.5, 1.2, 0))
    smash = together(
        lunge(0.6),
        *(blow(name, (-140, 0, 0), (-35, 0, 0)) for name in ("ArmL", "ArmR")),
        blow("Body", (-10, 0, 0), (16, 0, 0))
    )
    walk = together(striding(26), swinging("ArmL", -18), swinging("ArmR", 18))
    return finish(ground_clips(brute.muzzles((0, 1.2, 1.6)), walk, smash, 0.95, 0.8), SCALE)


@pictured
def monster_spitter():
    toad = body(
        hull(
            [(-1.4, 1.0, 0.5, 0.65), (-0.6, 2.0, 1.2, 0.95), (0.7, 2.0, 1.0, 1.25), (1.55, 1.3, 0.35, 1.3)],
            [IRON, RUST, OCHRE],
            HEXAGON,
        ),
        hull([(0.3, 1.6, 0.6, 0.7), (1.1, 1.5, 0.55, 0.8), (1.5, 1.1, 0.2, 0.92)], IRON, HEXAGON),
        block(1.2, 0.2, 0.7, ORANGE).at(0, 1.08, 1.12),
        eye(0.22).turned(yaw=20).at(0.55, 1.78, 1.0).mirrored(),
    )
    mortar = tube(
        [(0.6, 0), (0.45, 1.1), (0.62, 1.2), (0.62, 1.5), (0.42, 1.5), (0, 1.4)], [SOOT, IRON, RUST, IRON, ORANGE]
    )
    toad.add("Gun", mortar.turned(pitch=-62).at(0, 1.35, -0.55), parent="Body", pivot=(0, 1.35, -0.55))
    add_many_legs(
        toad,
        limb(
            [(0.8, 1.1, 0.7, 0.28), (1.25, 0.65, 0.7, 0.22), (1.15, 0.1, 1.0, 0.15), (1.25, 0.05, 1.45, 0.25)], IRON, 3
        ),
        limb(
            [(0.7, 0.7, -0.9, 0.45), (1.4, 1.1, -0.2, 0.36), (1.3, 0.15, -1.0, 0.18), (1.6, 0.08, -0.3, 0.27)], BLOOD, 3
        ),
    )
    hop = together(scuttling(0.25), bobbing("Body", 0.22))
    ground_clips(
        toad.muzzles((0, 2.7, 0.2)), hop, lambda clip: clip.grow("Gun", {0: 1, 0.15: (1.3, 0.7, 1.3), 1: 1}), 0.8
    )
    return finish(toad, SCALE)


@pictured
def monster_shellback():
    shell = lathe([(1.3, 0.45), (1.8, 0.65), (1.65, 0.9), (1.2, 1.6), (0.55, 1.9)], [SOOT, OCHRE, IRON, IRON], 6)
    plate = block(1.3, 0.22, 0.8, BLOOD, taper=0.7).turned(pitch=60).at(0, 1.3, 1.3)
    studs = spike((0, 0.75, 1.6), (0, 0.9, 2.15), 0.2, BONE).around_y(6, 30)
    tortoise = body(shell, plate.around_y(6), studs, lathe([(0.4, 1.85), (0.2, 2.15)], SOOT, 4))
    tortoise.add(
        "Emitter", gem(0.3, 0.75, ORANGE).at(y=2.45), hoop(0.7, 0.14, 0.16, ORANGE, 5).at(y=2.25), parent="Body"
    )
    tortoise.add(
        "Head",
        hull([(1.1, 0.5, 0.45, 0.65), (1.9, 0.85, 0.65, 0.75), (2.5, 0.4, 0.3, 0.62)], [SOOT, RUST], RIDGED),
        glare(0.24, 0.85, 2.12, 0.26),
        parent="Body",
        pivot=(0, 0.65, 1.1),
    )
    add_many_legs(tortoise, *(block(0.7, 0.7, 0.8, RUST, taper=0.7).at(1.1, 0.35, z) for z in (0.95, -0.95)))
    butt = together(lunge(0.7), blow("Head", (-25, 0, 0), (12, 0, 0)))
    ground_clips(tortoise.muzzles((0, 0.7, 2.4)), scuttling(0.25), butt, 1.0, idle=spinning(Y, 0.5, "Emitter"))
    return finish(tortoise, SCALE * 0.95)


@pictured
def monster_splitter():
    spider = body(
        hull([(-0.7, 0.9, 0.5, 0.9), (0.3, 1.1, 0.7, 0.9), (1.0, 0.6, 0.45, 0.8)], [SOOT, BLOOD], HEXAGON),
        gem(0.13, 0.26, RED).row(3, x=0.22).at(0, 0.95, 1.0),
        spike((0.2, 0.75, 0.95), (0.12, 0.2, 1.4), 0.14, BONE).mirrored(),
    )
    sac = lathe([(0.25, 0), (0.52, 0.35), (0.55, 0.75), (0.3, 1.15), (0, 1.25)], [BLOOD, RED, ORANGE, AMBER], 5)
    spider.add("Sacs", sac.turned(pitch=42).around_y(3, 180).at(0, 1.1, -0.5), parent="Body", pivot=(0, 1.1, -0.5))
    add_many_legs(
        spider,
        *(
            bug_leg((0.4, 0.85, z * 0.3), (1.2, 1.5, z * 0.85), (1.65, 0, z * 1.35), 0.15, SOOT, IRON)
            for z in (1.2, 0.45, -0.35, -1.1)
        )
    )
    pounce = together(lunge(0.8), blow("Body", (-22, 0, 0), (8, 0, 0)))
    return finish(
        ground_clips(spider.muzzles((0, 0.7, 1.3)), scuttling(0.3), pounce, 0.45, idle=pulsing("Sacs", 0.1)), SCALE
    )


@pictured
def monster_ravager():
    mantis = body(
        hull(
            [(-2.6, 0.2, 0.2, 1.5), (-1.7, 1.5, 1.1, 1.3), (-0.7, 1.6, 1.2, 1.25), (0.3, 0.8, 0.7, 1.2)],
            [OCHRE, BLOOD, BLOOD],
            RIDGED,
        ),
        spike((0, 1.7, 0), (0, 2.5, -0.5), 0.24, ORANGE).row(3, z=0.6).at(z=-1.1),
        limb([(0, 1.1, 0, 0.45), (0, 2.0, 0.5, 0.5), (0, 2.8, 0.7, 0.9), (0, 3.15, 0.8, 0.4)], [SOOT, BLOOD, IRON], 5),
        hull([(0.7, 0.7, 0.5, 3.4), (1.2, 1.2, 0.65, 3.4), (1.85, 0.3, 0.25, 3.1)], [IRON, RUST], RIDGED),
        glare(0.33, 3.42, 1.45, 0.36),
        mandible(0.15, 3.0, 1.6, 0.55).mirrored(),
        spike((0.3, 3.55, 1.1), (0.75, 4.4, 0.4), 0.17, BONE).mirrored(),
    )
    arm = join(
        limb([(0.6, 2.7, 0.7, 0.26), (1.4, 2.1, 0.9, 0.22), (1.5, 3.1, 1.6, 0.26)], [SOOT, BLOOD]),
        fin([(2.3, 2.85), (1.4, 2.9), (1.6, 3.45), (2.5, 3.3), (3.0, 2.4), (2.9, 1.2)], 0.14, BONE).at(x=1.5),
        fin([(2.3, 2.85), (2.9, 1.2), (2.15, 2.65), (1.6, 2.9)], 0.08, ORANGE).at(x=1.5),
    )
    add_pair(mantis, "Arm", arm, (0.6, 2.7, 0.7))
    add_many_legs(
        mantis,
        *(
            bug_leg((0.4, 1.1, z * 0.5 - 0.3), (1.6, 1.6, z - 0.3), (2.1, 0, z * 1.5 - 0.3), 0.26, SOOT, IRON)
            for z in (0.7, -0.2, -1.1)
        )
    )
    slash = together(lunge(0.9), blow("ArmR", (-55, 25, 0), (35, -25, 0)), blow("ArmL", (-55, -25, 0), (35, 25, 0)))
    return finish(ground_clips(mantis.muzzles((0, 1.8, 2.6)), scuttling(0.4), slash, 0.55), SCALE)


@pictured
def monster_siege_tank():
    plough = join(block(1.9, 1.1, 0.25, OCHRE, lean=-0.4), spike((0, -0.3, 0), (0, -0.4, 0.8), 0.2, BONE).row(2, x=0.9))
    rivets = spike((0, 0, 0), (0, 0.2, 0), 0.14, ASH).row(4, z=0.9).at(1.5, 1.33, -0.2)
    tank = body(
        track(4.4, 1.1, 0.9, SOOT, ASH).at(x=1.5).mirrored(),
        block(1.05, 0.25, 3.8, RUST).at(1.5, 1.2, -0.2).mirrored(),
        block(2.4, 1.2, 4.2, IRON, taper=0.85, bevel=0.25).at(0, 1.05, -0.1),
        rivets.mirrored(),
        plough.turned(yaw=22).at(0.88, 0.62, 2.6).mirrored(),
        smoke_stack(0.24, 1.7).at(0.65, 1.5, -1.7).mirrored(),
        lathe([(1.15, 1.6), (1.2, 2.0), (0.85, 2.6), (0.4, 2.7)], [SOOT, BLOOD, RUST], 6),
        glare(0.45, 2.35, 0.82, 0.36),
    )
    tank.add("Gun", cannon(0.24, 2.3, IRON, SOOT, ORANGE).at(0, 2.1, 0.8), parent="Body")
    return finish(
        ground_clips(tank.muzzles((0, 2.1, 3.1)), rolling(), together(recoil("Gun", 0.6), recoil("Body", 0.15)), 0.4),
        SCALE,
    )


@pictured
def monster_strider():
    tripod = body(lathe([(0.2, 3.3), (0.65, 3.7), (0.6, 4.2)], [ORANGE, SOOT], 6))
    tripod.add(
        "Head",
        hull(
            [(-1.6, 0.2, 0.2, 5.1), (-0.6, 2.0, 1.1, 4.75), (0.5, 2.2, 1.2, 4.7), (1.1, 1.3, 0.9, 4.6)],
            [RUST, BLOOD, IRON],
            HEXAGON,
        ),
        eye(0.42).at(0, 4.6, 1.3),
        fin([(0.5, 5.2), (-0.6, 5.2), (-1.2, 6.0)], 0.14, ORANGE),
        spike((0.9, 4.7, 0.3), (1.2, 4.5, 1.9), 0.24, BONE).mirrored(),
        parent="Body",
        pivot=(0, 4.4, 0),
    )
    leg = join(
        limb([(0, 3.8, 0.4, 0.2), (0, 3.7, 1.6, 0.24)], SOOT),
        limb(
            [(0, 4.3, 1.5, 0), (0, 3.5, 1.75, 0.42), (0, 1.7, 2.1, 0.25), (0, 1.45, 2.13, 0.23), (0, 0, 2.2, 0.06)],
            [OCHRE, RUST, ORANGE, IRON],
        ),
    )
    tripod.add("LegsA", leg.turned(yaw=60), leg.turned(yaw=180), parent="Body").add(
        "LegsB", leg.turned(yaw=-60), parent="Body"
    )
    ground_clips(
        tripod.muzzles((0, 4.6, 1.5)), scuttling(0.45), recoil("Head", 0.25), 1.0, idle=swinging("Head", roll=4)
    )
    return finish(tripod, SCALE)

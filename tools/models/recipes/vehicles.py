"""The heroes that drive and fly, and the structures that skills set down."""

from kit.catalogue import pictured
from kit.clips import NOTHING, X, Y, air_clips, pulsing, recoil, rolling, spinning, swinging, tank_clips, together
from kit.mesh import join
from kit.model import Model
from kit.palette import BLUE, CYAN, FROST, GOLD, NAVY, SILVER, STEEL, WHITE
from kit.shapes import HEXAGON, RIDGED, ball, block, fin, gem, hoop, hull, lathe, limb, panel, spike, tube, wing

from .parts import axle, body, cannon, exhaust, finish, rocket, rocket_pod, rotor, skill_muzzle, small_gun, track

SCALE = 1.5


def armour_hero(model, muzzles, drive, idle=NOTHING):
    model.muzzles(*muzzles, parent="RotateRoot")
    skill_muzzle(model, (0, *muzzles[0][1:]), parent="RotateRoot")
    tank_clips(model, drive, 0.45, idle)
    braced = (-12, 0, 0)
    idle(model.clip("SkillStart", 0.3).turn("Gun", [0, braced]))
    together(idle, recoil("Gun", 0.3))(model.clip("Skill", 0.25, loop=True).turn("Gun", [braced]))
    idle(model.clip("SkillEnd", 0.3).turn("Gun", [braced, 0]))
    return finish(model, SCALE)


@pictured
def hero_rhino():
    tank = body(
        track(4.8, 1.1, 0.9, NAVY, SILVER, 4).at(x=1.55).mirrored(),
        block(1.1, 0.45, 4.6, BLUE, taper=0.9, bevel=0.12).at(1.55, 1.2, 0).mirrored(),
        hull([(-2.3, 2.2, 0.9, 1.05), (1.3, 2.4, 1.2, 1.05), (2.4, 2.1, 0.6, 0.8)], WHITE),
        block(1.8, 0.8, 0.25, STEEL, lean=-0.3).turned(yaw=18).at(0.85, 0.6, 2.75).mirrored(),
        limb([(0, 0.7, 2.6, 0.45), (0, 1.0, 3.3, 0.3), (0, 1.7, 3.6, 0)], WHITE),
        block(0.55, 0.18, 0.1, CYAN).at(1.55, 1.18, 2.25).mirrored(),
        block(1.3, 0.1, 0.16, NAVY).row(3, z=0.28).at(0, 1.55, -1.85),
    )
    tank.add(
        "RotateRoot",
        hull(
            [(-1.6, 1.6, 0.6, 2.15), (-0.9, 2.4, 1.0, 2.1), (0.4, 2.3, 1.0, 2.1), (1.1, 1.2, 0.7, 2.1)],
            [BLUE, WHITE, WHITE],
            HEXAGON,
        ),
        lathe([(0.42, 2.6), (0.42, 2.72), (0.3, 2.9)], [CYAN, BLUE], 6).at(0.2, 0, -0.4),
        spike((-0.5, 2.5, -1.1), (-0.5, 3.7, -1.4), 0.06, NAVY),
        pivot=(0, 1.6, -0.2),
    )
    tank.add("Gun", cannon(0.24, 2.7, BLUE, SILVER, CYAN).at(0, 2.15, 0.9), parent="RotateRoot", pivot=(0, 2.15, 0.9))
    return armour_hero(tank, [(0, 2.15, 3.6)], rolling())


@pictured
def hero_porcupine():
    truck = body(
        block(2.2, 0.5, 5.4, NAVY).at(y=0.85),
        block(3.3, 0.3, 3.5, BLUE, bevel=0.1).at(0, 1.4, -1.1),
        block(2.5, 1.3, 1.9, WHITE, taper=0.78, lean=-0.2, bevel=0.12).at(0, 1.7, 1.9),
        panel(1.7, 0.48, CYAN).turned(pitch=-17.5).at(0, 1.9, 2.62),
        block(2.23, 0.36, 0.7, NAVY, taper=0.94).at(0, 1.9, 1.9),
        block(2.9, 0.45, 0.4, BLUE, bevel=0.1).at(0, 0.95, 2.9),
        panel(0.4, 0.18, FROST).at(1.0, 0.92, 3.11).mirrored(),
    )
    axles = {"FrontWheels": 1.8, "MiddleWheels": -0.6, "RearWheels": -2.0}
    for name, z in axles.items():
        axle(truck, name, 1.45, 0.62, z, NAVY, SILVER)
    truck.add("RotateRoot", lathe([(1.0, 1.5), (0.6, 2.4)], STEEL, 6), pivot=(0, 1.5, -1.1))
    truck.add(
        "Gun",
        rocket_pod(3, 2, 0.44, 2.5, WHITE, BLUE, NAVY, CYAN).turned(pitch=-22).at(0.8, 2.85, -1.0).mirrored(),
        parent="RotateRoot",
        pivot=(0, 2.4, -1.1),
    )
    return armour_hero(truck, [(-0.8, 3.4, 0.4), (0.8, 3.4, 0.4)], rolling(*axles))


@pictured
def hero_paladin():
    skid = join(
        hull(
            [
                (-2.7, 0.7, 0.6, 1.0),
                (-1.8, 1.2, 1.0, 1.0),
                (0.8, 1.2, 0.9, 0.95),
                (1.2, 1.1, 0.8, 0.9),
                (3.3, 0.2, 0.2, 0.7),
            ],
            [NAVY, WHITE, GOLD, WHITE],
            RIDGED,
        ),
        exhaust(0.3, NAVY, CYAN).at(0, 1.0, -2.7),
        fin([(-1.0, 1.3), (-2.2, 1.3), (-2.9, 2.5)], 0.14, GOLD),
    )
    tank = body(
        skid.at(x=1.7).mirrored(),
        hull([(-2.2, 2.2, 0.7, 1.2), (0.6, 2.8, 1.0, 1.2), (2.2, 1.2, 0.4, 1.0)], BLUE, HEXAGON),
    )
    tank.add(
        "Cushion", lathe([(0.3, 0.1), (0.75, 0.6)], CYAN, 5).row(2, z=2.2).at(1.7, 0, -0.5).mirrored(), parent="Body"
    )
    tank.add(
        "RotateRoot",
        lathe([(0.9, 1.6), (1.3, 2.0), (1.25, 2.2), (0.9, 2.7), (0, 2.95)], [NAVY, GOLD, WHITE, WHITE]).at(z=-0.4),
        gem(0.3, 0.8, CYAN).at(0, 3.0, -0.4),
        pivot=(0, 1.6, -0.4),
    )
    prong = wing([(0.2, 0.3), (0.75, 0.4), (0.7, 1.9), (0.22, 3.4)], 0.42, WHITE)
    beam = join(prong.mirrored(), block(0.26, 0.2, 2.2, CYAN).at(z=1.5), block(1.6, 0.55, 0.28, GOLD).at(z=1.2))
    tank.add("Gun", beam.at(y=2.35), parent="RotateRoot", pivot=(0, 2.35, 0.3))
    return armour_hero(tank, [(0, 2.35, 3.3)], swinging("Body", roll=1.5), pulsing("Cushion", 0.08))


def canopy(z, length, width, y):
    return hull(
        [
            (z - length / 2, width * 0.6, 0.3, y),
            (z, width, 0.75, y + 0.05),
            (z + length / 2, width * 0.4, 0.2, y - 0.2),
        ],
        CYAN,
        HEXAGON,
    )


@pictured
def hero_kestrel():
    helicopter = body(
        hull(
            [
                (-3.3, 0.2, 0.3, 0.3),
                (-1.2, 0.5, 0.6, 0.2),
                (-0.5, 1.3, 1.3, 0),
                (0.2, 1.3, 1.35, 0),
                (1.5, 1.05, 1.0, -0.15),
                (2.5, 0.35, 0.3, -0.35),
            ],
            [WHITE, WHITE, BLUE, WHITE, WHITE],
        ),
        canopy(1.2, 1.7, 0.85, 0.35),
        fin([(-2.7, 0.3), (-3.3, -0.2), (-3.8, 1.4), (-3.4, 1.4)], 0.14, BLUE),
        wing([(0, -2.5), (0.9, -2.9), (0.9, -3.15), (0, -3.0)], 0.1, BLUE).at(y=0.3).mirrored(),
        wing([(0.5, 0.6), (1.9, 0.3), (1.9, -0.3), (0.5, -0.4)], 0.16, BLUE).at(y=-0.15).mirrored(),
        (tube([(0.15, -0.6), (0.32, -0.3), (0.3, 0.7)], WHITE) + small_gun(0.14, 0.8, NAVY, CYAN).at(z=0.7))
        .at(1.6, -0.45, 0)
        .mirrored(),
        tube([(0.2, -1.1), (0.34, -0.7), (0.3, 0.3)], [NAVY, STEEL]).at(0.55, 0.6, 0).mirrored(),
        lathe([(0.25, 0.6), (0.12, 1.2)], NAVY, 4),
    )
    helicopter.add("Rotor", rotor(2.8, 4, STEEL, WHITE).at(y=1.2), parent="Body")
    helicopter.add(
        "TailRotor",
        rotor(0.65, 3, NAVY, WHITE).turned(roll=-90).at(0.18, 0.8, -3.4),
        parent="Body",
        pivot=(0.18, 0.8, -3.4),
    )
    skill_muzzle(helicopter.muzzles((-1.6, -0.45, 1.5), (1.6, -0.45, 1.5)), (0, -0.6, 2))
    return finish(air_clips(helicopter, together(spinning(Y, 3.3, "Rotor"), spinning(X, 4, "TailRotor")), 12), SCALE)


@pictured
def hero_albatross():
    half = join(
        wing([(0, 0), (0, 2.5), (4.1, -0.9), (3.7, -1.6), (2.4, -0.9), (1.3, -1.9), (0, -1.3)], 0.24, WHITE),
        wing([(2.5, 0.4), (3.2, -0.2), (3.2, -1.3), (2.5, -0.9)], 0.3, BLUE),
        fin([(-0.7, 0), (-1.6, 0), (-2.0, 0.9)], 0.12, BLUE).turned(roll=-25).at(x=3.85),
        hull([(-1.6, 0.8, 0.4, 0.2), (0.1, 0.95, 0.65, 0.25), (0.6, 0.8, 0.4, 0.25)], [SILVER, NAVY], HEXAGON).at(
            x=1.35
        ),
        exhaust(0.28, NAVY, CYAN).at(1.35, 0.2, -1.6),
        rocket(0.16, 1.5, SILVER, CYAN, NAVY).at(2.1, -0.35, 0.6),
    )
    bomber = body(
        half.mirrored(),
        hull(
            [(-2.1, 0.3, 0.2, 0), (-0.4, 1.8, 1.1, 0.05), (1.3, 1.4, 0.9, 0.05), (2.8, 0.1, 0.1, 0)],
            [BLUE, WHITE, WHITE],
            HEXAGON,
        ),
        canopy(1.4, 1.4, 0.8, 0.3),
    )
    skill_muzzle(bomber.muzzles((-2.1, -0.35, 1.4), (2.1, -0.35, 1.4)), (0, -0.8, 0), facing=(90, 0, 0))
    return finish(air_clips(bomber, NOTHING, 0), SCALE)


@pictured
def hero_seraph():
    def feather(span, sweep, colour):
        return wing(
            [
                (0.4, 0.4),
                (span * 0.65, sweep * 0.4 + 0.3),
                (span, sweep),
                (span * 0.75, sweep * 0.3 - 0.5),
                (0.4, -0.5),
            ],
            0.14,
            colour,
        )

    pinions = join(
        feather(3.4, 2.2, WHITE).turned(roll=12),
        feather(3.1, 1.0, GOLD).turned(roll=8).at(z=-0.75),
        feather(2.4, 0, WHITE).turned(roll=4).at(z=-1.4),
        gem(0.2, 0.6, CYAN).at(3.3, 0.72, 2.15),
    )
    angel = body(
        hull(
            [(-2.4, 0.5, 0.4, 0), (-0.6, 1.3, 0.9, 0), (1.0, 1.0, 0.8, 0), (2.3, 0.45, 0.35, -0.1), (3.2, 0, 0, -0.2)],
            [BLUE, WHITE, WHITE, GOLD],
            HEXAGON,
        ),
        canopy(1.3, 1.5, 0.65, 0.25),
        pinions.mirrored(),
        exhaust(0.32, NAVY, CYAN).at(z=-2.4),
    )
    angel.add(
        "Halo",
        hoop(1.2, 0.24, 0.24, CYAN, 10).at(0, 1.15, -0.6),
        gem(0.14, 0.7, GOLD).at(z=1.2).around_y(4).at(0, 1.15, -0.6),
        ball(0.36, FROST).at(0, 0.95, -0.6),
        parent="Body",
        pivot=(0, 1.15, -0.6),
    )
    skill_muzzle(angel.muzzles((0, -0.2, 3.2)), (0, 1.15, -0.6))
    return finish(air_clips(angel, spinning(Y, 0.6, "Halo"), 5), SCALE)


@pictured
def ally_pillbox():
    bunker = body(
        lathe(
            [
                (2.3, 0),
                (2.2, 0.35),
                (2.05, 0.35),
                (1.8, 1.2),
                (1.55, 1.2),
                (1.55, 1.65),
                (2.0, 1.65),
                (1.85, 2.0),
                (0.9, 2.45),
            ],
            [NAVY, NAVY, WHITE, STEEL, CYAN, NAVY, BLUE, WHITE],
            6,
        ),
        fin([(1.4, 0), (2.7, 0), (2.0, 1.7), (1.4, 1.7)], 0.4, STEEL).around_y(6, 30),
        lathe([(0.55, 2.45), (0.42, 2.7)], BLUE, 6),
        spike((0.8, 2.2, -0.7), (0.8, 3.6, -0.7), 0.07, NAVY),
    )
    bunker.add("Gun", cannon(0.18, 1.9, NAVY, SILVER, CYAN).at(0, 1.42, 1.2), parent="Body")
    for name in ("Idle", "Attack"):
        bunker.clip(name, 1, loop=True)
    bunker.clip("Born", 0.4).grow("Body", [0.2, (1, 1.2, 1), 1])
    recoil("Gun", 0.35)(bunker.clip("Fire", 0.25))
    return finish(bunker.muzzles((0, 1.42, 3.1)), SCALE)


@pictured
def ally_shield_wall():
    pylon = join(
        block(1.6, 0.7, 2.0, NAVY, taper=0.8).at(y=0.35),
        block(1.1, 4.2, 1.3, WHITE, taper=0.65, bevel=0.15).at(y=2.7),
        block(1.15, 0.5, 1.3, BLUE).row(2, y=1.5).at(y=2.2),
        gem(0.4, 1.1, CYAN).at(y=5.2),
    )
    wall = Model().add("Body", pylon.at(x=6.4).mirrored(), block(12, 0.35, 0.8, STEEL, bevel=0.1).at(y=0.18))
    # Separate cells, so that the fight behind the wall stays in view.
    cell = tube([(0, -0.2), (0.74, 0), (0, 0.2)], CYAN).turned(roll=30)
    wall.add("Pane", *(cell.row(7 + row % 2, x=1.5).at(y=1.2 + 1.3 * row) for row in range(3)), parent="Body")
    folded = (1, 0.02, 1)
    wall.clip("Idle", 1, loop=True).grow("Pane", [folded])
    wall.clip("Open", 0.35).grow("Pane", [folded, (1, 1.12, 1), 1])
    wall.clip("Close", 0.2).grow("Pane", [1, folded])
    return finish(wall, 1)

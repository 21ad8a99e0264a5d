"""Main and side turrets. A head is drawn about its trunnion, at the origin."""

from kit.catalogue import pictured
from kit.clips import NOTHING, Z, recoil, spinning
from kit.mesh import join
from kit.model import Model
from kit.palette import AMBER, BLUE, COPPER, CYAN, FROST, GOLD, MINT, NAVY, SILVER, STEEL, VIOLET, WHITE, paint
from kit.shapes import DIAMOND, HEXAGON, ball, block, fin, hoop, hull, lathe, limb, panel, spike, tube, wing

from .parts import cannon, finish, rocket, rocket_pod

SIDE_SCALE, MAIN_SCALE = 1.55, 2.25
TRUNNION = 1.45
ICE = paint("8fdcf5")


def turret(head, barrel, muzzles, trim=BLUE, cheeks=0.72, kick=0.35, firing=NOTHING, scale=SIDE_SCALE):
    """`cheeks` is the distance from the middle to the plates that hold the head."""
    base = lathe([(1.35, 0), (1.25, 0.25), (1.05, 0.3), (1.0, 0.42)], [NAVY, trim, STEEL])
    cheek = fin([(-0.7, 0.5), (0.65, 0.5), (0.35, TRUNNION + 0.25), (-0.35, TRUNNION + 0.25)], 0.26, BLUE)
    cheek += (
        lathe([(0.3, 0), (0.22, 0.22)], (SILVER if trim is BLUE else trim), 5).turned(roll=-90).at(y=TRUNNION - 0.15)
    )
    result = Model().add("Pivot", base.above_ground())
    result.add("Yaw", lathe([(1.08, 0.42), (0.9, 0.72)], STEEL, 6), cheek.at(x=cheeks).mirrored(), parent="Pivot")
    result.add("Pitch", head.at(y=TRUNNION), parent="Yaw", pivot=(0, TRUNNION, 0))
    result.add("Barrel", barrel.at(y=TRUNNION), parent="Pitch")
    result.muzzles(*((x, y + TRUNNION, z) for x, y, z in muzzles), parent="Pitch")
    result.clip("Idle", 1, loop=True).move("Barrel", [0])
    firing(result.clip("Attack", 1, loop=True))
    fire = result.clip("Fire", 0.3)
    recoil("Barrel", kick)(fire)
    firing(fire)
    result.clip("Born", 0.5).grow("Pivot", {0: 0.1, 0.5: (0.9, 1.25, 0.9), 0.75: (1.06, 0.92, 1.06), 1: 1})
    return finish(result, scale)


def casing(width=1.25, height=1.15, length=2.0, stripe=BLUE):
    sections = [(-0.55, 0.7, 0.7), (-0.4, 1, 1), (-0.05, 1, 1), (0.12, 1, 1), (0.45, 0.75, 0.7)]
    return hull([(z * length, w * width, h * height, 0) for z, w, h in sections], [SILVER, WHITE, stripe, WHITE])


def ring(radius, width, colour, z):
    return hoop(radius, width, width * 1.3, colour, 6).turned(pitch=90).at(z=z)


def pair(x, y, z):
    return [(-x, y, z), (x, y, z)]


@pictured
def turret_main_cannon():
    head = join(
        hull(
            [(-1.35, 1.8, 0.7, 0), (-1.0, 2.5, 1.1, -0.05), (0.3, 2.5, 1.15, -0.05), (1.2, 1.7, 0.55, -0.2)],
            WHITE,
        ),
        # The default view mostly sees its back.
        block(1.5, 0.42, 0.2, BLUE, bevel=0.06).at(z=-1.4),
        block(0.26, 0.2, 0.1, CYAN).row(3, x=0.42).at(z=-1.5),
        block(0.5, 0.2, 1.5, BLUE, bevel=0.08).at(0, 0.56, -0.3),
        lathe([(0.3, 0.5), (0.3, 0.66), (0.3, 0.78), (0.36, 0.8), (0.2, 0.92)], [NAVY, CYAN, WHITE, WHITE], 6).at(
            0.55, 0, -0.6
        ),
        spike((-0.55, 0.4, -0.9), (-0.55, 1.4, -1.1), 0.07, NAVY),
        block(0.14, 0.5, 1.3, BLUE).at(1.27, -0.08, -0.35).mirrored(),
        block(0.06, 0.1, 0.9, CYAN).at(1.35, -0.02, -0.35).mirrored(),
    )
    barrels = cannon(0.18, 2.3, BLUE, SILVER, CYAN).at(0.45, 0.1, 0.4).mirrored()
    return turret(head, barrels, pair(0.45, 0.1, 2.7), scale=MAIN_SCALE)


@pictured
def turret_main_storm():
    coils = join(*(ring(0.8 - 0.12 * i, 0.22, (CYAN, SILVER)[i % 2], 0.15 + 0.27 * i) for i in range(4)))
    cells = (
        lathe([(0.22, 0.3), (0.2, 0.8), (0.28, 0.85), (0, 1.2)], [CYAN, NAVY, WHITE], 5)
        .turned(-15, 0, -20)
        .at(0.25, 0, -0.7)
    )
    head = join(casing(1.6, 1.3, 1.6).at(z=-0.6), tube([(0.35, 0), (0.25, 1.4)], NAVY), coils, cells.mirrored())
    prong = fin([(1.45, 0.85), (1.1, 0.1), (1.35, 0.1), (1.75, 0.62), (2.6, 0.5), (1.8, 0.98)], 0.18, WHITE)
    return turret(
        head, prong.around_z(3) + ball(0.38, CYAN).at(z=1.9), [(0, 0, 2.0)], cheeks=0.88, kick=0.15, scale=MAIN_SCALE
    )


@pictured
def turret_main_starfall():
    dome = lathe(
        [(0.55, -0.6), (0.55, 0.25), (0.62, 0.3), (0.6, 0.45), (0.52, 0.8), (0.3, 1.05), (0, 1.12)],
        [STEEL, GOLD, CYAN, WHITE, WHITE, WHITE],
    )
    pods = rocket_pod(2, 3, 0.42, 2.0, WHITE, GOLD, NAVY, AMBER).turned(pitch=-14).at(1.12, 0.25, 0.1).mirrored()
    return turret(
        dome + spike((0, 1, 0), (0, 1.6, 0), 0.07, GOLD), pods, pair(1.12, 0.5, 1.3), GOLD, 0.6, 0.2, scale=MAIN_SCALE
    )


def barrel_bundle(clamp):
    return join(
        tube([(0.11, 0.7), (0.11, 2.6)], NAVY, 3).at(y=0.27).around_z(6),
        tube([(0.44, 2.05), (0.44, 2.3)], clamp),
        tube([(0.42, 0.6), (0.42, 1.1)], STEEL),
        tube([(0.15, 2.3), (0.12, 2.55)], CYAN, 4),
    )


def ammunition_drum(trim):
    return lathe([(0.3, -0.5), (0.55, -0.42), (0.55, 0.42), (0.3, 0.5)], [trim, NAVY, trim]).turned(roll=90)


@pictured
def turret_gatling():
    head = casing() + ammunition_drum(BLUE).at(0, 0.75, -0.65)
    return turret(head, barrel_bundle(WHITE), [(0, 0, 2.6)], kick=0.1, firing=spinning(Z, 3, "Barrel"))


@pictured
def turret_vulcan():
    head = casing(1.5, 1.2, 2.0, GOLD) + ammunition_drum(GOLD).at(0.6, 0.7, -0.75).mirrored()
    head += tube([(0.35, -0.7), (0.52, -0.4), (0.52, 0.7)], WHITE).at(x=1.0).mirrored()
    return turret(head, barrel_bundle(GOLD).at(x=1.0).mirrored(), pair(1.0, 0, 2.6), GOLD, kick=0.2)


@pictured
def turret_frost():
    tank = tube([(0.15, -1.3), (0.36, -1.1), (0.36, -0.7), (0.36, -0.2), (0.2, 0.1)], [NAVY, BLUE, CYAN, SILVER])
    vane = fin([(0.5, 0.3), (1.0, 0.3), (1.9, 0.7), (1.0, 1.0)], 0.12, WHITE)
    crystal = tube([(0.2, 0.7), (0.46, 1.4), (0, 2.4)], [FROST, ICE], 5)
    return turret(casing() + tank.at(0.55, 0.7, 0).mirrored() + vane.around_z(4, 45), crystal, [(0, 0, 2.3)], kick=0.12)


def mortar_tube(length, trim):
    profile = [
        (0.4, -0.9),
        (0.72, -0.6),
        (0.72, 0.1),
        (0.62, 0.2),
        (0.62, length - 0.4),
        (0.8, length - 0.35),
        (0.8, length),
        (0.55, length),
        (0.5, length - 0.3),
    ]
    return tube(profile, [STEEL, trim, NAVY, WHITE, NAVY, trim, SILVER, NAVY], 8) + tube(
        [(0.3, 0), (0.3, length - 0.25)], CYAN
    )


@pictured
def turret_mortar():
    cradle = hoop(1.12, 0.36, 0.6, WHITE, 8).turned(pitch=50)
    return turret(cradle, mortar_tube(1.6, BLUE).turned(pitch=-40), [(0, 1.0, 1.2)], cheeks=0.95, kick=0.25)


@pictured
def turret_howitzer():
    piston = tube([(0.24, -0.7), (0.24, 0.7), (0.12, 0.72), (0.12, 1.7)], [GOLD, NAVY, SILVER], 5).at(0.62, 0.62, 0)
    head = (piston.mirrored() + casing(1.8, 1.3, 1.7, GOLD).at(0, -0.15, -0.3)).turned(pitch=-25)
    return turret(
        head, mortar_tube(2.8, GOLD).scaled(0.85, 0.85, 1).turned(pitch=-25), [(0, 1.2, 2.5)], GOLD, 0.98, 0.45
    )


def scope():
    return tube([(0.18, -0.7), (0.16, 0.1), (0.3, 0.35), (0.28, 0.6), (0, 0.64)], [NAVY, NAVY, BLUE, CYAN]).at(y=0.66)


@pictured
def turret_sniper():
    head = casing(0.95, 0.9, 2.2) + scope() + fin([(-1, -0.3), (-1, 0.3), (-1.6, 0.45), (-1.6, -0.45)], 0.3, BLUE)
    return turret(head, cannon(0.12, 2.9, WHITE, NAVY, CYAN).at(z=0.8), [(0, 0, 3.7)], cheeks=0.58, kick=0.6)


@pictured
def turret_railgun():
    rail = wing([(0.2, 0.5), (0.7, 0.4), (0.6, 1.8), (0.42, 3.5), (0.2, 4.0)], 0.36, WHITE)
    clamps = block(1.4, 0.5, 0.2, GOLD).row(2, z=0.7).at(z=1.5)
    barrel = rail.mirrored() + clamps + block(0.3, 0.14, 2.7, CYAN).at(z=2.1)
    return turret(casing(1.3, 1.0, 2.2, GOLD).at(z=-0.2) + scope(), barrel, [(0, 0, 3.9)], GOLD, kick=0.6)


@pictured
def turret_missile():
    pods = rocket_pod(2, 2, 0.46, 2.0, WHITE, BLUE, NAVY, CYAN).turned(pitch=-12).at(1.0, 0.25, 0.1).mirrored()
    head = block(0.8, 0.9, 1.1, STEEL, taper=0.8, bevel=0.1) + panel(0.4, 0.2, CYAN).at(0, 0.1, 0.52)
    return turret(head, pods, pair(1.0, 0.5, 1.3), cheeks=0.45, kick=0.2)


@pictured
def turret_swarm():
    pods = rocket_pod(3, 3, 0.4, 2.2, WHITE, GOLD, NAVY, AMBER).turned(-18, 6, -10).at(1.05, 0.5, 0.1).mirrored()
    head = block(0.7, 1.2, 1.2, STEEL, taper=0.7) + fin([(-0.4, 0.5), (0.3, 0.5), (-0.7, 1.7), (-0.9, 1.7)], 0.12, GOLD)
    return turret(head, pods, pair(1.1, 0.85, 1.4), GOLD, 0.45, 0.2)


def heat_cone(start, radii, spacing):
    rings = (
        ring(radius, 0.2, (COPPER, NAVY)[index % 2], start + spacing * index) for index, radius in enumerate(radii)
    )
    return join(tube([(0.3, 0.4), (0.3, start + spacing * (len(radii) - 1))], AMBER), *rings)


@pictured
def turret_inferno():
    head = casing(stripe=COPPER) + block(0.9, 0.35, 0.12, NAVY).row(3, z=0.28).at(0, 0.65, -0.45)
    barrel = heat_cone(1.0, (0.8, 0.68, 0.56), 0.45) + tube([(0.42, 1.95), (0.36, 2.25), (0, 2.45)], AMBER)
    return turret(head, barrel, [(0, 0, 2.2)], kick=0.12)


@pictured
def turret_lance():
    plume = fin([(0.2, 0.4), (-0.7, 0.4), (-1.5, 1.25), (-0.6, 1.05)], 0.12, GOLD)
    spear = hull([(1.9, 0.3, 0.3, 0), (2.3, 0.95, 0.5, 0), (3.7, 0, 0, 0)], [GOLD, AMBER], DIAMOND)
    head = casing(stripe=GOLD) + join(*(plume.turned(roll=roll) for roll in (-45, 0, 45)))
    return turret(head, heat_cone(0.95, (0.85, 0.68, 0.52), 0.4) + spear, [(0, 0, 3.6)], GOLD, kick=0.2)


@pictured
def turret_flak():
    shield = join(
        block(1.15, 1.4, 0.16, WHITE, taper=0.8, lean=-0.5),
        block(0.95, 0.25, 0.2, BLUE, lean=-0.09).at(0, 0.6, -0.46),
        block(0.55, 0.14, 0.1, CYAN).at(0, 0.15, -0.24),
    )
    bell = tube(
        [(0.34, 0.3), (0.3, 1.3), (0.72, 1.95), (0.74, 2.15), (0.58, 2.15), (0.25, 1.7)],
        [STEEL, SILVER, BLUE, WHITE, NAVY],
        8,
    )
    return turret(
        casing(1.0, 0.95, 1.8) + shield.turned(yaw=22).at(0.8, 0.1, 0.95).mirrored(), bell, [(0, 0, 2.1)], cheeks=0.6
    )


def coil(light, winding):
    """Upright, from y = 0."""
    rings = (hoop(0.95 - 0.16 * index, 0.34, 0.2, winding, 7).at(y=0.25 + 0.4 * index) for index in range(3))
    return join(lathe([(0.4, 0), (0.22, 1.5)], light, 5), *rings)


@pictured
def turret_tesla():
    head = lathe([(0.6, -0.7), (0.75, -0.3), (0.55, 0.1)], [BLUE, WHITE], 6) + coil(CYAN, COPPER).turned(pitch=25)
    return turret(head, ball(0.52, [SILVER, CYAN, WHITE], 7).at(y=1.75).turned(pitch=25), [(0, 1.6, 0.9)], kick=0.1)


@pictured
def turret_claw():
    talon = limb(
        [(0, 1.1, 0.2, 0.16), (0, 1.5, 0.95, 0.24), (0, 2.2, 1.0, 0.17), (0, 2.8, 0.4, 0)], [NAVY, WHITE, GOLD]
    )
    tip = talon.around_y(3, 60) + ball(0.42, VIOLET).at(y=1.85)
    return turret(
        casing(1.3, 1.2, 1.4, GOLD).at(z=-0.3) + coil(VIOLET, SILVER).turned(pitch=50),
        tip.turned(pitch=50),
        [(0, 1.25, 1.6)],
        GOLD,
        kick=0.15,
    )


@pictured
def turret_cluster():
    rail = block(0.9, 0.25, 2.6, STEEL).at(y=-0.15) + block(1.3, 0.9, 0.16, BLUE, taper=0.7).at(0, 0.2, -1.4)
    missile = rocket(0.5, 3.6, WHITE, WHITE, BLUE) + tube([(0.55, 0.4), (0.55, 0.6)], CYAN)
    return turret(
        rail.turned(pitch=-22), missile.at(0, 0.6, 0.5).turned(pitch=-22), [(0, 1.1, 1.6)], cheeks=0.55, kick=0.5
    )


@pictured
def turret_twin():
    head = join(
        hull(
            [(-1.3, 1.6, 0.6, 0), (-0.8, 2.6, 1.0, -0.2), (0.4, 2.6, 1.0, -0.2), (1.1, 1.5, 0.6, -0.2)],
            [BLUE, WHITE, WHITE],
            HEXAGON,
        ),
        lathe([(0.42, 0.3), (0.42, 0.42), (0.3, 0.55)], [CYAN, BLUE], 6).at(z=-0.3),
    )
    return turret(head, cannon(0.17, 2.1, BLUE, NAVY, CYAN).at(0.42, -0.15, 0.7).mirrored(), pair(0.42, -0.15, 2.8))


@pictured
def turret_pulse():
    pod = tube(
        [(0, -1.35), (0.55, -1.1), (0.8, -0.5), (0.8, -0.25), (0.68, 0.3), (0.3, 0.8)],
        [WHITE, WHITE, BLUE, WHITE, WHITE],
        8,
    )
    barrel = join(
        tube([(0.18, 0.5), (0.12, 2.6)], NAVY, 4),
        *(ring(0.62 - 0.11 * i, 0.17, MINT, 1.1 + 0.55 * i) for i in range(3))
    )
    return turret(
        pod + fin([(0, 0.6), (-1, 0.5), (-1.3, 1.2)], 0.14, BLUE), barrel, [(0, 0, 2.6)], cheeks=0.8, kick=0.25
    )


@pictured
def turret_prism():
    dish = lathe([(0.4, -0.5), (1.25, 0.3), (1.3, 0.5), (1.15, 0.5), (0, 0)], [WHITE, BLUE, WHITE, NAVY])
    claws = spike((0, 0.4, 1.15), (0, 1.35, 0.85), 0.18, WHITE).around_y(4)
    crystal = lathe([(0, 0.1), (0.62, 1.1), (0.62, 1.25), (0, 2.2)], [VIOLET, FROST, paint("dcb8ff")], 4).turned(yaw=45)
    return turret((dish + claws).turned(pitch=28), crystal.turned(pitch=28), [(0, 1.1, 0.7)], kick=0.1)

"""Defenders on foot. All share one skeleton, whose chest is at CHEST."""

from kit.catalogue import pictured
from kit.clips import ground_clips, recoil, striding
from kit.mesh import join
from kit.palette import AMBER, BLUE, COPPER, CYAN, GOLD, MINT, NAVY, SILVER, STEEL, WHITE
from kit.shapes import ball, block, fin, gem, hoop, lathe, limb, panel, spike, tube

from .parts import add_pair, body, cannon, finish, skill_muzzle, small_gun

SCALE = 1.2
CHEST = (0, 2.6, 0)
GRIP = (0.35, 2.45, 0.6)


def helmet(shell, visor):
    dome = lathe([(0.3, 0), (0.46, 0.18), (0.48, 0.5), (0.36, 0.78), (0, 0.88)], [NAVY, shell, shell, shell])
    return dome + block(0.66, 0.22, 0.36, visor, taper=1.08).at(0, 0.42, 0.32) + block(1.06, 0.26, 0.26, BLUE).at(y=0.4)


def cuirass(width, shell, trim, light):
    return join(
        block(width * 0.68, 1.05, 0.7, shell, taper=1.45, bevel=0.16).at(y=2.62),
        block(width * 0.55, 0.4, 0.55, NAVY).at(y=2.0),
        gem(0.18, 0.36, light).at(0, 2.72, 0.46),
        block(0.6, 0.48, 0.8, trim, taper=0.72, bevel=0.08).turned(roll=-22).at(width / 2 + 0.24, 3.02, 0).mirrored(),
    )


def soldier(torso, weapon, reach, scale, width=1.2, shell=WHITE, trim=BLUE, skill=True):
    """`weapon` is drawn from its grip, and its muzzle is `reach` ahead of that."""
    x = width * 0.3
    leg = join(
        limb(
            [
                (x, 1.85, 0, 0.33),
                (x + 0.08, 1.1, 0.12, 0.26),
                (x + 0.08, 0.95, 0.1, 0.36),
                (x + 0.1, 0.25, -0.05, 0.28),
            ],
            [STEEL, NAVY, shell],
        ).scaled(width / 1.2, 1, 1),
        block(0.36, 0.4, 0.2, trim, taper=0.8).at((x + 0.08) * width / 1.2, 1.05, 0.36),
        block(0.52, 0.32, 0.9, NAVY, taper=0.75, lean=-0.08).at((x + 0.1) * width / 1.2, 0.16, 0.12),
    )
    shoulder = width / 2 + 0.2
    arms = join(
        limb([(shoulder, 2.9, 0, 0.24), (shoulder + 0.1, 2.3, 0.05, 0.25), (0.45, 2.28, 0.7, 0.24)], [NAVY, shell]),
        limb([(-shoulder, 2.85, 0, 0.22), (-shoulder + 0.1, 2.35, 0.55, 0.23), (0.25, 2.3, 1.15, 0.19)], [NAVY, shell]),
    )
    model = body(block(width * 0.8, 0.38, 0.66, trim, taper=0.85).at(y=1.8))
    add_pair(model, "Leg", leg, (x, 1.8, 0))
    # The game turns both bones to the target, one after the other, so neither may carry the other.
    model.add("BodyBone", torso, parent="Body", pivot=CHEST)
    model.add("WeaponBone", arms, weapon.at(*GRIP), parent="Body", pivot=CHEST)
    muzzle = (GRIP[0], GRIP[1], GRIP[2] + reach)
    model.muzzles(muzzle, parent="WeaponBone")
    if skill:
        skill_muzzle(model, muzzle, parent="WeaponBone")
    ground_clips(model, striding(36), recoil("WeaponBone", 0.2), 0.6, 0.25)
    at_ease, raised = (18, -18, 0), (-70, 0, 0)
    for name in ("Idle", "Move"):
        model.clips[name].turn("WeaponBone", [at_ease]).turn("BodyBone", [(3, 0, 0)])
    model.clip("Aim", 0.3).turn("WeaponBone", [at_ease, 0]).event(0.7, "OnPreAttackOver")
    summon = model.clip("Summon", 1.0).event(0.9, "OnSummonAnimationPlayEnd")
    summon.turn("WeaponBone", [0, raised, raised, 0]).turn("BodyBone", [0, (-14, 0, 0), (-14, 0, 0), 0])
    return finish(model, SCALE * scale)


def receiver(shell):
    return block(0.3, 0.42, 1.2, shell, bevel=0.07).at(z=0.3) + block(0.18, 0.45, 0.25, NAVY).at(0, -0.35, 0.45)


@pictured
def hero_ranger():
    cloak = block(1.5, 1.9, 0.1, BLUE, taper=0.65, lean=0.45).at(0, 2.15, -0.95)
    crest = fin([(0.25, 0.8), (-0.35, 0.65), (-0.75, 1.2)], 0.1, BLUE)
    rifle = join(
        receiver(NAVY),
        cannon(0.09, 1.6, WHITE, SILVER, CYAN).at(z=0.85),
        tube([(0.1, 0), (0.14, 0.55), (0, 0.6)], [STEEL, CYAN], 5).at(0, 0.32, 0.2),
    )
    return soldier(
        join(cuirass(1.1, WHITE, BLUE, CYAN), (helmet(WHITE, CYAN) + crest).scaled(1.1).at(y=3.12), cloak),
        rifle,
        2.45,
        1.4,
        1.1,
    )


@pictured
def hero_ember():
    tank = lathe(
        [(0.2, 1.9), (0.42, 2.1), (0.42, 3.2), (0.42, 3.45), (0.42, 3.8), (0.15, 4.1)],
        [NAVY, COPPER, AMBER, COPPER, SILVER],
        6,
    )
    mask = tube([(0.2, 0.3), (0.15, 0.62)], NAVY, 5).at(y=3.28)
    torso = join(
        cuirass(1.7, WHITE, COPPER, AMBER),
        helmet(WHITE, AMBER).scaled(1.1).at(y=3.05),
        mask,
        tank.at(0.55, 0, -0.8).mirrored(),
    )
    gun = tube(
        [(0.2, -0.2), (0.32, 0), (0.32, 0.8), (0.2, 0.85), (0.2, 1.2), (0.44, 1.7), (0.32, 1.7), (0, 1.8)],
        [NAVY, STEEL, NAVY, AMBER, COPPER, NAVY, AMBER],
    )
    return soldier(torso, gun, 1.8, 1.4, 1.6, trim=COPPER)


@pictured
def hero_tinker():
    pack = join(
        block(1.1, 1.2, 0.6, STEEL, bevel=0.12).at(0, 2.75, -0.7),
        spike((0.4, 3.3, -0.8), (0.55, 4.7, -0.9), 0.07, NAVY),
        gem(0.15, 0.3, MINT).at(0.55, 4.65, -0.9),
        limb([(-0.4, 3.3, -0.7, 0.08), (-0.7, 3.9, -0.7, 0.08)], NAVY),
        tube([(0.1, 0), (0.5, 0.25), (0, 0.12)], [SILVER, WHITE]).turned(-25, -20).at(-0.7, 3.95, -0.7),
    )
    hard_hat = lathe([(0.64, 0.55), (0.48, 0.66), (0.36, 0.9), (0, 0.98)], GOLD)
    torso = join(cuirass(1.25, WHITE, GOLD, MINT), (helmet(WHITE, MINT) + hard_hat).scaled(1.1).at(y=3.1), pack)
    rings = hoop(0.34, 0.11, 0.14, MINT, 6).turned(pitch=90).row(2, z=0.35).at(z=1.25)
    return soldier(
        torso, join(receiver(STEEL), small_gun(0.11, 0.8, NAVY, MINT).at(z=0.9), rings), 1.7, 1.4, 1.25, trim=GOLD
    )


@pictured
def ally_guard():
    shield = (
        join(block(0.7, 1.6, 0.14, WHITE, taper=1.5), panel(0.2, 1.0, CYAN).at(z=0.12))
        .turned(yaw=-22)
        .at(-1.05, -0.2, 0.35)
    )
    carbine = receiver(NAVY) + small_gun(0.11, 0.6, STEEL, CYAN).at(z=0.9)
    torso = cuirass(1.2, BLUE, SILVER, CYAN) + helmet(SILVER, CYAN).at(y=3.12)
    return soldier(torso, carbine + shield, 1.5, 1.1, shell=SILVER, skill=False)


@pictured
def ally_droid():
    head = join(
        ball(0.9, WHITE, 8),
        block(1.15, 0.6, 0.4, NAVY).at(0, 0, 0.68),
        panel(0.22, 0.34, MINT).at(0.27, 0, 0.9).mirrored(),
        block(1.95, 0.45, 0.45, GOLD),
        spike((0, 0.7, 0), (0, 1.4, 0), 0.08, NAVY),
        gem(0.16, 0.3, MINT).at(y=1.4),
    )
    torso = lathe([(0.4, 1.9), (0.72, 2.3), (0.72, 2.55), (0.55, 3.05)], [NAVY, GOLD, WHITE]) + head.at(y=3.75)
    return soldier(torso, small_gun(0.24, 1.1, STEEL, MINT), 1.1, 0.8, 1.3, trim=GOLD, skill=False)

"""The clips that units share. A motion is a function that adds its tracks to a clip, whatever the clip's length."""

X, Y, Z = (1, 0, 0), (0, 1, 0), (0, 0, 1)
# The share of a melee clip at which the blow lands.
IMPACT = 0.45


def together(*motions):
    def motion(clip):
        for each in motions:
            each(clip)

    return motion


NOTHING = together()


def spinning(axis, turns_per_second, *nodes):
    def motion(clip):
        for node in nodes:
            clip.spin(node, axis, turns_per_second)

    return motion


def swinging(node, pitch=0, yaw=0, roll=0):
    return lambda clip: clip.turn(node, [(pitch, yaw, roll), (-pitch, -yaw, -roll), (pitch, yaw, roll)])


def bobbing(node, height):
    return lambda clip: clip.move(node, [0, (0, height, 0), 0, (0, height, 0), 0])


def pulsing(node, amount):
    return lambda clip: clip.grow(node, [1, 1 + amount, 1])


def striding(swing=32, bob=0.12):
    return together(swinging("LegL", swing), swinging("LegR", -swing), bobbing("Body", bob), swinging("Body", roll=3))


def scuttling(step=0.35):
    """LegsA and LegsB take turns to lift and reach forward."""

    def motion(clip):
        back, lifted, front = (0, 0, -step), (0, step * 0.8, 0), (0, 0, step)
        clip.move("LegsA", {0: back, 0.25: lifted, 0.5: front, 1: back})
        clip.move("LegsB", {0: front, 0.5: back, 0.75: lifted, 1: front})

    return together(motion, swinging("Body", yaw=4))


def rolling(*axles):
    return together(spinning(X, 2, *axles), bobbing("Body", 0.06), swinging("Body", roll=1.2))


def recoil(node, distance):
    return lambda clip: clip.move(node, {0: 0, 0.12: (0, 0, -distance), 1: 0})


def blow(node, wound_up, struck):
    """Turns a node back and through."""
    return lambda clip: clip.turn(node, {0: 0, IMPACT - 0.15: wound_up, IMPACT: struck, IMPACT + 0.15: struck, 1: 0})


def lunge(distance, event="MeleeHit"):
    def motion(clip):
        clip.move("Body", {0: 0, IMPACT - 0.15: (0, distance / 6, -distance / 2), IMPACT: (0, 0, distance), 1: 0})
        clip.event(IMPACT, event).event(0.8, "AttackEnd")

    return motion


def ground_clips(model, gait, strike, stride_seconds=0.6, strike_seconds=0.6, idle=NOTHING):
    """For a unit whose Body turns about its feet."""
    low, high = model.mesh().bounds()
    for name, seconds in (("Idle", 1.8), ("Attack", 1.0)):
        idle(model.clip(name, seconds, loop=True).grow("Body", [1, (1.01, 0.975, 1.01), 1]))
    model.clip("Born", 0.8, loop=True).turn("Body", [(-6, 0, 5), (-6, 0, -5), (-6, 0, 5)])
    land = model.clip("Land", 0.4).event(0.8, "LandEnd")
    land.grow("Body", {0: 1, 0.2: (1.18, 0.68, 1.18), 0.6: (0.96, 1.07, 0.96), 1: 1})
    together(idle, gait)(model.clip("Move", stride_seconds, loop=True))
    strike(model.clip("Fire", strike_seconds))
    # Tall things fall on their backs; squat ones keel over.
    fallen = (-82, 0, 8) if high[1] > high[2] - low[2] else (6, 12, 24)
    death = model.clip("Death", 0.9).turn("Body", {0: 0, 0.2: (8, 0, -4), 0.7: fallen, 1: fallen})
    death.move("Body", {0: 0, 0.35: (0, high[1] * 0.2, 0), 0.7: 0, 0.85: (0, high[1] * 0.04, 0), 1: 0})
    return model


def air_clips(model, engines, lean=8):
    """For a flier, whose `engines` run in every clip."""
    for name, pitch in (("Idle", 0), ("Attack", lean / 2), ("Born", 0), ("Move", lean)):
        clip = model.clip(name, 1.6, loop=True).move("Body", [0, (0, 0.3, 0), 0])
        engines(clip.turn("Body", [(pitch, 0, -3), (pitch, 0, 3), (pitch, 0, -3)]))
    together(engines, recoil("Body", 0.3))(model.clip("Fire", 0.3).turn("Body", [(lean / 2, 0, 0)]))
    engines(model.clip("Death", 1.5).turn("Body", [0, (12, 70, 15), (22, 160, 30), (30, 270, 45)]))
    return model


def tank_clips(model, drive, kick, idle=NOTHING):
    """For a hull with a Gun on a RotateRoot. The game turns RotateRoot, so it hangs beside Body and is only ever moved."""
    ground_clips(model, drive, together(idle, drive, recoil("Gun", kick)), 0.5, 0.5, idle)
    height = model.nodes["RotateRoot"].pivot[1]
    model.clips["Land"].move("RotateRoot", {0: 0, 0.2: (0, -0.32 * height, 0), 0.6: (0, 0.07 * height, 0), 1: 0})
    blown_off = (height * 1.6, -height * 0.8, -height * 0.6)
    model.clips["Death"].move(
        "RotateRoot", {0: 0, 0.4: (height * 0.8, height * 1.2, -height * 0.3), 0.8: blown_off, 1: blown_off}
    )
    return model

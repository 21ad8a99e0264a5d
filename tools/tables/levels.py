"""The campaign: chapters, and levels whose waves are dealt from a budget of monster life.

The game itself makes monsters stronger with every level, so each level gets the same budget. Later levels spread it over a larger crowd.
"""

import math
import random

import awards
from awards import certain, chip_pool, drawn
from source import table

LEVELS = 2000
CHAPTERS = 41
MAPS = ["ice", "desert", "oasis", "magma", "glacier"]

LIFE_BUDGET = 4800
OPENING_SHARES = {1: 0.45, 2: 0.6, 3: 0.7, 4: 0.8}  # Of the budget, while the player learns.
FULL_CROWD = 1.9  # Times as many monsters, each as much weaker, ...
FULL_CROWD_LEVEL = 80  # ... from this level on.

BOSS_EVERY = 5
ESCORT_SHARE = 0.6
BOSS_TIME = 7
OPENING_BOSS_STRENGTH = {5: 0.6, 10: 1.3, 20: 3}
# Of life and attack alike. It eases, as the coins from the first tasks run out ...
BOSS_STRENGTH = (2.2, 1.7)
SETTLED_BOSS_LEVEL = 60  # ... by this level.
CHAPTER_BOSS_STRENGTH = 1.15  # On top of that.

# The level on which each monster and boss is first met.
MONSTER_DEBUTS = {
    1: 101, 2: 103, 4: 102, 6: 104, 8: 108, 11: 106, 13: 105, 16: 107, 18: 109, 21: 201, 23: 111, 26: 110, 31: 202, 34: 112,
    38: 203, 42: 204, 47: 206, 56: 205,
}
BOSS_DEBUTS = {5: 301, 10: 303, 15: 302, 20: 305, 50: 304}
ELITE = 2
KINDS_PER_LEVEL = 3

FIRST_WAVE_TIME = 1
WAVE_GAP = 5.5
LARGEST_GROUP = 7  # One ring round the group's centre.
SPAWN_DISTANCE = 44
# Bearings in degrees from +z toward +x. A portrait view is narrow and the tower hides what is straight behind it,
# so attackers come down four lanes, given as turns from where the camera looks: two beyond the base, two before it.
VIEW_BEARING = 75
FAR_LANE, NEAR_LANE = 33, 161
# Each is also used mirrored.
FORMATIONS = [[FAR_LANE], [NEAR_LANE, -FAR_LANE], [NEAR_LANE, -NEAR_LANE], [NEAR_LANE, FAR_LANE], [NEAR_LANE, -NEAR_LANE, FAR_LANE]]


def chapter_of(level):
    return 1 if level <= 20 else (level - 1) // 50 + 2


def ends_chapter(level):
    return chapter_of(level + 1) != chapter_of(level)


def chapter_rows():
    rows = []
    for chapter in range(1, CHAPTERS + 1):
        index = (chapter - 1) % len(MAPS)
        name = MAPS[index]
        rows.append(dict(Sid=chapter, Name=f"chapter_name_{name}", Icon=f"icon_map_{name}", Scene=f"Battle_{name.title()}",
                         BGM=f"sound_bgm_{name}", Type=index + 1))
    return rows


def met_by(level, debuts):
    return [sid for debut, sid in debuts.items() if debut <= level]


def monster(sid):
    return table("Monster")[sid]


def cast_of(level, rng):
    """The kinds that a level's waves take in turn: a few common ones, then an elite. A newcomer leads, and stays for a second level."""
    met = met_by(level, MONSTER_DEBUTS)
    common = [sid for sid in met if monster(sid)["Type"] != ELITE]
    elite = [sid for sid in met if monster(sid)["Type"] == ELITE]
    cast = rng.sample(common, min(KINDS_PER_LEVEL, len(common))) + rng.sample(elite, min(1, len(elite)))
    newcomer = MONSTER_DEBUTS.get(level) or MONSTER_DEBUTS.get(level - 1)
    if newcomer:
        cast = [newcomer] + [sid for sid in cast if sid != newcomer]
    return cast


def bearings_of(level, wave, rng):
    formation = FORMATIONS[min(wave, 1)] if level in OPENING_SHARES else rng.choice(FORMATIONS[: 3 + level // 10])
    return [VIEW_BEARING + lane * (-1) ** wave for lane in formation]


def deal_groups(level, budget, rng):
    """(time, bearing, monster, count) for every group. What one wave overspends, the next ones save."""
    waves = 3 if level < 10 else 4
    cast = cast_of(level, rng)
    groups = []
    for wave in range(waves):
        sid = cast[wave % len(cast)]
        count = max(1, round(budget / (waves - wave) / monster(sid)["Life"]))
        budget -= count * monster(sid)["Life"]
        bearings = bearings_of(level, wave, rng)
        parts = max(min(len(bearings), count), math.ceil(count / LARGEST_GROUP))
        for part in range(parts):
            time = FIRST_WAVE_TIME + wave * WAVE_GAP + part // len(bearings) * WAVE_GAP / 2
            groups.append((time, bearings[part % len(bearings)], sid, (count + part) // parts))
    return groups


def boss_of(level):
    met = met_by(level, BOSS_DEBUTS)
    return BOSS_DEBUTS.get(level, met[(level // BOSS_EVERY - 1) % len(met)])


def ramp(level, first, last, last_level):
    return first + (last - first) * min((level - 1) / (last_level - 1), 1)


def boss_strength(level):
    strength = ramp(level, *BOSS_STRENGTH, SETTLED_BOSS_LEVEL) * (CHAPTER_BOSS_STRENGTH if ends_chapter(level) else 1)
    return OPENING_BOSS_STRENGTH.get(level, round(strength, 3))


def boss_bearing(level):
    """A boss on foot looms in the foreground. One that flies would fill the view there."""
    return VIEW_BEARING + (-FAR_LANE if monster(boss_of(level)).get("FlyHeight") else NEAR_LANE)


def wave_text(groups):
    entries = []
    for time, bearing, sid, count in sorted(groups):
        x = round(SPAWN_DISTANCE * math.sin(math.radians(bearing)))
        z = round(SPAWN_DISTANCE * math.cos(math.radians(bearing)))
        entries.append(f"{time:g}|{x},0,{z}|{sid}|{count}")
    return ";".join(entries)


def boss_awards(level):
    """A boss pays one advancement of the base, and chips of what the player has won before."""
    bonus = 2 if ends_chapter(level) else 1
    chips = bonus * (3 + min(level // 100, 5))
    skill_chips = chip_pool(level - 1, chips, heroes=False)
    hero_chips = chip_pool(level - 1, chips, heroes=True)
    parts = certain(awards.PARTS, 2 * chips) if hero_chips else []
    talent_points = certain(awards.TALENT_POINTS, 15 * bonus) if level >= 20 else []
    cores = certain(awards.CORES, table("PlayerBase")[1]["StarUpCost"])
    return dict(
        AwardStr=drawn(cores, certain(awards.DIAMONDS, 10 * bonus), awards.debut_chips(level), skill_chips, hero_chips, parts, talent_points),
        ExtraAwardStr=drawn(certain(awards.COINS, 90), certain(awards.DIAMONDS, 10), skill_chips + hero_chips),
    )


def level_row(level):
    rng = random.Random(level)
    is_boss = level % BOSS_EVERY == 0
    crowd = ramp(level, 1, FULL_CROWD, FULL_CROWD_LEVEL)
    share = ESCORT_SHARE if is_boss else OPENING_SHARES.get(level, 1)
    groups = deal_groups(level, LIFE_BUDGET * share * crowd, rng)
    # The opening levels pay as full ones do, so that the first upgrades come quickly.
    coin_factor = round(1 / crowd / OPENING_SHARES.get(level, 1), 3)
    row = dict(Sid=level, Level=level, LastSid=level - 1, ChapterSid=chapter_of(level), IsBossLevel=is_boss,
               LifeFactor=round(1 / crowd, 3), AttackFactor=round(1 / crowd, 3), CoinFactor=coin_factor)
    if is_boss:
        groups.append((BOSS_TIME, boss_bearing(level), boss_of(level), 1))
        strength = boss_strength(level)
        row |= dict(BossLifeFactor=strength, BossAttackFactor=strength) | boss_awards(level)
    coins = sum(monster(sid)["AwardCoin"] * count for _, _, sid, count in groups)
    return row | dict(AwardCoin=round(coins * coin_factor), NPC=wave_text(groups))


def level_rows():
    return [level_row(level) for level in range(1, LEVELS + 1)]

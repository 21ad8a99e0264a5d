"""Everything that can be awarded, when each skill and hero is won, and the two forms of award text."""

from skills import PLAYER_SKILLS, UNLOCK_CHIPS
from source import table

COINS = 20001  # Counted in seconds of the player's income.
DIAMONDS = 20002
TALENT_POINTS = 20003
CORES = 20005
FREE_CRATE, ELITE_CRATE, SUPREME_CRATE = 21001, 21002, 21003
PARTS = 30001
LANTERNS, SEALS = 30101, 30102
FESTIVAL_SKIN, BASTION_SKIN = 40001, 40002
STARFALL_BATTERY = 50001

# The boss level whose award unlocks each skill kind or hero.
CHIP_DEBUTS = {
    5: 3001, 10: 3201, 15: 7001, 20: 3501, 25: 3101, 30: 7004, 35: 3601, 40: 3301, 45: 7007, 50: 3401, 55: 7002,
    60: 3801, 70: 7005, 80: 3701, 90: 7008, 100: 3901, 120: 4001, 140: 7003, 160: 4101, 200: 7006, 250: 7009,
}
WEIGHT_BY_QUALITY = {1: 100, 2: 80, 3: 50, 4: 25, 5: 10}

COIN, DIAMOND, SKILL_CHIP, BOX, TALENT_POINT, HERO_CHIP, PART, TOKEN, MAIN_TURRET, BASE_SKIN, CORE = 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12
CHIP_OF_SKILL, CHIP_OF_HERO = 2, 3

# Sid, type, what it gives, name, icon, quality
ITEMS = [
    (COINS, COIN, COINS, "item_name_20001", "IC_0020", 1),
    (DIAMONDS, DIAMOND, DIAMONDS, "item_name_20002", "IC_0021", 3),
    (TALENT_POINTS, TALENT_POINT, TALENT_POINTS, "item_name_20003", "icon_talent_point", 2),
    (CORES, CORE, CORES, "item_name_20005", "IC_new_20", 4),
    (FREE_CRATE, BOX, 101, "boxname_2", "icon_crate_free", 2),
    (ELITE_CRATE, BOX, 201, "boxname_3", "icon_crate_elite", 4),
    (SUPREME_CRATE, BOX, 301, "boxname_4", "icon_crate_supreme", 5),
    (PARTS, PART, PARTS, "item_name_30001", "IC_new_11", 2),
    (LANTERNS, TOKEN, LANTERNS, "item_name_30101", "icon_lantern", 3),
    (SEALS, TOKEN, SEALS, "item_name_30102", "icon_seal", 5),
    (FESTIVAL_SKIN, BASE_SKIN, 3, "skin_name_festival", "icon_skin_festival", 5),
    (BASTION_SKIN, BASE_SKIN, 2, "skin_name_bastion", "icon_skin_bastion", 5),
    (STARFALL_BATTERY, MAIN_TURRET, 104, "turret_name_104", "icon_turret_main_starfall", 5),
]


def plain(*pairs):
    """A fixed award from (sid, count) pairs."""
    return ";".join(f"{sid},{count}" for sid, count in pairs)


def drawn(*groups):
    """A drawn award: one pick from each group of (sid, count, weight). Empty groups are left out."""
    return ":".join(";".join(f"{sid},{count},{weight}" for sid, count, weight in group) for group in groups if group)


def certain(sid, count):
    return [(sid, count, 1)]


def is_hero(sid):
    return sid in table("Hero")


def chip_owner(sid):
    """The Hero row or the skill design that a chip upgrades."""
    return table("Hero")[sid] if is_hero(sid) else PLAYER_SKILLS[sid]


def chip_pool(level, count, heroes):
    """A draw group of the hero or skill chips whose owners are won by `level`."""
    owners = [sid for debut, sid in CHIP_DEBUTS.items() if debut <= level and is_hero(sid) == heroes]
    return [(sid, count, WEIGHT_BY_QUALITY[chip_owner(sid)["Quality"]]) for sid in owners]


def debut_chips(level):
    return certain(CHIP_DEBUTS[level], UNLOCK_CHIPS) if level in CHIP_DEBUTS else []


def award_rows():
    chips = []
    for sid in sorted(CHIP_DEBUTS.values()):
        owner = chip_owner(sid)
        chips.append((sid, HERO_CHIP if is_hero(sid) else SKILL_CHIP, sid, owner["Name"], owner["Icon"], owner["Quality"]))
    # Cards of a higher order are revealed first: the best comes last.
    return [
        dict(Sid=sid, Type=kind, AwardSid=gives, Name=name, Path=icon, Quality=quality, Order=10 - quality)
        for sid, kind, gives, name, icon, quality in ITEMS + chips
    ]


def chip_rows():
    return [
        dict(Sid=sid, Type=CHIP_OF_HERO if is_hero(sid) else CHIP_OF_SKILL, TargetType=sid, Name=chip_owner(sid)["Name"],
             Path=chip_owner(sid)["Icon"], Order=order)
        for order, sid in enumerate(CHIP_DEBUTS.values(), 1)
    ]

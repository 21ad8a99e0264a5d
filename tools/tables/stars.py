"""The star chains of turrets and heroes, and the price of talent draws. A star's values are totals, not increments."""

from awards import PARTS
from skills import UNLOCK_CHIPS
from source import table

MAIN_KIND = 4
MAIN_FIRST_SID = 2001
MAIN_STAR_LEVELS = [10, 25, 50, 75, 100, 150, 200, 250, 300, 350]
SIDE_STAR_LEVELS = [10, 25, 50, 75, 100, 150, 200, 300, 400, 500]
STAR_PRICE = 100  # Coins, before the growth with level.
# The game continues the turrets' chains with these two factors.
MAIN_HALO = 1.1
SIDE_HALO = 1.2
RATE_PER_STAR = 0.02
RANGE_PER_STAR = 0.02
BASE_LIFE_PER_STAR = 0.05

HERO_STARS = 30
HERO_HALO = 1.05  # On every second star; the best heroes have none and grow faster themselves.
BEST_QUALITY = 5

FIRST_TALENT_PRICE = 10
TALENT_PRICE_STEP = 2
TOP_TALENT_PRICE = 100

HALO_FIELDS = {1: "AmmoAtk", 2: "LaserAtk", 3: "MissileAtk", 4: "MainAtk"}
MAIN_HALO_TYPE = 4
HALO_COLOURS = {1: "B9802A", 2: "2A8DB9", 3: "B94A3C", 4: "7A55C2"}


def chain(owner, first_sid, stars):
    """Numbers and links the stars of one owner."""
    return [
        dict(Sid=first_sid + index, Type=owner, StarLevel=index + 1, LastSid=first_sid + index - 1 if index else 0,
             NextSid=first_sid + index + 1 if index + 1 < len(stars) else 0) | fields
        for index, fields in enumerate(stars)
    ]


def halo(types, factor):
    """How a star that raises these weapon types is shown; the game derives its name, icon and tip from them."""
    return dict(HaloType=",".join(map(str, types)), Atk=factor, IconColor="FFFFFF", BgColor=HALO_COLOURS[types[-1]])


def turret_star(star, level):
    # A turret has its first star's rate and range before buying it, so that star adds none.
    return dict(Level=level, NeedResource=STAR_PRICE, Speed=round(RATE_PER_STAR * (star - 1), 3),
                Range=round(RANGE_PER_STAR * (star - 1), 3))


def main_star(star, level):
    fields = turret_star(star, level) | halo(list(HALO_FIELDS), MAIN_HALO)
    fields |= {field: round(MAIN_HALO**star, 4) for field in HALO_FIELDS.values()}
    fields["Life"] = round(BASE_LIFE_PER_STAR * star, 3)
    for turret in table("Turret").values():
        if turret.get("UnLockStarLevel") == star:
            fields["UnlockTurret"] = turret["Sid"]
    return fields


def side_star(star, level, weapon_type):
    types = [weapon_type, MAIN_HALO_TYPE] if star % 3 == 0 else [weapon_type]
    factors = {HALO_FIELDS[weapon_type]: round(SIDE_HALO**star, 4), "MainAtk": round(SIDE_HALO ** (star // 3), 4)}
    return turret_star(star, level) | halo(types, SIDE_HALO) | factors


def hero_chips(star):
    return UNLOCK_CHIPS if star == 1 else 4 + 3 * star


def hero_star(star, hero):
    fields = dict(Level=star, NeedResource=hero_chips(star), ConsumeChip=sum(map(hero_chips, range(1, star + 1))),
                  Skills=hero["Skills"], Atk=HERO_HALO)
    if star > 1:
        fields["ExtraNeedResource"] = f"{PARTS},{(star - 1) * 2 * hero['Quality']}"
    if hero["Quality"] < BEST_QUALITY:
        weapon_type = table("Weapon")[int(hero["Weapon"].split(",")[0])]["AttackType"]
        fields[HALO_FIELDS[weapon_type]] = round(HERO_HALO ** (star // 2), 4)
        if star % 2 == 0:
            fields |= halo([weapon_type], HERO_HALO)
    return fields


def star_rows():
    rows = chain(0, MAIN_FIRST_SID, [main_star(star, level) for star, level in enumerate(MAIN_STAR_LEVELS, 1)])
    for turret in table("Turret").values():
        if turret["Kind"] != MAIN_KIND:
            stars = [side_star(star, level, turret["AttackType"]) for star, level in enumerate(SIDE_STAR_LEVELS, 1)]
            rows += chain(turret["Sid"], turret["StarSid"], stars)
    for hero in table("Hero").values():
        rows += chain(hero["Sid"], hero["StarSid"], [hero_star(star, hero) for star in range(1, HERO_STARS + 1)])
    return rows


def talent_cost_rows():
    """A row for every draw there can be: past the last row, the skill tab's badge takes a draw to be free."""
    draws = sum(talent["MaxLevel"] for talent in table("Talent").values())
    return [dict(Sid=draw + 1, Cost=min(FIRST_TALENT_PRICE + TALENT_PRICE_STEP * draw, TOP_TALENT_PRICE)) for draw in range(draws)]

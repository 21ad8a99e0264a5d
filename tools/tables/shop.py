"""The shop's crates and goods, and the daily sign-in."""

import awards
from awards import certain, chip_pool, drawn

BY_ADVERT, BY_TIME, BY_DIAMONDS = 1, 2, 3
DAY = 24 * 3600
REFRESH_HOURS = "0,12"

# (first level, level whose skills and heroes it holds, size). Nobody reaches the last tier: the game only picks a tier that another follows.
TIERS = [(1, 50, 1), (76, 140, 1.5), (200, 250, 2), (1_000_000_000, 250, 2)]

# The names are Chinese because the advert placements go by them.
# kind: fields, diamonds, chips in each draw, draws of each sort of chip, parts
CRATES = {
    1: (dict(Name="免费宝箱", Path="icon_crate_free", Index=0, Type=BY_ADVERT, Times=3, HourIntervalStr=REFRESH_HOURS), 5, 2, 1, 4),
    2: (dict(Name="高级宝箱", Path="icon_crate_elite", Index=1, Type=BY_DIAMONDS, Price=150), 10, 5, 2, 16),
    3: (dict(Name="至尊宝箱", Path="icon_crate_supreme", Index=3, Type=BY_TIME, Time=2 * DAY, Price=480), 40, 12, 3, 60),
}

SIGN_DAYS = 174


def spread(count):
    """A fifth fewer, as many, and a fifth more."""
    step = max(1, round(count / 5))
    return [count - step, count, count + step]


def crate_row(kind, pool_level, size):
    fields, diamonds, chips, draws, parts = CRATES[kind]
    chips, parts = spread(round(chips * size)), spread(round(parts * size))
    pools = [[entry for count in chips for entry in chip_pool(pool_level, count, heroes)] for heroes in (False, True)]
    ranges = [(sort, chips[0] * draws, chips[-1] * draws) for sort in (awards.SKILL_CHIP, awards.HERO_CHIP)]
    ranges.append((awards.PART, parts[0], parts[-1]))
    # The diamonds are certain, as the server credits them without seeing the draw. They show on the crate's own card.
    return fields | dict(NeedShow=True, DiamondLimit=diamonds, DetailStr=";".join(f"{sort},{least},{most}" for sort, least, most in ranges),
                         AwardStr=drawn(certain(awards.DIAMONDS, diamonds), [(awards.PARTS, count, 1) for count in parts], *pools * draws))


def goods_row(name, group, price=0, times=1):
    return dict(Name=name, Type=BY_DIAMONDS if price else BY_ADVERT, Price=price, Times=times, IsRandom=True,
                HourIntervalStr=REFRESH_HOURS, AwardStr=drawn(group))


def tier_rows(pool_level, size):
    """The shop's rows of one tier, by kind."""
    def scaled(count):
        return round(count * size)

    special = [(awards.COINS, 600, 2), (awards.PARTS, scaled(12), 1), (awards.TALENT_POINTS, scaled(20), 1), (awards.CORES, 1, 1)]
    return {kind: crate_row(kind, pool_level, size) for kind in CRATES} | {
        4: goods_row("每日钻石", certain(awards.DIAMONDS, 25)),
        5: goods_row("特卖商品", special),
        6: goods_row("goods_name_skill", chip_pool(pool_level, scaled(8), heroes=False), price=50),
        7: goods_row("goods_name_hero", chip_pool(pool_level, scaled(8), heroes=True), price=60),
        8: goods_row("item_name_30001", certain(awards.PARTS, scaled(30)), price=40),
        9: goods_row("item_name_20003", certain(awards.TALENT_POINTS, scaled(50)), price=50),
    }


def box_rows():
    rows = [
        dict(Sid=100 * kind + tier, Kind=kind, Level=level) | fields
        for tier, (level, pool_level, size) in enumerate(TIERS, 1)
        for kind, fields in tier_rows(pool_level, size).items()
    ]
    return sorted(rows, key=lambda row: row["Sid"])


def sign_award(day):
    week, weekday = divmod(day - 1, 7)
    skills, heroes = (chip_pool(25 + 25 * week, 10, heroes) for heroes in (False, True))
    return [
        (awards.DIAMONDS, 50),
        (awards.COINS, 900),
        skills[week % len(skills)][:2],
        (awards.PARTS, 30 + 5 * min(week, 10)),
        (awards.TALENT_POINTS, 50 + 5 * min(week, 10)),
        heroes[week % len(heroes)][:2],
        (awards.ELITE_CRATE, 1),  # The screen's picture of the seventh day is fixed.
    ][weekday]


def sign_rows():
    days = range(1, SIGN_DAYS + 1)
    return [dict(Sid=day, AwardStr=str(sid), AwardCount=str(count)) for day, (sid, count) in zip(days, map(sign_award, days))]

"""Daily tasks, achievements, the event's pages and the main tasks. Saves hold these Sids: only ever append to a list."""

from awards import (BASTION_SKIN, COINS, DIAMONDS, ELITE_CRATE, FESTIVAL_SKIN, FREE_CRATE, LANTERNS, PARTS, SEALS, STARFALL_BATTERY,
                    SUPREME_CRATE, TALENT_POINTS, plain)

DAILY, ACHIEVEMENT, EVENT, MAIN = 0, 1, 2, 3
FIRST_DAILY, FIRST_ACHIEVEMENT, FIRST_EVENT_DAY, FIRST_EVENT_OFFER, FIRST_MAIN = 101, 1001, 5001, 5101, 9001
SIDS_PER_CHAIN = 100

TURRETS, SKILLS, HEROES, TALENTS, SHOP = "TurretEditControl", "SkillEditControl", "HeroEditControl", "TalentControl", "StoreControl"
# What can be counted: its `TargetType` and the screen that helps with it.
TARGETS = {
    "ReachLevel": (1, ""), "LevelCount": (2, ""), "ADWatch": (3, ""), "KindMonsterKill": (4, ""), "MonsterKill": (5, ""),
    "SkillRelease": (6, ""), "SignInCount": (7, ""), "TurretUpgrade": (8, TURRETS), "BoxOpenCount": (9, SHOP),
    "GoodsBuyCount": (10, SHOP), "SkillReachLevel": (11, SKILLS), "SkillUpgrade": (12, SKILLS), "HeroReachLevel": (13, HEROES),
    "HeroUpgrade": (14, HEROES), "TalentReachLevel": (15, TALENTS), "TalentUpgrade": (16, TALENTS), "PartUseCount": (17, HEROES),
    "TalentPointUseCount": (18, TALENTS), "DiamondUseCount": (19, SHOP), "OtherTaskFinish": (20, ""), "BaseUpgrade": (21, TURRETS),
    "TurretReachLevel": (22, TURRETS), "UnlockTurret": (23, TURRETS),
}
ELITES, BOSSES = 2, 3
MAIN_TURRET = 1

# target, needs (a filter if any, then the amount), award
DAILY_TASKS = [
    ("LevelCount", [5], (DIAMONDS, 15)),
    ("KindMonsterKill", [300], (COINS, 300)),
    ("KindMonsterKill", [BOSSES, 1], (TALENT_POINTS, 15)),
    ("TurretUpgrade", [20], (DIAMONDS, 10)),
    ("SkillRelease", [10], (PARTS, 10)),
    ("ADWatch", [2], (DIAMONDS, 20)),
    ("BoxOpenCount", [2], (COINS, 300)),
    ("GoodsBuyCount", [1], (TALENT_POINTS, 15)),
    ("OtherTaskFinish", [DAILY, 6], (FREE_CRATE, 1)),
]

# target, filter, the amount of each link
ACHIEVEMENTS = [
    ("ReachLevel", [], [20, 50, 100, 150, 200, 300, 400, 500, 750, 1000, 1500, 2000]),
    ("KindMonsterKill", [], [500, 2000, 5000, 20_000, 50_000, 200_000]),
    ("KindMonsterKill", [ELITES], [20, 100, 500, 2000, 10_000]),
    ("KindMonsterKill", [BOSSES], [5, 15, 40, 100, 250]),
    ("TurretUpgrade", [], [100, 300, 1000, 3000, 10_000]),
    ("BaseUpgrade", [], [5, 10, 20, 40, 80, 160]),
    ("SkillRelease", [], [25, 100, 500, 2000]),
    ("SkillUpgrade", [], [5, 15, 40, 100]),
    ("HeroUpgrade", [], [3, 10, 30, 80]),
    ("TalentUpgrade", [], [5, 20, 60, 150]),
    ("PartUseCount", [], [50, 300, 1500]),
    ("TalentPointUseCount", [], [200, 1000, 5000]),
    ("DiamondUseCount", [], [300, 1500, 6000]),
    ("BoxOpenCount", [], [10, 40, 150]),
    ("SignInCount", [], [3, 7, 30, 100]),
]
DIAMONDS_PER_LINK = 20

MAIN_TASKS = [
    ("ReachLevel", [3], (COINS, 40)),
    ("TurretUpgrade", [5], (COINS, 40)),
    ("UnlockTurret", [201, 1], (DIAMONDS, 20)),
    ("MonsterKill", [301, 1], (DIAMONDS, 20)),
    ("SkillRelease", [2], (3001, 6)),
    ("BaseUpgrade", [2], (COINS, 60)),
    ("TurretReachLevel", [MAIN_TURRET, 10], (DIAMONDS, 20)),
    ("UnlockTurret", [301, 1], (COINS, 60)),
    ("SkillReachLevel", [3001, 2], (DIAMONDS, 20)),
    ("MonsterKill", [108, 10], (COINS, 90)),
    ("ReachLevel", [15], (7001, 10)),
    ("UnlockTurret", [401, 1], (PARTS, 10)),
    ("HeroReachLevel", [7001, 2], (DIAMONDS, 30)),
    ("ReachLevel", [20], (FREE_CRATE, 1)),
    ("TalentUpgrade", [2], (TALENT_POINTS, 30)),
    ("UnlockTurret", [501, 1], (COINS, 120)),
    ("KindMonsterKill", [ELITES, 10], (DIAMONDS, 30)),
    ("UnlockTurret", [601, 1], (COINS, 120)),
    ("BaseUpgrade", [8], (DIAMONDS, 40)),
    ("UnlockTurret", [701, 1], (PARTS, 20)),
    ("ReachLevel", [50], (ELITE_CRATE, 1)),
    ("TalentReachLevel", [3], (TALENT_POINTS, 50)),
    ("UnlockTurret", [901, 1], (DIAMONDS, 50)),
    ("HeroUpgrade", [12], (PARTS, 40)),
    ("ReachLevel", [100], (ELITE_CRATE, 1)),
    ("UnlockTurret", [1301, 1], (BASTION_SKIN, 1)),
    ("ReachLevel", [200], (DIAMONDS, 150)),
    ("UnlockTurret", [1801, 1], (SUPREME_CRATE, 1)),
]
ADVERT_BONUS = (DIAMONDS, 20)
ADVERT_BONUS_EVERY = 4

EVENT_DAYS = [
    [(DIAMONDS, 80), (LANTERNS, 10)],
    [(PARTS, 40), (LANTERNS, 10)],
    [(TALENT_POINTS, 60), (SEALS, 2)],
    [(3601, 10), (LANTERNS, 15)],
    [(DIAMONDS, 120), (SEALS, 3)],
    [(7008, 10), (LANTERNS, 20)],
    [(STARFALL_BATTERY, 1)],
]
# what is handed in, award, how often
EVENT_OFFERS = [
    ([(LANTERNS, 100), (SEALS, 15)], (FESTIVAL_SKIN, 1), 1),
    ([(LANTERNS, 20), (SEALS, 3)], (7006, 5), 4),
    ([(SEALS, 2)], (DIAMONDS, 60), 5),
    ([(LANTERNS, 10)], (TALENT_POINTS, 30), 10),
    ([(LANTERNS, 8)], (PARTS, 20), 10),
    ([(LANTERNS, 5)], (COINS, 600), 20),
]


def task(sid, family, target, needs, award):
    target_type, screen = TARGETS[target]
    return dict(Sid=sid, Type=family, TargetType=target_type, Des=f"mission_Des_{target}", Needs=",".join(map(str, needs)),
                Awards=plain(award), GoTo=screen)


def achievement_rows():
    for chain, (target, filters, amounts) in enumerate(ACHIEVEMENTS):
        for link, amount in enumerate(amounts):
            sid = FIRST_ACHIEVEMENT + chain * SIDS_PER_CHAIN + link
            award = (DIAMONDS, DIAMONDS_PER_LINK * (link + 1))
            yield task(sid, ACHIEVEMENT, target, filters + [amount], award) | dict(LastSid=sid - 1 if link else 0)


def event_rows():
    for day, gifts in enumerate(EVENT_DAYS):
        card = "SK_CardBG_05" if day + 1 == len(EVENT_DAYS) else "SK_CardBG_03"
        yield dict(Sid=FIRST_EVENT_DAY + day, Type=EVENT, OpenDay=day + 1, Awards=plain(*gifts), CardBg=card)
    for sid, (price, award, times) in enumerate(EVENT_OFFERS, FIRST_EVENT_OFFER):
        yield dict(Sid=sid, Type=EVENT, Needs=plain(*price), Awards=plain(award), MaxTime=times, CardBg="SK_CardBG_04")


def main_rows():
    for index, design in enumerate(MAIN_TASKS):
        row = task(FIRST_MAIN + index, MAIN, *design)
        if index and index % ADVERT_BONUS_EVERY == 0:
            row["ADAwards"] = plain(ADVERT_BONUS)
        yield row


def mission_rows():
    daily = [task(sid, DAILY, *design) for sid, design in enumerate(DAILY_TASKS, FIRST_DAILY)]
    return [*daily, *achievement_rows(), *event_rows(), *main_rows()]

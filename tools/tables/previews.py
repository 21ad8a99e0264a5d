"""The list of coming unlocks, gathered from the tables that decide them."""

from awards import CHIP_DEBUTS, chip_owner, is_hero
from source import table
from stars import MAIN_STAR_LEVELS

FUNCTION, TURRET, SKILL, HERO, BOX = 1, 2, 3, 4, 5
BY_LEVEL, BY_MAIN_TURRET, BY_BOX = 1, 3, 4
SUPREME_CRATE_LEVEL = 76  # Setting.TopBoxUnlockLevel
# About how far the campaign is when the main turret has a given level; only orders the list.
LEVELS_PER_TURRET_LEVEL = 1.1

# FunctionUnlock Sid: name
FUNCTIONS = {1: "turrets", 5: "auto", 2: "skills", 8: "sign", 14: "missions", 6: "shop", 10: "supply", 7: "heroes", 9: "talents",
             16: "championship"}


def preview(kind, condition, judge, label, name, info, icon, target=0):
    return dict(Type=kind, Conditions=condition, Judge=judge, Level=f"preview_{label}_{judge}", Name=name, InfoKey=info, Icon=icon,
                IconColor=True, TargetSid=target)


def turret_preview(turret, level):
    return preview(TURRET, BY_MAIN_TURRET, level, "turret", turret["Name"], turret["Tips"], turret["Icon"], turret["Sid"])


def unordered_rows():
    for sid, name in FUNCTIONS.items():
        level = table("FunctionUnlock")[sid]["Level"]
        yield preview(FUNCTION, BY_LEVEL, level, "stage", f"function_name_{name}", f"function_info_{name}", f"icon_function_{name}")
    for unlock in table("TurretUnlock").values():
        if unlock["LastSid"]:
            yield turret_preview(table("Turret")[unlock["TurretSid"]], unlock["MainLevel"])
    for turret in table("Turret").values():
        if turret.get("UnLockStarLevel", 0) > 0:
            yield turret_preview(turret, MAIN_STAR_LEVELS[turret["UnLockStarLevel"] - 1])
    for level, sid in CHIP_DEBUTS.items():
        owner = chip_owner(sid)
        kind, info = (HERO, owner["Tips"]) if is_hero(sid) else (SKILL, "function_info_new_skill")
        yield preview(kind, BY_LEVEL, level, "stage", owner["Name"], info, owner["Icon"], sid)
    yield preview(BOX, BY_BOX, SUPREME_CRATE_LEVEL, "stage", "boxname_4", "function_info_supreme_crate", "icon_crate_supreme")


def expected_level(row):
    return row["Judge"] * (LEVELS_PER_TURRET_LEVEL if row["Conditions"] == BY_MAIN_TURRET else 1)


def preview_rows():
    return [dict(Sid=sid) | row for sid, row in enumerate(sorted(unordered_rows(), key=expected_level), 1)]

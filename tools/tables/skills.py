"""The Skill table: the player's skills level by level, and the skills of heroes, monsters and thrown devices."""

from source import table

LEVELS = 30  # The game makes further levels from the last row.
UNLOCK_CHIPS = 10
GROWTH = 1.1
SUB_SKILL_OFFSET = 2000  # A sub-skill's Sid is its parent's plus this.

PLAYER, HERO, MAIN_TURRET = 1, 2, 4
ATTACK, DEFEND, SUPPORT, ULTIMATE, SUB_SKILL = 2, 3, 4, 5, 6
AT_LIFE, AT_START, EVERY, AT_DISTANCE, ON_SHOT, BUTTON, AIMED, BOMB_RUN = 1, 2, 3, 5, 6, 7, 8, 9
AUTO_AT_LIFE, AUTO_WHEN_HIT = 1, 2
PICK_ANY, PICK_DENSEST = 1, 3
SHOW_WEAPON_DAMAGE, SHOW_STRENGTH, SHOW_SUMMON_ATTACK, SHOW_SUMMON_LIFE = 1, 2, 3, 4
TOWER_TUBES, SKY_MUZZLES = 0, 1
REACH = 50
AIMING_SLOWDOWN = 5


def shows(*pairs):
    return ";".join(f"{kind},{value:g}" for kind, value in pairs)


def weapon_damage(weapon):
    return SHOW_WEAPON_DAMAGE, table("Weapon")[weapon]["Damage"]


def strength(effect, parameter="Parm1"):
    return SHOW_STRENGTH, float(table("BattleEffect")[effect][parameter])


def summon_attack(monster):
    return SHOW_SUMMON_ATTACK, table("Monster")[monster]["Atk"]


def summon_life(monster):
    return SHOW_SUMMON_LIFE, table("Monster")[monster]["Life"]


def on_self(*effects):
    return dict(ReleaseBuff=",".join(map(str, effects)), Range=0, SameCamp=True)


def volley(weapon, count=1, seconds=0, pick=PICK_DENSEST):
    return dict(WeaponSid=weapon, AmmoCount=count, AmmoReleaseTime=seconds, Range=REACH, AutoTriggerRange=REACH, Random=pick)


def aimed(marker_radius):
    return dict(TriggerType=AIMED, TriggerValue=str(AIMING_SLOWDOWN), Path="fx_aim_marker", Zoom=marker_radius,
                SkillWeaponsIndex=SKY_MUZZLES, AutoTriggerRange=REACH)


def player_skill(name, slot, quality, cooldown, sound, values, *parts, **fields):
    design = dict(Name=f"skill_name_{name}", Describe=f"skill_des_{name}", Icon=f"icon_skill_{name}", Type=PLAYER, SubType=slot,
                  Quality=quality, CoolDown=cooldown, TriggerType=BUTTON, Sound=sound, ClickSound="sound_jineng_03",
                  DescribeParams=shows(*values), StarBuff=GROWTH, FightPower=60 * quality)
    for part in parts:
        design.update(part)
    return design | fields


MAIN_TURRET_ATTACK = table("Turret")[1]["Atk"]
MINE_DAMAGE = SHOW_STRENGTH, MAIN_TURRET_ATTACK * table("Weapon")[3902]["Damage"]

PLAYER_SKILLS = {
    3001: player_skill("salvo", ATTACK, 2, 18, "sound_missile", [weapon_damage(3001)], volley(3001, 8, 1.2, PICK_ANY),
                       SkillWeaponsIndex=TOWER_TUBES),
    3101: player_skill("napalm", ATTACK, 3, 22, "sound_missile", [weapon_damage(3101)], volley(3101), aimed(10)),
    3201: player_skill("aegis", DEFEND, 2, 30, "sound_shield", [strength(101)], on_self(101), AutoTriggerType=AUTO_WHEN_HIT),
    3301: player_skill("wall", DEFEND, 3, 25, "sound_shield", [summon_life(504)], on_self(2001), aimed(7)),
    3401: player_skill("cryo", SUPPORT, 3, 25, "sound_missile", [weapon_damage(3401)], volley(3401), aimed(12)),
    3501: player_skill("guards", SUPPORT, 2, 40, "sound_summon", [summon_attack(501), summon_life(501)], on_self(1001)),
    3601: player_skill("storm", ULTIMATE, 4, 60, "sound_zap", [strength(1601)], on_self(1601)),
    3701: player_skill("orbital", ATTACK, 4, 24, "sound_beam", [weapon_damage(3701)], volley(3701, 4, 1.6), aimed(8)),
    3801: player_skill("repair", DEFEND, 4, 35, "sound_heal", [strength(1401)], on_self(1401),
                       AutoTriggerType=AUTO_AT_LIFE, AutoTriggerValue=0.7),
    3901: player_skill("minefield", SUPPORT, 4, 35, "sound_summon", [MINE_DAMAGE], volley(3901), aimed(9)),
    4001: player_skill("singularity", ULTIMATE, 5, 70, "sound_charge", [strength(1301, "Parm2")], volley(4001), aimed(15), StarBuff=1),
    4101: player_skill("hijack", ULTIMATE, 5, 50, "sound_charge", [strength(1801, "Parm2")], on_self(1801), Type=MAIN_TURRET),
}

# What a skill releases besides itself. The minefield's pillbox hangs on the main turret, so that it can stand beside a shield wall.
SUB_SKILLS = {3901: dict(Type=MAIN_TURRET, SubType=SUB_SKILL, TriggerType=AT_START, StarBuff=GROWTH, **on_self(2002))}

# Seconds off the cool-down for each level. The singularity's pull is a skill of its own, which levels cannot reach.
COOLDOWN_CUTS = {4001: 1.5}


def hero_skill(name, values, action, **fields):
    return dict(Name=f"skill_name_{name}", Describe=f"skill_des_{name}", Icon=f"icon_skill_{name}", Type=HERO, TriggerType=AT_START,
                TriggerValue="0", DescribeParams=shows(*values)) | action | fields


def hero_hit(hero, factor):
    return SHOW_STRENGTH, table("Hero")[hero]["Atk"] * factor


def hero_shot(hero, weapon):
    return hero_hit(hero, table("Weapon")[weapon]["Damage"])


HERO_SKILLS = {
    5001: hero_skill("rapid_fire", [hero_shot(7001, 7101)], volley(7101, 10, 1, PICK_ANY), Sound="sound_gun"),
    5002: hero_skill("firestorm", [hero_hit(7002, strength(803, "Parm2")[1])], dict(ReleaseBuff="803", Range=REACH), Sound="sound_beam"),
    5003: hero_skill("droids", [summon_attack(502)], on_self(1201), Sound="sound_summon"),
    5004: hero_skill("iron_hide", [strength(2201)], on_self(2101, 2201), Sound="sound_shield"),
    5005: hero_skill("carpet", [hero_shot(7005, 902)], volley(7105, 2, 0.8), Sound="sound_missile"),
    5006: hero_skill("judgement", [hero_shot(7006, 7106)], volley(7106), Sound="sound_beam"),
    5007: hero_skill("decoy", [hero_shot(7007, 7107)], volley(7107), Sound="sound_missile"),
    5008: hero_skill("bomb_run", [hero_shot(7008, 7108)], volley(7108, 6, 1.5), TriggerType=BOMB_RUN, TriggerValue="10"),
    5009: hero_skill("blessing", [strength(1402)], on_self(1402), Sound="sound_heal"),
}


def once(trigger, value, effect):
    return dict(TriggerType=trigger, TriggerValue=str(value), DestroyAfterRelease=True, **on_self(effect))


OTHER_SKILLS = {
    1001: once(AT_START, 0, 901),  # Boom Tick: arms itself.
    1002: dict(TriggerType=EVERY, TriggerValue="12", **on_self(102)),  # Shellback: renews its shield.
    1003: once(AT_LIFE, 0.6, 1701),  # Splitter: copies itself.
    1004: once(AT_DISTANCE, 14, 102),  # Ravager: shields itself for the last dash.
    1005: dict(TriggerType=ON_SHOT, **on_self(501)),  # Iron Scorpion: glows as it fires.
    1006: once(AT_LIFE, 0.4, 2202),  # Magma Ape: heals.
    1007: once(AT_LIFE, 0.3, 2102),  # Juggernaut: cannot be hurt for a moment.
    1008: once(AT_LIFE, 0.7, 1901),  # Hive Carrier: lands and unloads.
    1901: dict(TriggerType=EVERY, TriggerValue="0.5", ReleaseBuff="1301", Range=15, ExistTime=4),  # Singularity.
    1902: dict(TriggerType=EVERY, TriggerValue="1", ReleaseBuff="1101", Range=18),  # Decoy; ends with its blast.
}


def chips_for(level):
    return UNLOCK_CHIPS if level == 1 else 2 * level + 2


def level_rows(kind, design):
    spent = 0
    for level in range(1, LEVELS + 1):
        sid = kind + level - 1
        spent += chips_for(level)
        row = dict(Sid=sid, Kind=kind, Level=level, NextSid=sid + 1 if level < LEVELS else 0, NeedChip=chips_for(level),
                   ConsumeChip=spent) | design
        if kind in COOLDOWN_CUTS:
            row["CoolDown"] -= COOLDOWN_CUTS[kind] * (level - 1)
            row["FightPower"] = round(design["FightPower"] * design["CoolDown"] / row["CoolDown"])
        if kind in SUB_SKILLS:
            row["SubSkill"] = str(sid + SUB_SKILL_OFFSET)
            # One level ahead of its parent: a sub-skill of level 1 would be listed among the player's own skills.
            yield dict(Sid=sid + SUB_SKILL_OFFSET, Level=level + 1) | SUB_SKILLS[kind]
        yield row


def skill_rows():
    rows = [dict(Sid=sid) | fields for sid, fields in (OTHER_SKILLS | HERO_SKILLS).items()]
    for kind, design in PLAYER_SKILLS.items():
        rows += level_rows(kind, design)
    return sorted(rows, key=lambda row: row["Sid"])

/// What the numbers in the tables stand for. Tables and saves hold these values, so none may change.
#pragma once

namespace game {

// Units and weapons.

enum class BattleCamp { Attacker, Defender };
enum class MonsterType { Normal = 1, Elite, Boss, Hero, Activity };
enum class AIType {
  Normal,
  RotateWithTarget,
  Helicopter,
  Shuttle,
  Defend,
  Dog,
  Float,
  BossHelicopter,
  HeroPatrol,
  AirHeroPatrol,
  AirHeroPatrol2,
};
// `Count` comes last and numbering starts at 0, so it equals the number of kinds, 3. A new kind
// has to go before it.
enum class HeroType { Infantry, Armor, Aircraft, Count };
enum class HeroEnergyAddTypeEnum { Time = 1, Kill, TimeAndKill };
/// `Base` is the main turret and its variants.
enum class TurretKind { Turret = 3, Base };
enum class TurretType { Gun = 1, Sniping, FrozenLaser, HellLaser, Mortar, Missile };
enum class WeaponType { None, Bullet, Laser, Missile, Melee, BulletWithOutModel };
enum class RandomTargetType { None, Random, RandomAir, MaxEnemyInArea, MaxLife, MaxDistance, MinLife };

// These are running numbers, not bits: the missile halo is 3 here and 4 in `HaloTypeFlagEnum`, the
// main one 4 here and 8 there. A cast from one to the other gives the wrong halo.
enum class HaloTypeEnum {
  TurretBullet = 1,
  TurretLaser,
  TurretMissile,
  TurretMain,
  HeroInfantry,
  HeroArmor,
  HeroAircraft,
};
/// The turret halos of a star, as bits.
enum class HaloTypeFlagEnum {
  None = 0,
  Bullet = 1,
  Laser = 2,
  Missile = 4,
  Main = 8,
  // The combined values are sums of the single bits: Bullet 1 + Main 8 = 9, Laser 2 + Main 8 = 10,
  // Missile 4 + Main 8 = 12.
  BulletAndMain = 9,
  LaserAndMain = 10,
  MissileAndMain = 12,
  All = 15,
};

// Skills and buffs.

enum class SkillType { Player = 1, Hero = 2, MainTurret = 4 };
// Numbering starts at 1, so `LENGTH` is 7, one more than the number of kinds before it.
enum class SkillSubType { MainTurret = 1, Attack, Defend, Support, Ultimate, SubSkill, LENGTH };
enum class SkillTriggerType {
  None,
  LifePerTrigger,
  BattleStartTrigger,
  TimeTrigger,
  AttackingTrigger,
  DistanceTrigger,
  OnShootTriggerSkill,
  PlayerTrigger,
  MissileSupportSkill,
  BombSkill,
};
enum class PlayerSkillAutoTriggerType { Default, Life, BeHit };
enum class BuffType {
  Shield = 1,
  // The numbers 2 to 4 and 6 are not in use. From `ReduceMoveSpeed` the values run on without a
  // gap, up to `Cure` at 22, so a new buff belongs at the end.
  Preference = 5,
  ReduceMoveSpeed = 7,
  ReduceLife,
  SelfDestruction,
  ReleaseMechanicalGuard,
  Taunt,
  Calling,
  BlackHole,
  CureHeroAndPlayerBase,
  Freezing,
  ElectromagneticStorm,
  Clone,
  Rebellious,
  BossReleaseMonster,
  CallMonsterAtPlayerTapPosition,
  Invincible,
  Cure,
};
enum class BuffAttribute { None, Buff, DeBuff };

// Progress and economy.

enum class TerrainType { Ice = 1, Desert, Oasis };
// The value decides which table an award's `AwardSid` points into. Number 3 is skipped, so `Box`
// is 5 and `AdvancedChip` 12.
enum class AwardType {
  Coin = 1,
  Diamond,
  SkillChip = 4,
  Box,
  TalentPoint,
  HeroChip,
  Part,
  Hanzi,
  Mainturret,
  BaseSkin,
  AdvancedChip,
};
// Turret and hero chips name their target by Sid, skill chips by the skill's `Kind`.
enum class ChipType { Turret = 1, Skill, Hero };
/// How a box is paid for: with an advert, by waiting out its cooldown, or with diamonds.
enum class BoxType { Free = 1, Time, Diamond };
enum class ParadropType { NoAdCoin = 1, NoAdDiamond, AdCoin, AdDiamond, AdPart, NoAdPart };
enum class ActivityType { None, NewYear };
// Each value is also the Sid of its row, because `Talent::Init` casts the Sid to this type. The
// order therefore sets the quality too: the first four have quality 0, the next four 1, the last
// four 2.
enum class TalentType {
  Strength = 1,
  Firepower,
  Accuracy,
  Strike,
  Strong,
  Powerful,
  Inspire,
  Backup,
  Weakness,
  Fragility,
  BossWeakness,
  // The table check takes this value, 12, as the number of talent rows that must exist. A talent
  // added after it must replace it there.
  BossFragility,
};

enum class MissionType { Daily, Achievement, ActivityMission, Main };
enum class MissionFinishType { NotActive, NotFinish, Finish, GotAward, NotOpen, Reissue, GotADAward };
enum class MissionTargetType {
  ReachLevel = 1,
  LevelCount,
  ADWatch,
  KindMonsterKill,
  MonsterKill,
  SkillRelease,
  SignInCount,
  TurretUpgrade,
  BoxOpenCount,
  GoodsBuyCount,
  SkillReachLevel,
  SkillUpgrade,
  HeroReachLevel,
  HeroUpgrade,
  TalentReachLevel,
  TalentUpgrade,
  PartUseCount,
  TalentPointUseCount,
  DiamondUseCount,
  OtherTaskFinish,
  BaseUpgrade,
  TurretReachLevel,
  UnlockTurret,
};

// The tutorial.

/// The functions of the game that open at a level.
enum class FunctionEnum {
  TurretEdit = 1,
  SkillEdit,
  AdAtk,
  AdCoin,
  AdAuto,
  StoreEdit,
  HeroEdit,
  SignEdit,
  TalentEdit,
  Paradrop,
  Activity,
  Mail,
  Change,
  Mission,
  MainTask,
  Champion,
};
enum class GuideType { Once = 1, Forever };

namespace ZV {

// `None` is no valid kind in a table row. The check of the links also names the last enumerator as
// its upper bound, here and in the condition and action types, so a new last one must be named
// there too.
enum class EventTypeEnum {
  None,
  WhenUIShow,
  WhenBattleTimeChange,
  WhenBattleStart,
  WhenTurretUnLock,
  WhenMainTurretReachStarLevel,
  WhenSkillCanStarUp,
  WhenGetAwardButton,
  WhenFreeBoxButton,
  WhenBossCanChallenge,
  WhenHeroCanBattle,
  WhenHeroCanStarUp,
  WhenTalentPointReach,
  WhenDefeatNoDoubleAtk,
  WhenDefeatCanUpTurret,
  WhenLevelReach,
  WhenTalentUpgraded,
  WhenSkillCanEquip,
};
enum class ConditionTypeEnum {
  None,
  CheckCurretUI,
  CheckPVELevel,
  CheckUnEquiedSkill,
  CheckParadrop,
  CheckSkillOneCanRelease,
  CheckHeroCanBattle,
  CheckHeroCanStarUp,
  CheckMainTurretStarLevel,
  CheckTalentPointReach,
  CheckSkillCanChange,
  CheckSkillCanStarUp,
  CheckFunctionUnlock,
};
// The values match the sign of a three-way comparison, with 0 for equal.
enum class CompareTypeEnum { Less = -1, Equal, Greater };
enum class ActionTypeEnum { None, PauseBattle, RotateCamera, ShowGesture, ShowNPCTalk, RemoveGuide, RemoveStoreGuide };

}  // namespace ZV
}  // namespace game

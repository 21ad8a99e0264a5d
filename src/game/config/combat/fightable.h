/// What everything that fights has in common: a table row that doubles as one unit's live state.
#pragma once

#include <limits>

#include "game/config/json_base.h"
#include "game/core/zv_int.h"

namespace game {
class FightBehaviour;
}

namespace game::JsonClass {

class Fightable : public JsonBase {
 public:
  /// As a number of levels to buy: as many as the player's coins cover.
  static constexpr int kAllAffordableLevels = std::numeric_limits<int>::max();

  std::string Name;
  std::string Tips;
  /// A `MonsterType`, `TurretType` or `HeroType`, by class.
  int Type = 0;
  float Life = 100000;
  float Range = 10;
  /// `Range` when the table gives none.
  float RangeMax = 0;
  float RangeMin = -100;
  float Alert = 50;
  float Speed = 2;
  float AngularSpeed = 10;
  float Atk = 0;
  /// Comma list of Weapon Sids.
  std::string Weapon;
  std::string TargetTypes;
  /// Comma list of Skill Sids.
  std::string Skills;
  std::string ExplodePath = "RobotSphere_Slice";
  std::string BornEffect;
  std::string BornSound;
  std::string DestroyEffect;
  std::string DestroySound;
  int ExplodeFragment = 5;
  int UpCoin = 0;
  float Energy = 100;
  /// Both the unit's class as a target, and the Priority row that lists its own targets.
  int PrioritySid = 1;
  float FightPower = 0;
  int Random = 0;
  bool NeedLineCast = true;
  std::string HPPrefab;
  float WeaponAngularSpeed = 1;

  // Not in the table.
  game::RandomTargetType RandomTargetType{};
  game::MonsterType MonsterType{};
  game::BattleCamp BattleCamp{};
  /// A summoned copy.
  bool IsClone = false;
  /// Private copies, made by `BattleInit`.
  std::vector<std::shared_ptr<Skill>> SkillList;
  int Level = 1;
  /// Tells the unit to refresh itself; the unit clears it.
  bool IsLevelChanged = false;
  ZVInt AtkWithLevel;
  /// The price of the next level.
  ZVInt UpCoinWithLevel;
  ZVInt LifeWithLevel = ZVInt::One;
  float RangeWithLevel = 0;
  /// What buffs add, as fractions.
  float SpeedPerAdd = 0;
  float AngularSpeedPerAdd = 0;
  float AtkPerAdd = 0;
  float RangePerAdd = 0;

  static void Describe(engine::Type<Fightable>& type);

  /// The copy has no skills yet, and makes weapons of its own.
  std::shared_ptr<Fightable> Clone() const { return std::static_pointer_cast<Fightable>(JsonBase::Clone()); }
  void Init() override;
  /// Fresh skills, full life and the target list.
  virtual void BattleInit();
  /// Appends the names of the unit's assets, empty ones too, and runs `BattleInit`.
  virtual void GetLoadRes(std::vector<std::string>& list);

  /// Private copies, made on first use.
  const std::vector<std::shared_ptr<JsonClass::Weapon>>& WeaponList() const;
  /// Null without weapons.
  const JsonClass::Weapon* FirstWeapon() const;
  /// Replaces the copies with fresh ones.
  void InitWeapons() const;
  void InitSkills();

  ZVInt CurLife() const { return m_CurLife; }
  /// Keeps it between zero and `LifeWithLevel`.
  void SetCurLife(ZVInt life);
  bool IsDie() const { return m_CurLife <= ZVInt::Zero; }
  /// At most 1. Not a number for a turret, which has no life.
  float LifePercent() const;

  // With buffs, boosts and the battle's time scale.
  float RealSpeed() const;
  float RealAngularSpeed() const;
  ZVInt RealAtk() const;
  float RealRange() const { return RangeWithLevel * (1 + RangePerAdd); }

  /// The player's base is noticed from any distance.
  bool InAlert(const FightBehaviour* fight, float dis) const;
  bool InAtkRange(float dis) const { return RangeMin <= dis && dis <= Range; }
  /// The place of a class among the unit's targets, the favourite first; -1 when it is no target.
  int FindIndex(int priority) const;
  ZVInt GetFightPower() const { return AtkWithLevel * FightPower; }

  virtual void LevelUP();
  virtual void SetLevel(int level, bool init = false);
  /// Works out the `...WithLevel` values again. The unit keeps its share of life.
  virtual void LevelChange(bool init = false);
  virtual ZVInt GetAtkByLevel(int level) const = 0;
  virtual ZVInt GetUpCoinByLevel(int level) const = 0;
  virtual ZVInt GetLifeByLevel(int level) const = 0;
  virtual float GetRangeByLevel(int /*level*/) const { return Range; }

  /// The price of up to `targetCount` levels; `upLevel` receives how many it is for.
  virtual ZVInt GetUpgradeCountInfo(int targetCount, int& upLevel) const;
  /// The price of `offset` levels at once. `kAllAffordableLevels` is replaced by their number.
  ZVInt GetUpCoinByLevelRange(int& offset) const;
  /// How many levels the player's coins cover; at least 1.
  int GetCanUpLevel() const;

 protected:
  void OnCloned() override;
  /// Lets a subclass adjust each fresh weapon copy.
  virtual void FitWeapon(JsonClass::Weapon& /*weapon*/) const {}

  // A star may be null, and then adds nothing. Without a weapon the last two are 0.
  float RangeWith(const Star* star) const;
  float AttackCDWith(const Star* star) const;
  float AttacksPerMinuteWith(const Star* star) const;

 private:
  std::shared_ptr<Priority> m_Priority;
  mutable std::optional<std::vector<std::shared_ptr<JsonClass::Weapon>>> m_WeaponList;
  ZVInt m_CurLife = ZVInt::One;
};

}  // namespace game::JsonClass

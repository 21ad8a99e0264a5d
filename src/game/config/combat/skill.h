/// One level of a skill. The levels of a `Kind` are chained, and go on past the last row as generated copies.
#pragma once

#include <utility>

#include "game/config/json_base.h"
#include "game/core/skill_target_type.h"
#include "game/core/zv_int.h"

namespace game {
class FightBehaviour;
}

namespace game::JsonClass {

class Skill : public Record<Skill> {
 public:
  /// The formula behind a number in the description.
  enum class SkillDescribeParamsTypeEnum { None, WeaponDamage, Buff, CallNPCAtk, CallNPCLife };

  int Type = 0;
  int SubType = 0;
  /// A `SkillTriggerType`.
  int TriggerType = 0;
  std::string TriggerValue;
  /// Comma list of BattleEffect Sids.
  std::string ReleaseBuff;
  float Range = 0;
  bool DestroyAfterRelease = false;
  std::string Sound;
  std::string ClickSound;
  /// The targets are on the holder's own side.
  bool SameCamp = false;
  std::string Name;
  std::string Icon = "Skill_atk_01";
  float Zoom = 1;
  int Random = 0;
  int WeaponSid = 0;
  int AmmoCount = 0;
  bool RandomWeapon = false;
  int SkillWeaponsIndex = 0;
  /// Seconds for the whole volley.
  float AmmoReleaseTime = 0;
  float ExistTime = 0;
  /// Comma list of `SkillTargetType` bits.
  std::string TargetType;
  float CoolDown = 1;
  int NextSid = 0;
  /// Chips to reach this level; on the first, to unlock the skill.
  int NeedChip = 0;
  int Quality = 0;
  int Level = 1;
  /// 0 for a skill without levels.
  int Kind = 0;
  /// The column "Describe": the text key of the description.
  std::string DescribeKey;
  /// "kind,value;...": the numbers that fill the description.
  std::string DescribeParams;
  /// Growth per level.
  float StarBuff = 1;
  float FightPower = 0;
  /// A `PlayerSkillAutoTriggerType`.
  int AutoTriggerType = 0;
  float AutoTriggerValue = 0;
  float AutoTriggerRange = 0;
  int ConsumeChip = 0;
  /// Comma list of the skills released with this one. Read only when `DescribeParams` is not empty.
  std::string SubSkill;
  float BuffAddValue = 0;

  // Not in the table.
  game::SkillType SkillType{};
  game::RandomTargetType RandomTargetType{};
  std::vector<int> SubSkillSids;
  bool IsLocked = true;
  bool IsEquiped = false;
  bool IsNew = true;
  /// Private copies, made by `BattleInit`.
  std::vector<std::shared_ptr<BattleEffect>> BattleEffects;

  static void Describe(engine::Type<Skill>& type);

  /// A row, or a generated level past the kind's last row. Null for level 0, and logged when there is none.
  static std::shared_ptr<Skill> GetSkillByLevel(int kind, int level);

  void Init() override;
  /// Every copy runs this as it is made.
  void BattleInit();
  /// Appends the names of the skill's assets, empty ones too, and runs `BattleInit`.
  void GetLoadRes(std::vector<std::string>& list);

  std::shared_ptr<Skill> NextSkill() const;
  bool IsMax() const { return !NextSkill(); }
  /// Shown, but not to be upgraded.
  bool NotOpen() const { return NextSid == 0 && Level == 1; }
  /// Raises the level; never lowers it.
  void SetMaxLevel(int level);
  int CurConsumeChip() const;
  /// Owned chips over needed chips; it may exceed 1.
  float UpgradeProgressValue() const;
  std::string UpgradeProgressText() const;

  /// A private copy, made on first use; null when the skill has none.
  std::shared_ptr<Weapon> SkillWeapon() const;
  SkillTargetType GetTargetType() const;
  bool IsBuffTarget(const FightBehaviour* unit) const;
  /// At `offset` levels below this one.
  ZVInt GetFightPower(int offset = 0) const;

  game::SkillSubType SkillSubType() const { return static_cast<game::SkillSubType>(SubType); }
  std::string CDText() const;
  std::string GetQualityIcon() const;
  /// A text key.
  std::string GetSubTypeText() const;
  std::string GetTypeBGColor() const;
  std::string GetTypeNameColor() const;
  std::string GetTypeProgressColor() const { return GetTypeNameColor(); }
  /// The description, with its numbers worked out.
  std::string GetInstruction() const;

 private:
  void OnCloned() override { BattleInit(); }
  int NeededChips() const;
  int OwnedChips() const;
  ZVInt DescribedValue(SkillDescribeParamsTypeEnum formula, float value) const;

  std::vector<std::pair<SkillDescribeParamsTypeEnum, float>> m_DescribeParams;
  SkillTargetType m_SkillTargetType{};
  mutable std::shared_ptr<Weapon> m_Weapon;
  /// The generated next level.
  mutable std::shared_ptr<Skill> m_Skill;
};

}  // namespace game::JsonClass

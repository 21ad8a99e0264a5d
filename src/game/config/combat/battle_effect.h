/// The data of one buff.
#pragma once

#include "game/config/json_base.h"
#include "game/core/skill_target_type.h"

namespace game {
class FightBehaviour;
}

namespace game::JsonClass {

class BattleEffect : public Record<BattleEffect> {
 public:
  std::string Info;
  int Type = 0;
  /// Comma list of `SkillTargetType` bits.
  std::string TargetType;
  /// Each kind of buff reads these in its own way.
  std::string Parm1;
  std::string Parm2;
  std::string Parm3;
  std::string Parm4;
  /// Of the buffs on a unit, the highest shows its effect.
  int Priority = 0;
  /// A `BattleBuffMgr::SameHanle`: what a second buff of the same class does.
  int SameHanle = 0;
  int Level = 0;
  float Zoom = 1;
  float EffectRange = 0;
  /// A `BuffAttribute`.
  int Attribute = 0;
  float ExistTime = 0;
  float TriggerPer = 0;
  std::string ReleaserPath;
  std::string Sound;
  std::string Sound2;
  int MonsterSid = 0;
  /// Growth per level of the skill that applies it.
  float StarBuff = 1;

  static void Describe(engine::Type<BattleEffect>& type);

  void Init() override { m_TargetType = GetTargetType(); }
  game::BuffType BuffType() const { return static_cast<game::BuffType>(Type); }
  SkillTargetType GetTargetType() const;
  bool IsBuffTarget(const FightBehaviour* unit) const;
  void GetLoadRes(std::vector<std::string>& list) const;

 private:
  SkillTargetType m_TargetType{};
};

}  // namespace game::JsonClass

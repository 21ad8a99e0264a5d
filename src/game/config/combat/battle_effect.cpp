/// A buff's targets and assets.
#include "game/config/combat/battle_effect.h"

#include "engine/reflect/type.h"
#include "game/config/combat/shared_rules.h"

namespace game::JsonClass {

// Binds a buff's table columns to its members, and answers whom the buff may target and which
// assets it needs. `Init` turns the `TargetType` text into a mask kept in `m_TargetType`.
// `IsBuffTarget` tests units against that mask, so it needs `Init` to have run, and a later change
// to the text has no effect on it until `Init` runs again.
void BattleEffect::Describe(engine::Type<BattleEffect>& type) {
  type.Base<JsonBase>();
  type.Field("Info", &BattleEffect::Info);
  type.Field("Type", &BattleEffect::Type);
  type.Field("TargetType", &BattleEffect::TargetType);
  type.Field("Parm1", &BattleEffect::Parm1);
  type.Field("Parm2", &BattleEffect::Parm2);
  type.Field("Parm3", &BattleEffect::Parm3);
  type.Field("Parm4", &BattleEffect::Parm4);
  type.Field("Priority", &BattleEffect::Priority);
  type.Field("SameHanle", &BattleEffect::SameHanle);
  type.Field("Level", &BattleEffect::Level);
  type.Field("Zoom", &BattleEffect::Zoom);
  type.Field("EffectRange", &BattleEffect::EffectRange);
  type.Field("Attribute", &BattleEffect::Attribute);
  type.Field("ExistTime", &BattleEffect::ExistTime);
  type.Field("TriggerPer", &BattleEffect::TriggerPer);
  type.Field("ReleaserPath", &BattleEffect::ReleaserPath);
  type.Field("Sound", &BattleEffect::Sound);
  type.Field("Sound2", &BattleEffect::Sound2);
  type.Field("MonsterSid", &BattleEffect::MonsterSid);
  type.Field("StarBuff", &BattleEffect::StarBuff);
}

// Parses the text again on each call, while `IsBuffTarget` uses the stored result.
SkillTargetType BattleEffect::GetTargetType() const { return ParseTargetMask(TargetType); }

bool BattleEffect::IsBuffTarget(const FightBehaviour* unit) const { return ToolKit::IsBuffTarget(unit, m_TargetType); }

// Appends to what the list already holds; a path or sound left blank still adds an empty name.
void BattleEffect::GetLoadRes(std::vector<std::string>& list) const {
  list.insert(list.end(), {Path, ReleaserPath, Sound, Sound2});
}

}  // namespace game::JsonClass

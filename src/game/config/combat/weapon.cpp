/// A weapon's speed, buffs and assets.
#include "game/config/combat/weapon.h"

#include "engine/reflect/type.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/config/combat/battle_effect.h"
#include "game/config/combat/shared_rules.h"
#include "game/config/sample_factory.h"

namespace game::JsonClass {

// RealDamage and the values set at run time are not described, as they come from the holder and
// its star.
void Weapon::Describe(engine::Type<Weapon>& type) {
  type.Base<JsonBase>();
  type.Field("AttackType", &Weapon::AttackType);
  type.Field("AttackCD", &Weapon::AttackCD);
  type.Field("HitCD", &Weapon::HitCD);
  type.Field("HitRadius", &Weapon::HitRadius);
  type.Field("HitDecay", &Weapon::HitDecay);
  type.Field("LifeTime", &Weapon::LifeTime);
  type.Field("FlySpeed", &Weapon::FlySpeed);
  type.Field("AngularSpeed", &Weapon::AngularSpeed);
  type.Field("HitEffect", &Weapon::HitEffect);
  type.Field("Trail", &Weapon::Trail);
  type.Field("HitSound", &Weapon::HitSound);
  type.Field("FireEffect", &Weapon::FireEffect);
  type.Field("FireSound", &Weapon::FireSound);
  type.Field("FlySound", &Weapon::FlySound);
  type.Field("HitPower", &Weapon::HitPower);
  type.Field("FireDelay", &Weapon::FireDelay);
  type.Field("AtkRange", &Weapon::AtkRange);
  type.Field("Buffs", &Weapon::Buffs);
  type.Field("Skills", &Weapon::Skills);
  type.Field("Damage", &Weapon::Damage);
  type.Field("IsRandom", &Weapon::IsRandom);
  type.Field("RandomRadius", &Weapon::RandomRadius);
  type.Field("Length", &Weapon::Length);
  type.Field("Width", &Weapon::Width);
  type.Field("Zoom", &Weapon::Zoom);
  type.Field("SubType", &Weapon::SubType);
  type.Field("RotateDelay", &Weapon::RotateDelay);
  type.Field("ShutCD", &Weapon::ShutCD);
  type.Field("ShutCount", &Weapon::ShutCount);
  type.Field("HitTerrainEffect", &Weapon::HitTerrainEffect);
  type.Field("ShakeSid", &Weapon::ShakeSid);
  type.Field("ChildCount", &Weapon::ChildCount);
  type.Field("ChildSid", &Weapon::ChildSid);
  type.Field("IsMain", &Weapon::IsMain);
  type.Field("IsDontClear", &Weapon::IsDontClear);
  type.Field("IsSkillWeapon", &Weapon::IsSkillWeapon);
}

// The time scale is applied on each read and never stored, so a change of battle speed also
// affects projectiles in flight that ask again. A speed of 10 at scale 2 reads as 20.
float Weapon::RealFlySpeed() const {
  return (m_RealFlySpeed != 0 ? m_RealFlySpeed : FlySpeed) * BattleSceneBehaviour::TimeScale();
}

const std::vector<std::shared_ptr<BattleEffect>>& Weapon::BuffList() const {
  // The optional tells "not made yet" from "made but empty", so a weapon without buffs does not
  // build its list on each call.
  if (!m_BuffList) InitBuffs();
  return *m_BuffList;
}

// Replaces the whole list instead of adding to it. When called before the first BuffList, it also
// keeps the Buffs column from being read.
void Weapon::SetBuffList(const std::vector<std::shared_ptr<BattleEffect>>& buffList) {
  if (!buffList.empty()) m_BuffList = buffList;
}

// Rebuilds from the Buffs column even when a list exists, so calling it directly discards what
// SetBuffList put there. It can be const because the list is mutable.
void Weapon::InitBuffs() const {
  m_BuffList = CopiesOf(SampleFactory::BattleEffectSampleFactory, Buffs, "没有找到BUFF {0}", Sid);
}

// Appends to the caller's list without clearing it or dropping duplicates, and columns left blank
// are added as they are.
void Weapon::GetLoadRes(std::vector<std::string>& list) const {
  list.insert(list.end(), {Path, HitEffect, HitSound, HitTerrainEffect, FireEffect, FireSound, FlySound, Trail});
}

}  // namespace game::JsonClass

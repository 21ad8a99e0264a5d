/*
 * Adds a hero's energy gain to the tank's fixed step and passes the skill weapon's state to the
 * animator as an integer. The multifunctional variant does the same and then calls StraightenTop
 * for every state except Atking, so its top is left alone only while the skill fires.
 */
#include "game/battle/units/heroes/armor_hero_behaviour.h"

#include "engine/animation/animator.h"
#include "game/battle/scene/weapons/weapon_behaviour.h"
#include "game/battle/units/ai/atk_states.h"
#include "game/battle/units/ai/idle_states.h"

namespace game {
namespace {

const Registered<ArmorHeroBehaviour, MultifunctionalArmorBehaviour> kTypes;

}  // namespace

void ArmorHeroBehaviour::C_FixedUpdate() {
  // Energy comes first, so a skill that fills up in this step is already releasable when the
  // unit's own step runs.
  GainEnergyOverTime();
  HeroUnit::C_FixedUpdate();
}

void ArmorHeroBehaviour::SetSkillWeaponState(WeaponAtkState state) {
  if (Animator) Animator->SetInteger(AnimatorConstParameters::SkillWeaponAtkState, static_cast<int>(state));
}

AIStatePtr ArmorHeroBehaviour::GetBornState() { return std::make_shared<MonsterBornState>(); }
AIStatePtr ArmorHeroBehaviour::GetAtkState() { return std::make_shared<AtkState>(); }

void MultifunctionalArmorBehaviour::SetSkillWeaponState(WeaponAtkState state) {
  ArmorHeroBehaviour::SetSkillWeaponState(state);
  if (state != WeaponAtkState::Atking) StraightenTop();
}

}  // namespace game

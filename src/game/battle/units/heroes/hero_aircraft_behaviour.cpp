/*
 * Gains energy each fixed step and, once the skill may be released, looks for a target within the
 * skill's range. The first one found becomes the unit's target and sets IsFlyToSkillTarget, which
 * stops the search until the release permission is withdrawn.
 */
#include "game/battle/units/heroes/hero_aircraft_behaviour.h"

#include "game/battle/scene/skills/battle_skill.h"
#include "game/config/combat/skill.h"

namespace game {
namespace {

const Registered<HeroAircraftBehaviour> kTypes;

}  // namespace

void HeroAircraftBehaviour::C_FixedUpdate() {
  GainEnergyOverTime();
  if (!IsFlyToSkillTarget && CanReleaseSkill && HeroSkill) SeekSkillTarget();
  HeroUnit::C_FixedUpdate();
}

void HeroAircraftBehaviour::SeekSkillTarget() {
  FightBehaviour* target = HeroSkill->GetWeaponTarget(HeroSkill->SkillData->Range);
  if (!target) return;
  SetTarget(target);
  IsFlyToSkillTarget = true;
}

void HeroAircraftBehaviour::SetCanReleaseSkill(bool value) {
  HeroUnit::SetCanReleaseSkill(value);
  // Tests the member, not `value`, because the base refuses true while the energy is short.
  if (!CanReleaseSkill) IsFlyToSkillTarget = false;
  UpdateEnergy();
}

}  // namespace game

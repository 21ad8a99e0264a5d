/// The armour heroes: tanks on the player's side.
#pragma once

#include "game/battle/units/boss_behaviour.h"
#include "game/battle/units/heroes/i_hero.h"

namespace game {

class ArmorHeroBehaviour : public HeroUnit<TankBossBehaviour> {
 public:
  void C_FixedUpdate() override;
  void SetSkillWeaponState(WeaponAtkState state) override;
  AIStatePtr GetBornState() override;
  AIStatePtr GetAtkState() override;
};

/// Straightens its top before and after its skill's fire.
class MultifunctionalArmorBehaviour : public ArmorHeroBehaviour {
 public:
  void SetSkillWeaponState(WeaponAtkState state) override;
};

}  // namespace game

/// The flying hero. It never crashes, and heads for its skill's target once the skill is ready.
#pragma once

#include "game/battle/units/aircraft_behaviour.h"
#include "game/battle/units/heroes/i_hero.h"

namespace game {

class HeroAircraftBehaviour : public HeroUnit<AircraftBehaviour> {
 public:
  bool IsFlyToSkillTarget = false;

  void C_FixedUpdate() override;
  void SetCanReleaseSkill(bool value) override;
  void OnTriggerEnter(engine::Collider& /*other*/) override {}

 private:
  void SeekSkillTarget();
};

}  // namespace game

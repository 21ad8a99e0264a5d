/// The bodiless unit through which a projectile releases skills from where it is.
#pragma once

#include <string_view>

#include "game/battle/units/fight_behaviour.h"

namespace game {

class AmmoSkillReleaseBehaviour;

class EmptyFightBehaviour : public FightBehaviour {
 public:
  Vector3 ColiderSize{1, 1, 5};

  using FightBehaviour::BattleInit;
  void BattleInit(bool isAttacker, AmmoSkillReleaseBehaviour* releaseBehaviour);
  /// A comma list of Skill Sids. Once they have all expired, the carrier ends.
  void InitSkills(std::string_view skills);

  void C_FixedUpdate() override;
  void OnAmmoHit(HitEvent hitEvent) override;
  bool CanBeFind(bool /*ignoreBattleRange*/ = false) const override { return m_IsDecoy; }

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;
  void BattleEnd(bool isWin);

  bool m_IsDecoy = false;
  bool m_IsReleaseSkill = false;
  Handle<AmmoSkillReleaseBehaviour> m_AmmoSkillReleaseBehaviour;
};

}  // namespace game

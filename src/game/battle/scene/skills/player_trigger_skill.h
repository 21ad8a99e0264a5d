/// A skill on the player's bar. It cools down, and is released by its button or by the automatic-attack boost.
#pragma once

#include "game/battle/scene/skills/battle_skill.h"
#include "game/core/zv_int.h"

namespace game {

class PlayerTriggerSkill : public BattleSkill {
 public:
  /// Seconds since the last release.
  float CurCD = 0;
  /// The cool-down is over.
  bool CanReleaseSkill = false;

  void UpdateFixed() override;
  /// Hears `E_PlayerReleaseSkill`, and acts only when the argument is this skill.
  virtual void ReleaseSkill(std::shared_ptr<BattleSkill> battleSkill);
  virtual void AutoReleaseSkill();
  void AutoAttackBuffRefresh();

  /// What is left of the cool-down, as a share and in seconds. Both go on below zero.
  float GetCDPercent() const;
  float GetRemainCD() const;
  /// Leaves `cd` seconds of it.
  void SetSkillCD(float cd);
  void RemovePlayerSkill();

 protected:
  void Init() override;
  void OnDestroy() override;
  /// Releases, and starts the cool-down.
  void Fire();

  PlayerSkillAutoTriggerType m_AutoTriggerType = PlayerSkillAutoTriggerType::Default;

 private:
  ZVInt OnHitEvent(ZVInt damage);

  bool m_AutoRelease = false;
  Handle<FightBehaviour> m_WatchedBase;
};

}  // namespace game

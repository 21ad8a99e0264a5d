/// A player's skill that is aimed: its button slows the battle, and it strikes where the finger lifts.
#pragma once

#include "game/battle/scene/skills/player_trigger_skill.h"

namespace game {

class MissileSupportSkill : public PlayerTriggerSkill {
 public:
  /// The player is aiming. The effect object is the marker.
  bool InRelease = false;
  /// From the base's skill weapons to the aimed point, level.
  Vector3 ReleasePositionOffset;

  void UpdateFixed() override;
  /// Begins the aiming.
  void ReleaseSkill(std::shared_ptr<BattleSkill> battleSkill) override;
  /// Aims at an enemy and strikes, all at once.
  void AutoReleaseSkill() override;

  /// Makes a point of the ground the battle's `LastHitPoint`, and moves the marker and the strike there.
  void AimAt(Vector3 point);
  /// Strikes at the aimed point, and ends the aiming.
  void Release();
  /// Ends the aiming, at no cost.
  void ResetState();

 private:
  void Init() override;
  void OnDestroy() override;
  AmmoAble* CreateAmmo(FightBehaviour* target) override;
  void SetAiming(bool aiming);
  void SlideOverlay();

  /// How many times slower the battle runs under the aim.
  float m_TimeScale = 1;
  /// Where the scene's overlay rests.
  Vector3 m_OriginPosition;
  bool m_InMove = false;
};

}  // namespace game

/// The turret on top of the tower. The player aims it by tapping, and it holds the player's skills.
#pragma once

#include "game/battle/units/heroes/aiming_line.h"
#include "game/battle/units/turret_behaviour.h"

namespace engine {
struct TapGesture;
}

namespace game {

class MainTurretBehaviour : public TurretBehaviour {
 public:
  /// They outlive the turret, so that cool-downs carry over. A skill without a class is null.
  static inline OrderedMap<SkillSubType, std::shared_ptr<BattleSkill>> MainTurretSkills;

  /// Where it aims under the player's control.
  Vector3 TargetPosition;
  /// The record and the position of each monster that it kills.
  CallbackList<void(std::shared_ptr<JsonClass::Monster>, Vector3)> OnKillMonster;

  void BattleInit(FightablePtr fightable, game::BattleCamp battleCamp) override;
  void C_FixedUpdate() override;
  void RunAIState() override;
  void DieHandler() override;
  void OnLaserFireEnd() override;

  void InitMainTurretSkills();
  void PlayerSkillChange(std::shared_ptr<JsonClass::Skill> originSkill, std::shared_ptr<JsonClass::Skill> replaceSkill);
  void AutoAttackBuffRefresh();
  void PlayerTap(const TapGesture& gesture);
  /// Aims at what lies under a point of the screen, in pixels.
  void Shoot(Vector3 screenPos);

 private:
  void OnUpdate() override;
  void OnLeaveBattle() override;
  void StandDown();
  void DrawAimingLine();
  void FireAtTappedPoint();

  bool m_CanAutoAttack = false;
  double m_lastPlayerControlTime = 0;  ///< Engine time.
  AimingLine m_AimingLine;
  Handle<SceneObject> m_CacheWeaponTransform;
};

}  // namespace game

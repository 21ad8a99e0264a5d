/// The infantry hero, who aims with his arm, and the short-lived summons that are built like him.
#pragma once

#include "game/battle/units/boss_behaviour.h"
#include "game/battle/units/heroes/aiming_line.h"
#include "game/battle/units/heroes/i_hero.h"

namespace game {

class IndividualHeroBehaviour : public HeroUnit<BossBehaviour> {
 public:
  Handle<SceneObject> WeaponBone;
  Handle<SceneObject> BodyBone;
  /// Optional: where the weapon bone is held while it aims.
  Handle<SceneObject> WeaponPositionBone;
  /// The clip that raises the weapon has played.
  bool AttackAnimationReady = false;

  static void Describe(Type<IndividualHeroBehaviour>& type);

  void BattleInit(FightablePtr fightable, game::BattleCamp battleCamp) override;
  void C_FixedUpdate() override;
  void DieHandler() override;
  void SetCanReleaseSkill(bool value) override;
  AIStatePtr GetBornState() override;
  bool SwithState(AIStatePtr state) override;
  bool IsAimedAtTarget() const override;

  void InitEnergy() override;
  void OnDieAnimationPlayEnd() override;
  void PlaySkillAnimation() override;

  // Animation events.
  void OnPreAttackOver() { AttackAnimationReady = true; }
  void OnSummonAnimationPlayEnd();

 private:
  void OnLateUpdate() override;
  void AimWeaponBone();
  void InitLineRenders();
  void RefreshLineRenders();

  bool m_IsWeaponAimTarget = false;
  Quaternion m_LastWeaponRotation;
  std::vector<AimingLine> m_LineRenderers;
};

/// Cannot be hurt or targeted, and leaves when its time is up.
class SummoneBehaviour : public IndividualHeroBehaviour {
 public:
  Handle<FightBehaviour> Releaser;
  float ExistTime = 0;  ///< Seconds left, counted from its landing.
  Vector3 Offset;

  static void Describe(Type<SummoneBehaviour>& type);

  void C_FixedUpdate() override;
  void SetHaveHPSlider() override;
  void OnAmmoHit(HitEvent hitEvent) override;
  bool CanBeFind(bool /*ignoreBattleRange*/ = false) const override { return false; }
  /// Its place beside its releaser.
  Vector3 GetTargetPosition() const { return Releaser ? Releaser->Position() + Offset : Offset; }
};

}  // namespace game

/// The base that the player defends: a unit with turret slots and a wall, which grows, sinks and rises again.
#pragma once

#include <memory>
#include <vector>

#include "game/battle/units/fight_behaviour.h"
#include "game/config/records_fwd.h"

namespace engine {
class Animator;
class Label;
class NavObstacle;
}  // namespace engine

namespace game {

class BattleSkill;
class MainTurretBehaviour;
class PlayeBaseAnimatorControl;
class PlayerBaseWall;
class TurretBehaviour;

class PlayerBaseBehaviour : public FightBehaviour {
 public:
  using SkillList = std::vector<std::shared_ptr<BattleSkill>>;

  static constexpr float ShowDamageEffectLifePercent = 0.4f;
  static constexpr int WallMaxCount = 3;
  /// Of the wall.
  static inline float Radius = 6.8f;
  /// The first growth animation has ended.
  static inline bool Ready = false;

  Handle<SceneObject> TurretParent;
  /// In the order of placing, not by slot. A removed turret's entry may stay.
  std::vector<Handle<TurretBehaviour>> TurretBehaviours;
  Handle<game::MainTurretBehaviour> MainTurretBehaviour;
  /// Where the model stands: below the ground until eight slots are open.
  float Height = 0;

  static void Describe(Type<PlayerBaseBehaviour>& type);

  // Growth, wall and turrets: player_base_growth.cpp.

  /// Grows, unless another screen than the main one is current.
  void PlayBornAnimation();
  /// Catches up with the number of open slots, or else only places the turrets.
  void Grow();
  void InitTurrets();
  void RefreshWall() { StartTask(this, ChangeWallStage()); }
  Routine LoadWall();
  void RefreshBaseSkin() { StartTask(this, ChangeSkin()); }
  Handle<PlayerBaseWall> CurrentWall() const { return m_CurrentWall; }
  int CurrentWallIndex() const { return m_CurrentWallIndex; }
  /// At each battle's start: announces it, after rising again if the last one was lost.
  void Refresh();

  // For skills, buffs and screens.

  /// The player's equipped skills by slot; empty before there is a main turret. The next call reuses the list.
  const SkillList& GetAllSkills();
  Handle<TurretBehaviour> GetTurretBehaviour(const JsonClass::Fightable* fightable) const;
  void ClearBattleBuffs();
  SceneObject* GetSkillWeapons(int index) const;
  /// The exits of the guards; none without a wall.
  std::vector<Handle<Animator>> GetMonsterBornAnimators() const;
  void PlayMonsterBornAnimators(bool forward);

  // As a unit.

  /// The base never leaves the field, so only the first call acts.
  void EnterBattleOnce();
  void BattleInit(std::shared_ptr<JsonClass::Fightable> fightable, game::BattleCamp battleCamp) override;
  void BindHPAdapter(game::HPAdapter* adapter) override;
  void OnAmmoHit(HitEvent hitEvent) override;
  /// The base stays in its lists, and keeps its life bar.
  void DieHandler() override;
  Vector3 GetClosestPoint(Vector3 position) const override;
  Vector3 GetRealClostPoint(Vector3 position) const override { return GetClosestPoint(position); }
  /// Some way round the wall, for a monster that is stuck.
  Vector3 GetFarPoint(Vector3 position) const override;
  Vector3 GetRandomTargetPosition() const override;

 private:
  void OnCreated() override;
  void OnUpdate() override;
  Vector3 PointOnWall(Vector3 direction) const;
  Routine ChangeWallStage();
  Routine ChangeSkin();
  Routine ShowWallUpgrade(int stage);
  void RefreshHeight();
  void PlaceTurret(int position, SceneObject* slot, const std::shared_ptr<JsonClass::Turret>& turret);
  Handle<TurretBehaviour> PromoteToMainTurret(TurretBehaviour& turret);
  void RefreshLifeText();
  void RefreshDamagedLook();
  Routine StartPlayDeathAnimator();
  Routine PlayDeathAnimator(bool isDeath);
  static void AnnounceLoss();
  void DeathAnimatorEnd();
  void RiseAnimatorEnd();

  Handle<PlayeBaseAnimatorControl> m_PlayeBaseAnimatorControl;
  Handle<Label> m_HPText;
  /// The number of open slots that the base has grown to.
  int m_Level = 0;
  Handle<PlayerBaseWall> m_CurrentWall;
  int m_CurrentWallIndex = -1;
  Handle<NavObstacle> m_NavMeshObstacle;
  SkillList m_CacheSkills;
  Handle<SceneObject> m_DeathObj;
};

}  // namespace game

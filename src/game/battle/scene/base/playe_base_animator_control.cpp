/*
 * Lifts the base's model to its resting height while the columns under its turrets grow.
 * PlayBornAnimation picks the columns, starts LerpPosition and triggers the clip;
 * BornAnimationOver then takes those columns out of the clip's reach and sets up the base and its
 * turrets. The target comes from PlayerBaseBehaviour's Height, which has to be up to date before
 * the growth starts. Move and ResetPosition serve the base's fall and rise.
 */
#include "game/battle/scene/base/playe_base_animator_control.h"

#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "game/battle/scene/base/player_base_behaviour.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/battle/scene/effects/particle_effects.h"
#include "game/config/combat/player_base.h"
#include "game/player/player.h"
#include "game/player/services/turret_manager.h"

namespace game {
namespace {

const Registered<PlayeBaseAnimatorControl> kTypes;

constexpr float kRisePerFrame = 0.1f;  // Of the way that is left.
// Each step leaves nine tenths of the gap, so the steps alone would not arrive. A gap of 2 shrinks
// to 1.8, then 1.62, and is below this distance after 22 frames; ResetPosition covers the rest.
constexpr float kSnapDistance = 0.2f;

Vector3 RestingPlace() { return {0, BattleSceneBehaviour::Instance()->PlayerBaseBehaviour->Height, 0}; }

}  // namespace

void PlayeBaseAnimatorControl::Describe(Type<PlayeBaseAnimatorControl>& type) {
  type.Field("m_AnimatorTransformParent", &PlayeBaseAnimatorControl::m_AnimatorTransformParent);
  type.Field("m_ModelTransform", &PlayeBaseAnimatorControl::m_ModelTransform);
  type.Field("TurretAddForceAtPositionParent", &PlayeBaseAnimatorControl::TurretAddForceAtPositionParent);
  type.Method("BornAnimationOver", &PlayeBaseAnimatorControl::BornAnimationOver);
}

void PlayeBaseAnimatorControl::OnCreated() {
  m_Animator = GetComponent<Animator>();
  m_AddForceAtPositions = TurretAddForceAtPositionParent->GetComponentsInChildren<TurretAddForceAtPosition>();
  // Gathered at creation, while the columns still sit under their holders; SetAnimatorParent moves
  // them away later.
  for (const SceneObject* holder : m_AnimatorTransformParent->Children()) {
    ColumnRenderer.push_back(holder->GetComponentInChildren<Renderer>(Search::IncludeInactive));
  }
}

void PlayeBaseAnimatorControl::PlayBornAnimation() {
  const JsonClass::PlayerBase& record = *Player::Instance()->CurretPlayerBase;
  for (int position = 0; position < m_AnimatorTransformParent->ChildCount(); ++position) {
    // A position in the record is not a child index. The map translates it, and the same index
    // serves the holder and the force effect.
    const int index = GeneralManager::GetManager<TurretManager>()->TurretPositionMap.At(position);
    const SceneObject* holder = m_AnimatorTransformParent->Child(index);
    if (holder->ChildCount() == 0) continue;  // Its column has grown before.

    SceneObject* column = holder->Child(0);
    // A column whose position is missing from TurretDic is switched off but stays under its
    // holder, so a later call can still grow it.
    column->SetActive(record.TurretDic.Contains(position));
    if (!column->IsActiveSelf()) continue;
    m_AddForceAtPositions.at(index)->PlayEffect();
    m_CurrentLevelObjs.push_back(column);
  }
  Start(LerpPosition());
  m_Animator->SetTrigger("Play");
}

Routine PlayeBaseAnimatorControl::LerpPosition() {
  // Only a gap upwards counts. A model at or above its resting place skips the loop and is set
  // there at once.
  while (RestingPlace().y - m_ModelTransform->Position().y > kSnapDistance) {
    m_ModelTransform->SetPosition(Lerp(m_ModelTransform->Position(), RestingPlace(), kRisePerFrame));
    co_await EndOfFrame();
  }
  ResetPosition();
}

void PlayeBaseAnimatorControl::BornAnimationOver() {
  PlayerBaseBehaviour::Ready = true;
  SetAnimatorParent();
  BattleSceneBehaviour& battle = *BattleSceneBehaviour::Instance();
  // Later battles are for the level flow to start: between two of them the current level is already spent.
  if (!battle.InBattle) battle.BattleStart(true);
  // Must come before InitTurrets, which takes the turrets from the base's record and returns early
  // without one.
  battle.PlayerBaseBehaviour->EnterBattleOnce();
  battle.PlayerBaseBehaviour->InitTurrets();
}

void PlayeBaseAnimatorControl::SetAnimatorParent() {
  for (SceneObject* column : m_CurrentLevelObjs) column->SetParent(m_AnimatorTransformParent->Parent());
}

void PlayeBaseAnimatorControl::Move(float speed) {
  m_ModelTransform->SetPosition(m_ModelTransform->Position() + kUp * (speed * Time::Delta()));
}

void PlayeBaseAnimatorControl::ResetPosition() { m_ModelTransform->SetPosition(RestingPlace()); }

}  // namespace game

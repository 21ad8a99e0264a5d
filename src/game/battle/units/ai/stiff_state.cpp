/*
 * Hands a monster over to physics for the length of a stagger and takes it back afterwards.
 * OnEnter frees the body and applies the hit's force; OnStep waits out StiffTime, then looks for
 * ground and a landing; Rotate turns the monster to its target before the next state takes over.
 * OnExit undoes the physics changes, and must run even when the stagger is cut short.
 */
#include "game/battle/units/ai/stiff_state.h"

#include "engine/navigation/nav_agent.h"
#include "engine/physics/rigid_body.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/battle/scene/weapons/hit_event.h"
#include "game/battle/units/monster_behaviour.h"
#include "game/core/setting.h"

namespace game {

StiffState::StiffState(const HitEvent& hitEvent)
    : m_Force(hitEvent.Direction * hitEvent.HitPower), m_HitPoint(hitEvent.HitPoint), m_HitPower(hitEvent.HitPower) {}

void StiffState::OnEnter(AIBehaviour* holder) {
  constexpr float kLandingSlack = 0.2f;
  AIState::OnEnter(holder);
  m_MonsterBehaviour = HolderAs<MonsterBehaviour>();
  if (!m_MonsterBehaviour || !Holder->Collider) return;
  m_OffsetY = Holder->Collider->WorldBounds().Extents.y + kLandingSlack;
  Holder->SetKinematic(false);
  m_MonsterBehaviour->Agent->SetEnabled(false);
  Holder->Collider->IsTrigger = false;
  m_StiffTime = BattleSceneBehaviour::FixedTime;
  StiffTime = m_HitPower * Setting::Instance()->StiffCoefficient;
  // The force comes last, because a body that is still kinematic ignores it.
  m_MonsterBehaviour->AddForceAtPosition(m_Force, m_HitPoint);
}

AIStatePtr StiffState::OnStep() {
  constexpr float kMinFall = 0.01f;
  if (!m_MonsterBehaviour) return Holder->GetNoTargetState();
  const float height = Holder->Position().y;
  if (height < Setting::Instance()->MapBottomY) {
    DieOffTheMap();
    return Stay();
  }
  if (m_LastY - height > kMinFall) {
    m_LastY = height;
    return Stay();
  }
  if (BattleSceneBehaviour::FixedTime - m_StiffTime < StiffTime) return Stay();
  if (m_Rotate) return Rotate();

  const auto ground = SampleGround(Holder->Position());
  if (!ground) {
    DieOffTheMap();
    return Stay();
  }
  // A body that sank below the ground is lifted onto it. HasLandedOn reads the position afresh, so
  // it then counts as landed at once.
  if (ground->y > height) Holder->Owner()->SetPosition(*ground);
  if (HasLandedOn(*ground)) return Rotate();
  Holder->Rigidbody->UseGravity = true;
  CheckStuck();
  return Stay();
}

bool StiffState::HasLandedOn(Vector3 ground) {
  constexpr float kRestingSpeed = 0.5f;
  // The speed test also accepts a body that came to rest on something above the sampled ground.
  return Holder->Position().y - ground.y <= m_OffsetY || Length(Holder->Rigidbody->Velocity()) <= kRestingSpeed;
}

AIStatePtr StiffState::Rotate() {
  constexpr float kTurningSpeed = 5;
  Holder->Rigidbody->UseGravity = false;
  const Vector3 aim = Holder->Target ? Flat(Holder->Target->Center()) : kZero;
  if (Holder->IsAimedAtPosition(aim)) return Holder->GetNoTargetState();
  // From now on OnStep comes straight here, without sampling the ground again.
  m_Rotate = true;
  Holder->SetKinematic(true);
  // The share is taken of the angle still left, so the turn slows towards its end: in a step of
  // 0.02 s it covers a tenth.
  Holder->LerpRotateTo(aim, kTurningSpeed);
  CheckStuck();
  return Stay();
}

void StiffState::OnExit() {
  AIState::OnExit();
  if (!m_MonsterBehaviour) return;
  if (Holder->Collider) Holder->Collider->IsTrigger = true;
  Holder->SetKinematic(true);
  if (!Holder->IsDie) m_MonsterBehaviour->Agent->SetEnabled(true);  // The dead break apart where they are.
  // The tumble may have left any pitch and roll; only the yaw is kept.
  Holder->Owner()->SetLocalEulerAngles({0, Holder->Owner()->LocalEulerAngles().y, 0});
}

}  // namespace game

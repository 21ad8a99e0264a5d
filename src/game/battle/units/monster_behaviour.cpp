/*
 * Moves a unit through a navigation agent that takes its speeds from the unit's record, and halts
 * it in a stagger when something strikes it with force. The agent is created switched off, is
 * switched on by `StartWalking` and goes off again on leaving battle, so `ChangeDestination`
 * refuses a goal before walking has begun. Hits and shoves between neighbours both lead to a
 * `StiffState`. Clip events arrive at a separate receiver component, which forwards them to the
 * unit, whose weapons then strike.
 */
#include "game/battle/units/monster_behaviour.h"

#include "engine/navigation/nav_agent.h"
#include "engine/physics/rigid_body.h"
#include "game/battle/scene/base/player_base_behaviour.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/battle/scene/weapons/hit_event.h"
#include "game/battle/scene/weapons/weapon_behaviour.h"
#include "game/battle/units/ai/atk_states.h"
#include "game/battle/units/ai/defend_states.h"
#include "game/battle/units/ai/stiff_state.h"
#include "game/battle/units/battle_layers.h"
#include "game/config/combat/handbook.h"
#include "game/config/combat/monster.h"
#include "game/core/messenger.h"
#include "game/core/tool_kit.h"

namespace game {
namespace {

const Registered<MonsterBehaviour, AnimationEventReceiver> kTypes;

// A unit at a height of 20 still accepts a destination; one at 20.5 is refused by
// `ChangeDestination`.
constexpr float kMaxWalkingHeight = 20;

}  // namespace

void MonsterBehaviour::OnCreated() {
  ArmerBehaviour::OnCreated();
  // The agent has to exist before the collider is set up, because its radius serves as the offset
  // of a mesh collider.
  Agent = Owner()->GetOrAddComponent<NavAgent>();
  Agent->AngularSpeed = 0;
  Agent->SetEnabled(false);
  if (Collider) Collider->IsTrigger = true;
  if (Collider.As<MeshCollider>()) ColiderOffset = Agent->Radius;
}

void MonsterBehaviour::BattleInit(FightablePtr fightable, game::BattleCamp battleCamp) {
  ArmerBehaviour::BattleInit(std::move(fightable), battleCamp);
  // The mass also decides how hard this unit shoves others, since `PushStaggeredNeighbour`
  // multiplies it by the speed.
  Rigidbody->Mass = Monster->Mass;
  Rigidbody->Drag = Monster->Drag;
  Rigidbody->AngularDrag = Monster->AngluarDrag;
  Agent->AvoidancePriority = Monster->Priority;
  // This subscription ends in `OnLeaveBattle`; the two must stay paired, or a unit out of battle
  // would still be called.
  Messenger::AddListener(EGameEvent::E_PlayerBaseRadiusChange, this, &MonsterBehaviour::RefreshDefendPosition);
}

void MonsterBehaviour::OnLeaveBattle() {
  ArmerBehaviour::OnLeaveBattle();
  Agent->SetEnabled(false);
  Messenger::RemoveListener(EGameEvent::E_PlayerBaseRadiusChange, this, &MonsterBehaviour::RefreshDefendPosition);
}

AIStatePtr MonsterBehaviour::GetBornState() {
  if (GetAIType() == AIType::Defend) return std::make_shared<DefendMonsterBornState>();
  return std::make_shared<MonsterBornState>();
}

void MonsterBehaviour::OnAmmoHit(HitEvent hit) {
  if (!Fightable) return;
  // The hit is a copy, so the caller's event keeps its own attack value. The factor must be
  // applied before the base class deals the damage: an attack of 100 with a factor of 1.5 arrives
  // as 150.
  if (Handbook) hit.Atk *= Handbook->GetDamageAdd();
  ArmerBehaviour::OnAmmoHit(hit);
  // This is tested after the damage, since that may have killed the unit. A hit without power
  // hurts but does not stagger.
  if (IsDie || hit.HitPower <= 0) return;
  Agent->Speed = 0;
  SwithState(std::make_shared<StiffState>(hit));
}

void MonsterBehaviour::OnTriggerEnter(engine::Collider& other) {
  if (!Fightable) return;
  const int layer = other.Owner()->Layer();
  if (layer == BattleIntLayerEnum::Explodable) {
    BattleSceneBehaviour::Instance()->ExplodeGameObject(other.Owner(), Center());
  } else if (layer == BattleIntLayerEnum::Attacker || layer == BattleIntLayerEnum::Defender) {
    PushStaggeredNeighbour(other);
  }
}

// Passes a stagger on. The power is momentum, so a body of mass 2 moving at speed 3 pushes with 6,
// and one at rest does nothing.
void MonsterBehaviour::PushStaggeredNeighbour(engine::Collider& other) {
  const float power = Length(Rigidbody->Velocity()) * Rigidbody->Mass;
  if (power <= 0) return;
  const auto neighbour = other.GetComponent<MonsterBehaviour>();
  // Only a living neighbour that is already staggered is pushed; one that walks or attacks keeps
  // its state.
  if (!neighbour || neighbour->IsDie || !neighbour->StateAs<StiffState>()) return;
  const Vector3 point = other.ClosestPoint(Center());
  // The attack is zero and the state is switched directly, without `OnAmmoHit`, so the shove moves
  // the neighbour but does no damage. Its direction runs from this unit's centre to the nearest
  // point of the other.
  neighbour->SwithState(
      std::make_shared<StiffState>(HitEvent(neighbour, {}, ZVInt::Zero, point, point - Center(), power)));
}

void MonsterBehaviour::BattleTimeScaleChange() {
  ArmerBehaviour::BattleTimeScaleChange();
  // Only a moving state takes up the new pace. Otherwise a change of time scale would set a
  // staggered or halted unit walking.
  if (AIState && AIState->IsMoveState) SetPace();
}

void MonsterBehaviour::SetPace(float factor) {
  Agent->Speed = factor * Fightable->RealSpeed();
  Agent->AngularSpeed = factor * Fightable->RealAngularSpeed();
}

void MonsterBehaviour::StartWalking() {
  Agent->SetEnabled(true);
  // The speeds are set only if the present state is a moving one, so the state must be in place
  // before this call.
  BattleTimeScaleChange();
}

void MonsterBehaviour::StopMove() {
  Agent->Speed = 0;
  Agent->SetVelocity(kZero);
}

void MonsterBehaviour::ChangeDestination(Vector3 end) {
  if (!Agent->IsEnabled() || Position().y > kMaxWalkingHeight) return Log::Info("agent state is error");
  Agent->SetDestination(end);
}

bool MonsterBehaviour::CheckStuck() {
  // With a complete path the state decides. Any other path status kills the unit at once.
  if (Agent->Status() == PathStatus::Complete) return AIState && AIState->CheckStuck();
  SelfDie();
  return true;
}

void MonsterBehaviour::RefreshDefendPosition() {
  const int wallIndex = BattleSceneBehaviour::Instance()->PlayerBaseBehaviour->CurrentWallIndex();
  // The first wall has no predecessor to measure growth from, and a zero post would mean a
  // division by zero.
  if (wallIndex <= 0 || DefendPosition == kZero) return;
  const float growth = PlayerBaseBehaviour::Radius - ToolKit::GetPlayerBaseRadiusByWallIndex(wallIndex - 1);
  // Lengthens the vector by `growth` and keeps its direction, measured from the origin. A post at
  // (6, 0, 8) is 10 away; if the radius grows from 12 to 14, the factor is 1.2 and the post moves
  // to (7.2, 0, 9.6), 12 away. Each call adds the growth again, so it must run once for each new
  // wall.
  DefendPosition *= growth / Length(DefendPosition) + 1;
}

bool MonsterBehaviour::CheckInDefendPosition() const { return DistanceTo(DefendPosition) <= kPostRadius; }

void MonsterBehaviour::MeleeHit() {
  // The target may have died between the start of the swing and this event. `MeleeRangeHit` goes
  // ahead without a target.
  if (TargetIsNullOrDie()) return;
  for (const auto& weapon : WeaponBehaviourList) weapon->MeleeHit();
}

void MonsterBehaviour::MeleeRangeHit() {
  for (const auto& weapon : WeaponBehaviourList) weapon->MeleeRangeHit();
}

void MonsterBehaviour::AttackEnd() {
  // The event may come after the unit has left its attack, for example through a stagger, and is
  // then ignored.
  if (auto* attack = StateAs<AtkState>()) attack->SetAttackEnded();
}

void AnimationEventReceiver::Describe(Type<AnimationEventReceiver>& type) {
  type.Method("MeleeHit", &AnimationEventReceiver::MeleeHit);
  type.Method("MeleeRangeHit", &AnimationEventReceiver::MeleeRangeHit);
  type.Method("LandEnd", &AnimationEventReceiver::LandEnd);
  type.Method("AttackEnd", &AnimationEventReceiver::AttackEnd);
}

void AnimationEventReceiver::OnCreated() {
  // If the unit above is not a `MonsterBehaviour`, the handle stays empty and the events are
  // dropped.
  m_MonsterBehaviour = Owner()->GetComponentInParent<FightBehaviour>().As<MonsterBehaviour>();
}

void AnimationEventReceiver::MeleeHit() {
  if (m_MonsterBehaviour) m_MonsterBehaviour->MeleeHit();
}

void AnimationEventReceiver::MeleeRangeHit() {
  if (m_MonsterBehaviour) m_MonsterBehaviour->MeleeRangeHit();
}

void AnimationEventReceiver::LandEnd() {
  if (m_MonsterBehaviour) m_MonsterBehaviour->LandEnd();
}

void AnimationEventReceiver::AttackEnd() {
  if (m_MonsterBehaviour) m_MonsterBehaviour->AttackEnd();
}

}  // namespace game

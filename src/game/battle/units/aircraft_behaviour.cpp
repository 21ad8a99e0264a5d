/*
 * Moves a flying unit by setting the velocity of its rigid body, which carries it on between
 * steps. While it lives, the state machine steers through KeepMove, and SoftTouch then pushes it
 * away from neighbours. Once its life is gone, C_FixedUpdate runs Fall instead, until it drops
 * below the map and DieHandler ends it. Touching an obstacle, the terrain or the player's base
 * skips the fall: OnTriggerEnter kills it on the spot and staggers monsters.
 */
#include "game/battle/units/aircraft_behaviour.h"

#include <array>

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/battle/scene/overlays/hp_adapter.h"
#include "game/battle/scene/weapons/hit_event.h"
#include "game/battle/units/ai/death_states.h"
#include "game/battle/units/ai/idle_states.h"
#include "game/battle/units/ai/move_states.h"
#include "game/battle/units/ai/shuttle_states.h"
#include "game/battle/units/battle_layers.h"
#include "game/battle/units/monster_behaviour.h"
#include "game/config/combat/fightable.h"
#include "game/core/setting.h"

namespace game {
namespace {

const Registered<AircraftBehaviour> kTypes;

constexpr float kAimTolerance = 10;
constexpr LayerMask kCrashLayers = BattleLayerEnum::Obstacle | BattleLayerEnum::Terrain | BattleLayerEnum::PlayerBase;

}  // namespace

void AircraftBehaviour::OnCreated() {
  constexpr float kMaxBound = 0.15f;
  constexpr Vector3 kClearance(2, 2, 2);
  ArmerBehaviour::OnCreated();
  m_CheckInterval = Random::Range(5, 7);
  m_BoundsSize = kClearance;
  // Set after the base call, which grants this to heroes only.
  HaveDeathAnimation = true;
  if (!Collider) return;
  // Adds a quarter of the collider's size, but no more than 0.15 in length: a size of (4, 0, 0)
  // gives 1, cut to 0.15, so the box is 2.15 along x.
  m_BoundsSize += MoveTowards(kZero, Collider->WorldBounds().Size() * 0.25f, kMaxBound);
  Collider->IsTrigger = true;
}

void AircraftBehaviour::BattleInit(FightablePtr fightable, game::BattleCamp battleCamp) {
  ArmerBehaviour::BattleInit(std::move(fightable), battleCamp);
  // The body is freed directly, because AIBehaviour::SetKinematic would switch gravity on as well.
  Rigidbody->SetKinematic(false);
  FieldType = FightableFieldType::Air;
  m_ForceLocalXAngleToZero = GetAIType() == AIType::AirHeroPatrol2;
}

void AircraftBehaviour::OnLeaveBattle() {
  ArmerBehaviour::OnLeaveBattle();
  SetKinematic(true);  // Or it would drift out of its pool.
}

AIStatePtr AircraftBehaviour::GetBornState() { return std::make_shared<AircraftBornState>(); }
AIStatePtr AircraftBehaviour::GetDeathState() { return std::make_shared<AircraftDeathState>(); }

AIStatePtr AircraftBehaviour::GetMoveState() {
  if (GetAIType() == AIType::AirHeroPatrol) return std::make_shared<HeroAirMoveState>();
  if (GetAIType() == AIType::Normal) return std::make_shared<AircraftMoveState>();
  return ArmerBehaviour::GetMoveState();
}

void AircraftBehaviour::C_FixedUpdate() {
  if (Fightable->IsDie()) return Fall();
  ArmerBehaviour::C_FixedUpdate();
}

void AircraftBehaviour::Fall() {
  if (Position().y < Setting::Instance()->MapBottomY) return DieHandler();
  if (HPAdapter) HPAdapter->SetIsVisiable(false);
  // Gravity is used as a velocity, so the fall doesn't speed up: at 10 a second, a step of 0.02 s
  // drops it by 0.2.
  Owner()->SetPosition(Position() + Physics::Gravity() * BattleSceneBehaviour::FixedDeltaTime());
  if (GetAIType() == AIType::Shuttle) KeepMove(Flat(Owner()->Forward()), false);
}

void AircraftBehaviour::RunAIState() {
  ArmerBehaviour::RunAIState();
  // The push comes after the state's step, or an immediate KeepMove would wipe it out.
  SoftTouch();
}

void AircraftBehaviour::KeepMove(Vector3 dir, bool immediately) {
  constexpr float kEasing = 0.1f;
  const Vector3 wanted = Normalized(dir) * Fightable->RealSpeed();
  // The easing covers a tenth of the difference per call: from rest towards 10 the speed goes 1,
  // 1.9, 2.71.
  Rigidbody->SetVelocity(immediately ? wanted : Lerp(Rigidbody->Velocity(), wanted, kEasing));
}

void AircraftBehaviour::StopMove() {
  // A kinematic body takes no velocity, so it is freed first.
  Rigidbody->SetKinematic(false);
  Rigidbody->SetVelocity(kZero);
  Rigidbody->SetAngularVelocity(kZero);
}

void AircraftBehaviour::BattleTimeScaleChange() {
  ArmerBehaviour::BattleTimeScaleChange();
  // The body would keep drifting on its last velocity through a pause.
  if (BattleSceneBehaviour::PauseBattle()) StopMove();
}

bool AircraftBehaviour::IsAimedAtPosition(Vector3 target) const {
  // A level aircraft can't pitch towards a target above or below it, so it counts as aimed at
  // once.
  return m_ForceLocalXAngleToZero || Faces(target - Center(), kAimTolerance);
}

void AircraftBehaviour::SoftTouch() {
  // The count stands still during birth. With an interval of 5, the box is tested at counts 0, 5,
  // 10 and so on.
  if (IsBeingBorn() || m_StepCount++ % m_CheckInterval != 0) return;
  std::array<Handle<engine::Collider>, 5> buffer;
  const auto touched =
      Physics::OverlapBox(buffer, Position(), m_BoundsSize, Owner()->Rotation(), BattleLayerEnum::Attacker);
  // More than one collider means company besides its own, so the count restarts and the next step
  // tests again, for as long as they touch.
  if (touched.size() > 1) m_StepCount = 0;
  for (const auto& other : touched) {
    if (other == Collider) continue;
    if (const auto unit = other->GetComponent<FightBehaviour>()) HandleSoftTouch(unit, 1);
  }
}

void AircraftBehaviour::HandleSoftTouch(const FightBehaviour* target, float mutiple) {
  constexpr float kSameSpot = 0.0001f;
  constexpr float kNudge = 0.25f;
  Vector3 away = Center() - target->Center();
  // Two units on the same spot give no direction to part in, so a random horizontal one is drawn.
  if (Length(away) < kSameSpot) {
    away.x = Random::Range(-1.0f, 1.0f);
    away.z = Random::Range(-1.0f, 1.0f);
  }
  Rigidbody->SetVelocity(Rigidbody->Velocity() + Normalized(away) * kNudge * mutiple);
}

void AircraftBehaviour::OnTriggerEnter(engine::Collider& other) {
  if (!Fightable || IsDeathHandled() || IgnoreTrigger || !(LayerBit(other.Owner()->Layer()) & kCrashLayers)) return;
  // Read before StopMove clears the velocity, since the speed becomes the power of the stagger.
  const float speed = Length(Rigidbody->Velocity());
  Fightable->SetCurLife(ZVInt::Zero);
  IsDie = true;
  DieHandler();
  StaggerMonstersAround(speed);
  StopMove();
  // StopMove leaves the body free, so it is held only afterwards.
  SetKinematic(true);
}

void AircraftBehaviour::StaggerMonstersAround(float power) {
  constexpr float kRadius = 3;
  constexpr float kReach = 8192;
  const ZVInt scratch(0.01f);
  for (const RayHit& hit : Physics::SphereCastAll({Center(), kUp}, kRadius, kReach)) {
    // The sweep returns whatever it meets, so anything without a MonsterBehaviour is passed over.
    const auto monster = hit.Target ? hit.Target->GetComponent<MonsterBehaviour>() : nullptr;
    if (monster) monster->OnAmmoHit(HitEvent(monster, {}, scratch, hit.Point, Center() - hit.Point, power, true));
  }
}

}  // namespace game

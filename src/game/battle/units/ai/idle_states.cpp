/*
 * Brings a unit onto the field and, when it has nothing to fight, has it look for a target. A born
 * unit is lifted to its drop height, sinks step by step to DropPosition, plays its landing and
 * then goes to its no-target state. The derived states here change parts of that: monsters wait
 * first, and aircraft replace both DropPosition and the speed. Skills are locked on entering birth
 * and unlocked in OnExit, so the two must stay paired.
 */
#include "game/battle/units/ai/idle_states.h"

#include "engine/navigation/nav_agent.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/battle/scene/buffs/battle_buff_mgr.h"
#include "game/battle/scene/buffs/self_destruction_buff.h"
#include "game/battle/units/ai/air_states.h"
#include "game/battle/units/ai/move_states.h"
#include "game/battle/units/heroes/i_hero.h"
#include "game/battle/units/monster_behaviour.h"
#include "game/config/combat/monster.h"
#include "game/core/assets/audio_adapter.h"
#include "game/core/assets/resources_loader.h"
#include "game/core/setting.h"

namespace game {

void IdleState::OnEnter(AIBehaviour* holder) {
  AIState::OnEnter(holder);
  Holder->SetKinematic(true);
  Holder->SetTarget(nullptr);
  Holder->StopMove();
  Holder->StopFire();
}

AIStatePtr IdleState::OnStep() {
  if (FightBehaviour* found = FindTargetOrBase()) Holder->SetTarget(found);
  // An attacker that finds nothing makes for the base; another unit goes on standing.
  if (Holder->TargetIsNullOrDie() && Holder->IsAttacker()) Holder->SetTarget(PlayerBase());
  if (Holder->TargetIsNullOrDie()) return Stay();

  const float dis = Holder->DistanceToTarget();
  if (!Fightable->InAlert(Holder->Target, dis)) {
    Holder->SetTarget(nullptr);
    return Stay();
  }
  // Tested before the range, so a unit with this buff runs at its target even when it could
  // already attack from here.
  if (Holder->HasBuff<SelfDestructionBuff>()) return std::make_shared<SelfDestructionMoveState>();
  return Fightable->InAtkRange(dis) ? Holder->GetAtkState() : Holder->GetMoveState();
}

void IdleState::OnExit() {
  AIState::OnExit();
  Holder->SetKinematic(true);
}

BornState::BornState() {
  AnimatorState = game::AnimatorState::Born;
  IsBornState = true;
}

void BornState::OnEnter(AIBehaviour* holder) {
  constexpr float kDefaultDropHeight = 150;
  holder->SetCanReleaseSkill(false);
  IdleState::OnEnter(holder);
  BornPosY = MonsterRecord() ? MonsterRecord()->DropHeight : kDefaultDropHeight;
  Holder->SetKinematic(true);
  Holder->Owner()->SetPosition(WithHeight(Holder->Position(), BornPosY));
  DropPosition = Flat(Holder->Position());
  if (const auto monster = Holder.As<MonsterBehaviour>()) {
    // The agent is off during the fall, since Drop sets the position directly.
    monster->Agent->SetEnabled(false);
    if (const auto ground = SampleGround(Holder->Center())) DropPosition = *ground + kUp * monster->Agent->BaseOffset;
  }
  m_LandAnimationLength = Holder->LandAnimationLength;
  m_DropSpeed = Setting::Instance()->DropSpeed;
}

AIStatePtr BornState::OnStep() {
  if (m_IsDrop) {
    Drop();
    return Stay();
  }
  // Counts only once the fall has ended. Land or the spent clip length, whichever comes first,
  // ends the state.
  m_LandAnimationLength -= BattleSceneBehaviour::FixedDeltaTime();
  return m_IsLanded || m_LandAnimationLength <= 0 ? Holder->GetNoTargetState() : Stay();
}

void BornState::Drop() {
  const Vector3 lower = Holder->Position() + kDown * m_DropSpeed * BattleSceneBehaviour::FixedDeltaTime();
  // A step that would reach or pass the landing point stops on it: from 0.3 above, a step of 0.5
  // is cut to 0.3 and the landing begins.
  m_IsDrop = lower.y > DropPosition.y;
  Holder->Owner()->SetPosition(m_IsDrop ? lower : DropPosition);
  if (!m_IsDrop) PlayLandAnimation();
}

void BornState::PlayLandAnimation() {
  // Without a clip the state is marked as landed at once, and the next step leaves it.
  if (!Holder->HaveLandAnimation) return Land();
  Holder->SetAnimatorTrigger(AnimatorConstParameters::Land);
  Holder->SetAnimatorState(game::AnimatorState::None);
}

void BornState::PlayBornSoundAndEffect() {
  const std::string& effect = Fightable->BornEffect;
  m_BornEffect = Holder.As<IHero>() ? ResourcesLoader::RentGameObject(effect, Flat(Holder->Center()), kNoRotation)
                                    : ResourcesLoader::RentGameObject(effect, Holder->Owner());
  ResourcesLoader::RentSound(Fightable->BornSound, Holder->Center(), Holder->SelfCenterAnchorTransform);
}

void BornState::OnExit() {
  ResourcesLoader::ReturnGameObject(Fightable->BornEffect, std::exchange(m_BornEffect, nullptr));
  Holder->SetCanReleaseSkill(true);
  IdleState::OnExit();
}

void MonsterBornState::OnEnter(AIBehaviour* holder) {
  BornState::OnEnter(holder);
  m_WaitTime = Random::Value();
}

AIStatePtr MonsterBornState::OnStep() {
  if (m_WaitTime <= 0) return BornState::OnStep();
  m_WaitTime -= BattleSceneBehaviour::FixedDeltaTime();
  // Reached on the one step that uses up the wait; the fall starts on the next.
  if (m_WaitTime <= 0) PlayBornSoundAndEffect();
  return Stay();
}

void AircraftBornState::OnEnter(AIBehaviour* holder) {
  BornState::OnEnter(holder);
  PlayBornSoundAndEffect();
  // Set after BornState::OnEnter, which would otherwise overwrite it with a point on the ground.
  DropPosition = WithHeight(Holder->Position(), AirState::ScatteredFlyHeight(*Fightable));
  m_IsShuttle = MonsterRecord() && static_cast<AIType>(MonsterRecord()->AIType) == AIType::Shuttle;
}

AIStatePtr AircraftBornState::OnStep() {
  const Setting& setting = *Setting::Instance();
  const Curve& speeds = m_IsShuttle ? setting.ShuttleDropSpeed : setting.HelicopterDropSpeed;
  // This is 1 at the birth height and 0 at the flying height: born at 150 and bound for 30, an
  // aircraft at 90 has 0.5 left. The curve's value there scales the general drop speed, and has to
  // be set before BornState::OnStep uses it.
  const float shareLeft = InverseLerp(DropPosition.y, BornPosY, Holder->Position().y);
  m_DropSpeed = speeds.Evaluate(shareLeft) * setting.DropSpeed;
  if (const FightBehaviour* base = PlayerBase()) Holder->RotateTo(base->Center());
  return BornState::OnStep();
}

}  // namespace game

/*
 * Gives the bunker a fixed half circle of fire, and the wall an open state that is set at its
 * birth and later decides whether it breaks apart.
 */
#include "game/battle/units/structures.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/battle/units/ai/atk_states.h"

namespace game {
namespace {

const Registered<PillboxBehaviour, ShieldWallBehaviour> kTypes;

}  // namespace

AIStatePtr PillboxBehaviour::GetBornState() { return std::make_shared<PillboxState>(); }

bool PillboxBehaviour::InAtkAngle(Vector3 position) {
  const float yaw = YawBetween(Owner()->Forward(), Flat(position - Position()));
  // The yaw runs round the full circle, so 80 degrees to the left reads as 280 and passes, while
  // 100 and 260 lie behind.
  return yaw <= 90 || yaw >= 270;
}

void ShieldWallBehaviour::OnCreated() {
  AIBehaviour::OnCreated();
  // Half the depth is the way from the box's centre to its face: a depth of 2 gives 1.
  if (const auto box = Collider.As<BoxCollider>()) ColiderOffset = box->Size.z / 2;
  AlwasShowHP = true;
}

void ShieldWallBehaviour::BattleInit(FightablePtr fightable, game::BattleCamp battleCamp) {
  constexpr int kShakeSid = 3;
  AIBehaviour::BattleInit(std::move(fightable), battleCamp);
  // A wall without an animator stays closed, so `ExplodeSelf` does nothing for it.
  if (HasAnimator) SetAnimator(true);
  BattleSceneBehaviour::Instance()->ShakeCamera(kShakeSid);
}

AIStatePtr ShieldWallBehaviour::GetBornState() { return std::make_shared<EmptyState>(); }

void ShieldWallBehaviour::SetAnimator(bool open) {
  m_IsOpen = open;
  if (Animator) Animator->SetBool(AnimatorConstParameters::Open, open);
}

void ShieldWallBehaviour::ExplodeSelf() {
  if (m_IsOpen) AIBehaviour::ExplodeSelf();
}

}  // namespace game

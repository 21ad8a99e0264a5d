/*
 * Stops a dying unit's fire, starts its death animation and then, by kind, rents a drop effect for
 * an aircraft or counts down to a hero's end.
 */
#include "game/battle/units/ai/death_states.h"

#include "engine/physics/collider.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/battle/units/heroes/i_hero.h"
#include "game/config/combat/monster.h"
#include "game/core/assets/resources_loader.h"

namespace game {

void DeathState::OnEnter(AIBehaviour* holder) {
  AIState::OnEnter(holder);
  Holder->SetAnimatorState(game::AnimatorState::Death);
  // Not every state stops these as it is left.
  Holder->StopFire();
  // Units of other field types keep their motion.
  if (Holder->FieldType == FightableFieldType::Ground) Holder->StopMove();
}

void AircraftDeathState::OnEnter(AIBehaviour* holder) {
  DeathState::OnEnter(holder);
  if (Holder->Collider) Holder->Collider->IsTrigger = true;
  if (!MonsterRecord()) return;
  m_DropEffectPath = MonsterRecord()->DropEffect;
  m_DropEffect = ResourcesLoader::RentGameObject(m_DropEffectPath, Holder->SelfCenterAnchorTransform.Get());
}

void AircraftDeathState::OnExit() {
  // The path was stored on entry, so the effect goes back under the name it was rented by. The
  // exchange clears the handle, so it is not returned twice.
  ResourcesLoader::ReturnGameObject(m_DropEffectPath, std::exchange(m_DropEffect, nullptr));
  DeathState::OnExit();
}

AIStatePtr HeroDeathState::OnStep() {
  m_Exist -= BattleSceneBehaviour::FixedDeltaTime();
  if (m_Exist > 0) return Stay();
  if (IHero* hero = HolderAs<IHero>()) hero->OnDieAnimationPlayEnd();
  return Stay();
}

}  // namespace game

/// Components that send a rented object back to its pool.
#include "game/core/assets/pool_return.h"

#include <utility>

#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/core/assets/resources_loader.h"
#include "game/core/messenger.h"
#include "game/ui/framework/tween/ui_play_tween.h"

namespace game {
namespace {
// Gives rented objects back by three routes: after a count of battle or engine time, after a count
// of frame time, or when the battle scene is cleared. The timed ones are reset on being enabled
// and disable themselves when done, which keeps them from returning the object again. Each returns
// it under the name or path it was given at the rent, so that has to be set first.
const Registered<ResetTimeBehaviour, ReturnResoucreToPool, PlayClickEffectTween, ReturnResourceOnBattleClean> kTypes;
}

void ResetTimeBehaviour::ResetTime(const std::string& name) {
  PrefabName = name;
  InitTime = BattleSceneBehaviour::FixedTime;
}

void ResetTimeBehaviour::OnEnabled() { InitTime = BattleSceneBehaviour::FixedTime; }

void ReturnResoucreToPool::Describe(Type<ReturnResoucreToPool>& type) {
  type.Field("Time", &ReturnResoucreToPool::Time);
  type.Field("UseEngineFixedUpdate", &ReturnResoucreToPool::UseEngineFixedUpdate);
}

void ReturnResoucreToPool::OnEnabled() {
  ResetTimeBehaviour::OnEnabled();
  // Also calls off a return that is still waiting for its frame, since DelayedReturnToPool looks
  // at this flag.
  m_Return = false;
  m_CurTime = 0;
}

void ReturnResoucreToPool::OnUpdate() {
  m_CurTime += UseEngineFixedUpdate ? engine::Time::kFixedDelta : BattleSceneBehaviour::FixedDeltaTime();
  // Disabling leads to OnDisabled, so running out of time and being deactivated share one way
  // back.
  if (m_CurTime >= Time) SetEnabled(false);
}

void ReturnResoucreToPool::OnDisabled() {
  // Not at once: the object may be in the middle of its parent's deactivation.
  if (!std::exchange(m_Return, true)) StartTask(this, DelayedReturnToPool());
}

Routine ReturnResoucreToPool::DelayedReturnToPool() {
  co_await NextFrame();
  if (!m_Return) co_return;  // Running again, perhaps for another renter.
  // Should this lead to OnDisabled, m_Return is still true and no second task starts.
  SetEnabled(false);         // So that the next rent starts the count afresh.
  ResourcesLoader::ReturnGameObject(PrefabName, Owner());
}

void PlayClickEffectTween::Describe(Type<PlayClickEffectTween>& type) {
  type.Field("ReturnTime", &PlayClickEffectTween::ReturnTime);
}

void PlayClickEffectTween::OnEnabled() {
  ResetTimeBehaviour::OnEnabled();
  m_CurTime = 0;
  if (const auto tween = GetComponent<UIPlayTween>()) tween->Play(true);
}

// Counts frame time rather than battle time, and returns the object after ReturnTime whether or
// not the tween has ended or exists.
void PlayClickEffectTween::OnUpdate() {
  m_CurTime += Time::Delta();
  if (m_CurTime < ReturnTime) return;
  ResourcesLoader::ReturnGameObject(PrefabName, Owner());
  // Stops the updates, which would otherwise return the object again in the next frame.
  SetEnabled(false);
}

void ReturnResourceOnBattleClean::Init(const std::string& path) {
  m_Path = path;
  // An object rented again may still be listening from last time; without this it would be
  // registered twice.
  StopListening();
  Messenger::AddListener(EGameEvent::E_ClearBattleScene, this, &ReturnResourceOnBattleClean::OnClearBattleScene);
}

void ReturnResourceOnBattleClean::OnClearBattleScene() {
  // One clearing returns the object once; the next Init listens anew.
  StopListening();
  ResourcesLoader::ReturnGameObject(m_Path, Owner());
}

void ReturnResourceOnBattleClean::StopListening() {
  Messenger::RemoveListener(EGameEvent::E_ClearBattleScene, this, &ReturnResourceOnBattleClean::OnClearBattleScene);
}

}  // namespace game

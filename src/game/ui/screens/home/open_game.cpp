/*
 * Shows the opening story while keeping the battle paused behind it. Each change of the battle
 * time pauses the battle again until the player continues, which becomes possible once the typing
 * has finished. Continuing starts the fade and lets the battle run, and a delayed call then hides
 * the screen and announces the offline award.
 */
#include "game/ui/screens/home/open_game.h"

#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/core/messenger.h"
#include "game/core/time_event_manager.h"
#include "game/ui/framework/tween/ui_tweener.h"

namespace game {
namespace {

const Registered<OpenGameView, OpenGameControl> kTypes;

}  // namespace

void OpenGameView::OnCreated() {
  PlayTween = Owner()->GetComponentsInChildren<UITweener>();
  UIBaseView::OnCreated();
}

void OpenGameControl::Describe(Type<OpenGameControl>& type) {
  type.Base<UIBaseControl>();
  type.Field("CanContinueProperty", &OpenGameControl::CanContinueProperty);
  type.Method("OnClickContinue", &OpenGameControl::OnClickContinue);
}

void OpenGameControl::Show(ShowParameter parameter) {
  if (IsShow()) return;
  // An earlier showing has left it faded out.
  for (UITweener* tweener : m_View->PlayTween) tweener->ResetToBeginning();
  // The tweeners are reset before this call, so the story does not appear in its faded state.
  UIBaseControl::Show(std::move(parameter));
}

void OpenGameControl::AddListener() {
  Messenger::AddListener(EGameEvent::E_OpenTypeFinish, this, &OpenGameControl::PauseGame);
  Messenger::AddListener(EGameEvent::E_BattleTimeChange, this, &OpenGameControl::HoldBattle);
}

void OpenGameControl::RemoveListener() {
  Messenger::RemoveListener(EGameEvent::E_OpenTypeFinish, this, &OpenGameControl::PauseGame);
  Messenger::RemoveListener(EGameEvent::E_BattleTimeChange, this, &OpenGameControl::HoldBattle);
}

void OpenGameControl::PauseGame() {
  CanContinueProperty = true;
  BattleSceneBehaviour::SetPauseBattle(true);
}

/// The story types a letter a frame at most, so on a slow machine the whole first battle could pass behind it.
void OpenGameControl::HoldBattle(float) {
  // Once the fade has begun this must stop pausing, or it would undo the resume in
  // `OnClickContinue`.
  if (!m_IsClosing) BattleSceneBehaviour::SetPauseBattle(true);
}

void OpenGameControl::OnClickContinue() {
  constexpr float kFadeSeconds = 1;
  // The order of the two tests counts: a click that comes too early must not set `m_IsClosing`. A
  // second click during the fade finds it set and schedules no second `Close`.
  if (!CanContinueProperty || std::exchange(m_IsClosing, true)) return;
  for (UITweener* tweener : m_View->PlayTween) tweener->SetEnabled(true);
  BattleSceneBehaviour::SetPauseBattle(false);
  TimeEventManager::DelayAction(kFadeSeconds, {this, &OpenGameControl::Close});
}

void OpenGameControl::Close() {
  // Cleared so that the next showing holds the battle and accepts a click again.
  m_IsClosing = false;
  Hide();
  Messenger::Broadcast(EGameEvent::E_GotOffLineAward);
}

}  // namespace game

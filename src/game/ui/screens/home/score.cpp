/*
 * Runs the rating prompt over a paused battle. Selecting a star lights it and those before it,
 * then blocks further input until a delayed call closes the prompt. Closing resumes the battle and
 * goes back one screen. The shared `ScoreCanPop` flag is turned off by a choice below five stars
 * or by `OnOpenSuccess`.
 */
#include "game/ui/screens/home/score.h"

#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/core/time_event_manager.h"
#include "game/ui/framework/tween/ui_play_tween.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/view_manager.h"

namespace game {
namespace {

const Registered<ScoreView, ScoreControl, ScoreBaseStarItem> kTypes;

constexpr float kCloseDelay = 1;  // Seconds of real time.

}  // namespace

void ScoreBaseStarItem::Describe(Type<ScoreBaseStarItem>& type) {
  type.Field("IsShineProperty", &ScoreBaseStarItem::IsShineProperty);
}

void ScoreView::Describe(Type<ScoreView>& type) {
  type.Base<UIBaseView>();
  type.Field("ScorePanel", &ScoreView::ScorePanel);
}

// The panel object must carry a `UIPlayTween`, which `Show` plays. The stars get the indices 0 to
// 4.
ScoreControl::ScoreControl(ScoreView* view) : ControlOf(view), m_Anim(view->ScorePanel->GetComponent<UIPlayTween>()) {
  for (int i = 0; i < m_StarNum; ++i) ScoreBaseList.Add(std::make_shared<ScoreBaseStarItem>(i));
  ScoreBaseList.OnSelectionChange.Add(this, &ScoreControl::OnStarChange);
}

void ScoreControl::Describe(Type<ScoreControl>& type) {
  type.Base<UIBaseControl>();
  type.Field("ScoreBaseList", &ScoreControl::ScoreBaseList);
  type.Method("OnOpenSuccess", &ScoreControl::OnOpenSuccess);
  type.Method("OnClickClose", &ScoreControl::OnClickClose);
}

void ScoreControl::Show(ShowParameter parameter) {
  UIBaseControl::Show(parameter);
  m_Anim->Play(true);
  RefreshStars();
  BattleSceneBehaviour::SetPauseBattle(true);
}

void ScoreControl::RefreshStars() {
  for (const auto& star : ScoreBaseList.Items()) star->IsShineProperty = star->Index < m_StarIndex;
}

void ScoreControl::OnStarChange() {
  const auto star = ScoreBaseList.SelectedItem();
  if (!star || m_IsClosing) return;
  // Choosing the third star, index 2, gives 3, so indices 0, 1 and 2 shine.
  m_StarIndex = star->Index + 1;
  RefreshStars();
  // Five stars leave the flag alone here.
  if (m_StarIndex != m_StarNum) ViewManager::Instance()->ScoreCanPop = false;
  m_IsClosing = true;
  TimeEventManager::DelayAction(kCloseDelay, {this, &ScoreControl::CloseAfterChoice});
}

void ScoreControl::CloseAfterChoice() {
  // Cleared first, because `OnClickClose` does nothing while it is set.
  m_IsClosing = false;
  // Going back would close whatever has opened over the prompt in the meantime.
  if (UIManager::Instance()->CurrentUIControl.get() == this) OnClickClose();
}

void ScoreControl::OnOpenSuccess() { ViewManager::Instance()->ScoreCanPop = false; }

void ScoreControl::OnClickClose() {
  // A press during the delay is ignored; otherwise the prompt would close before the chosen stars
  // have been seen.
  if (m_IsClosing) return;
  BattleSceneBehaviour::SetPauseBattle(false);
  UIManager::Instance()->Back();
}

}  // namespace game

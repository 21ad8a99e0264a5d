/*
 * Starts the UITweener components of one group together and reports when they are done. Play
 * subscribes OnFinished to each matching tweener and counts it in mActive; each finish lowers the
 * count, and the one that brings it to zero runs the finish list. The smaller components decide
 * when a player runs: at activation, at an interval or on a tab change.
 */
#include "game/ui/framework/tween/ui_play_tween.h"

#include "game/core/time_event_manager.h"
#include "game/ui/framework/tween/tweens.h"
#include "game/ui/screens/home/main_screen.h"

namespace game {
namespace {

using AnimationOrTween::Direction;

const Registered<UIPlayTween, PlayTweenOnEnable, PlayTweenOnLoopTime, PlayTweenOnCollectionChange> kTypes;

}  // namespace

void UIPlayTween::Describe(Type<UIPlayTween>& type) {
  type.Field("tweenTarget", &UIPlayTween::tweenTarget);
  type.Field("tweenGroup", &UIPlayTween::tweenGroup);
  type.Field("playDirection", &UIPlayTween::playDirection);
  type.Field("resetOnPlay", &UIPlayTween::resetOnPlay);
  type.Field("resetIfDisabled", &UIPlayTween::resetIfDisabled);
  type.Field("includeChildren", &UIPlayTween::includeChildren);
  type.Field("onFinished", &UIPlayTween::onFinished);
  type.Field("eventReceiver", &UIPlayTween::eventReceiver);
  type.Field("callWhenFinished", &UIPlayTween::callWhenFinished);
  type.Method("Play", &UIPlayTween::Play);
}

void UIPlayTween::OnCreated() {
  // A valid finish list wins over the receiver, so a completion is not reported through both.
  if (!eventReceiver || !EventDelegate::IsValid(onFinished)) return;
  eventReceiver = nullptr;
  callWhenFinished.clear();
}

void UIPlayTween::Play(bool forward) {
  const SceneObject& target = tweenTarget ? *tweenTarget : *Owner();
  mTweens = includeChildren ? target.GetComponentsInChildren<UITweener>() : target.GetComponents<UITweener>();
  mActive = 0;
  // Under Reverse, Play(true) runs from `to` back to `from`. Toggle ignores the argument.
  if (playDirection == Direction::Reverse) forward = !forward;

  // A tweener can finish inside its own Play, and its callbacks may call this method again, which
  // replaces mTweens; hence the copy.
  for (UITweener* tween : std::vector(mTweens)) {
    if (!tween || tween->tweenGroup != tweenGroup || tween->Owner()->Name() == "ClickEffect") continue;
    ++mActive;
    const bool isToggle = playDirection == Direction::Toggle;
    // Play comes first because ResetToBeginning reads the direction that it sets. Toggle is never
    // reset, since it picks its direction from the present factor.
    if (!isToggle && (resetOnPlay || (resetIfDisabled && !tween->IsEnabled()))) {
      tween->Play(forward);
      tween->ResetToBeginning();
    }
    EventDelegate::Add(tween->onFinished, {this, &UIPlayTween::OnFinished}, true);
    isToggle ? tween->Toggle() : tween->Play(forward);
  }
}

void UIPlayTween::SetSpeed(float speed) {
  for (UITweener* tween : mTweens) {
    if (tween) tween->SetSpeed(speed);
  }
}

void UIPlayTween::OnFinished() {
  if (--mActive != 0 || current) return;
  current = this;
  EventDelegate::Execute(onFinished);
  if (eventReceiver && !callWhenFinished.empty()) eventReceiver->Send(callWhenFinished);
  // The message goes out at most once; later completions run only the finish list.
  eventReceiver = nullptr;
  current = nullptr;
}

void PlayTweenOnEnable::Describe(Type<PlayTweenOnEnable>& type) {
  type.Field("ExistTime", &PlayTweenOnEnable::ExistTime);
}

void PlayTweenOnEnable::OnEnabled() {
  GetComponent<UIPlayTween>()->Play(true);
  if (ExistTime > 0) TimeEventManager::DelayAction(ExistTime, {this, [this] { Owner()->SetActive(false); }});
}

void PlayTweenOnLoopTime::Describe(Type<PlayTweenOnLoopTime>& type) {
  type.Field("LoopTime", &PlayTweenOnLoopTime::LoopTime);
}

Routine PlayTweenOnLoopTime::Loop() {
  const Handle<UIPlayTween> player = GetComponent<UIPlayTween>();
  // Otherwise a replay would begin at factor 1, where a forward run ended, and finish almost at
  // once.
  player->resetOnPlay = true;
  player->Play(true);
  while (LoopTime > 0) {
    // Counted from one start to the next, not from the end of the animation.
    co_await Seconds(LoopTime);
    player->Play(true);
  }
}

void PlayTweenOnCollectionChange::Describe(Type<PlayTweenOnCollectionChange>& type) {
  type.Field("UIPlayTween", &PlayTweenOnCollectionChange::UIPlayTween);
  type.Field("TweenPosition", &PlayTweenOnCollectionChange::TweenPosition);
}

void PlayTweenOnCollectionChange::PlayTween(int currentIndex) {
  if (!TweenPosition) return;
  constexpr int kMiddleTab = 2;
  // Both ends must be set before the reset, which applies `from` immediately.
  TweenPosition->from = TweenPosition->Owner()->LocalPosition();
  // Tab 2 is at zero: tab 0 gives -2 widths, tab 3 gives +1.
  TweenPosition->to = kRight * BottomButtonListItem::UnSelectedSizeDelta.x * float(currentIndex - kMiddleTab);
  TweenPosition->ResetToBeginning();
  TweenPosition->PlayForward();
  if (UIPlayTween) UIPlayTween->Play(true);
}

}  // namespace game

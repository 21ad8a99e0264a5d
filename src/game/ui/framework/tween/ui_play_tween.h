/// The player that starts a group of tweeners together, and the components that play one by themselves.
#pragma once

#include "game/ui/framework/tween/ui_tweener.h"

namespace game {

class TweenPosition;

class UIPlayTween : public Component {
 public:
  /// The player whose finish list is running.
  static inline UIPlayTween* current = nullptr;

  Handle<SceneObject> tweenTarget;  ///< None means its own object.
  int tweenGroup = 0;
  AnimationOrTween::Direction playDirection = AnimationOrTween::Direction::Forward;
  bool resetOnPlay = false;
  bool resetIfDisabled = false;
  bool includeChildren = false;
  /// Runs once every tweener of the last Play has finished, and so never for an empty group.
  EventDelegate::List onFinished;
  Handle<SceneObject> eventReceiver;
  std::string callWhenFinished;

  static void Describe(Type<UIPlayTween>& type);

  void Play(bool forward);
  /// For the tweeners that the last Play found.
  void SetSpeed(float speed);

 private:
  void OnCreated() override;
  void OnFinished();

  std::vector<Handle<UITweener>> mTweens;
  int mActive = 0;
};

/// Plays its object's player at each activation.
class PlayTweenOnEnable : public Component {
 public:
  /// When above 0, the object is deactivated after this many real seconds.
  float ExistTime = 0;

  static void Describe(Type<PlayTweenOnEnable>& type);

 private:
  void OnEnabled() override;
};

/// Replays its object's player for as long as it is active.
class PlayTweenOnLoopTime : public Component {
 public:
  float LoopTime = 1;

  static void Describe(Type<PlayTweenOnLoopTime>& type);

 private:
  void OnEnabled() override { Start(Loop()); }
  void OnDisabled() override { StopAllRoutines(); }
  Routine Loop();
};

/// Slides the bottom bar's highlight to the selected tab.
class PlayTweenOnCollectionChange : public Component {
 public:
  Handle<game::UIPlayTween> UIPlayTween;
  Handle<game::TweenPosition> TweenPosition;

  static void Describe(Type<PlayTweenOnCollectionChange>& type);
  void PlayTween(int currentIndex);
};

}  // namespace game

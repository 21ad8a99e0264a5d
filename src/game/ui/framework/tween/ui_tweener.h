/// The base of the components that animate one property of their object.
#pragma once

#include "engine/animation/curve.h"
#include "game/ui/framework/tween/event_delegate.h"

namespace game {

namespace AnimationOrTween {
enum class Direction { Reverse = -1, Toggle = 0, Forward = 1 };
}

/// Runs exactly while it is enabled, so one that must wait for a player is authored `enabled: false`.
class UITweener : public Component {
 public:
  enum class Method { Linear, EaseIn, EaseOut, EaseInOut, BounceIn, BounceOut };
  enum class Style { Once, Loop, PingPong };

  /// The tweener whose finish list is running.
  static inline UITweener* current = nullptr;

  Method method = Method::Linear;
  Style style = Style::Once;
  /// Applied after the easing; none is the identity.
  std::optional<Curve> animationCurve;
  bool ignoreTimeScale = true;
  float delay = 0;
  float duration = 1;
  bool steeperCurves = false;
  int tweenGroup = 0;
  bool useFixedUpdate = false;
  EventDelegate::List onFinished;
  Handle<SceneObject> eventReceiver;
  std::string callWhenFinished;

  static void Describe(Type<UITweener>& type);

  /// Goes on from where it stands.
  virtual void Play(bool forward = true);
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  /// The beginning of the direction that it last played in.
  void ResetToBeginning();
  void Toggle();
  void Sample(float factor, bool isFinished);
  virtual void SetStartToCurrentValue() {}
  virtual void SetEndToCurrentValue() {}

  /// Factor per second, negative in reverse.
  float amountPerDelta();
  float tweenFactor() const { return mFactor; }
  void SetTweenFactor(float factor) { mFactor = Clamp01(factor); }
  AnimationOrTween::Direction direction() const;
  /// Never below 1. It lasts until the tween finishes.
  float Speed() const { return std::max(m_Speed, 1.0f); }
  void SetSpeed(float speed) { m_Speed = speed; }

  void SetOnFinished(EventDelegate entry) { EventDelegate::Set(onFinished, std::move(entry)); }
  void AddOnFinished(EventDelegate entry) { EventDelegate::Add(onFinished, std::move(entry)); }
  void RemoveOnFinished(const EventDelegate& entry);

 protected:
  /// Puts the eased factor into the property.
  virtual void Apply(float factor, bool isFinished) = 0;
  /// Starts afresh as a plain, single, forward pass.
  void Restart(float seconds);

 private:
  static constexpr float kInstantRate = 1000;

  void OnStart() override { DoUpdate(); }
  void OnUpdate() override;
  void OnFixedUpdate() override;
  void OnDisabled() override { mStarted = false; }
  void DoUpdate();
  void Finish();
  float Ease(float factor) const;

  bool mStarted = false;
  double mStartTime = 0;
  float mDuration = 0;
  float mAmountPerDelta = kInstantRate;
  float mFactor = 0;
  float m_Speed = 0;
  EventDelegate::List mTemp;  ///< The finish list while it runs.
};

}  // namespace game

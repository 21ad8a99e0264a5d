/*
 * Moves a factor between 0 and 1 over time and hands its eased value to the subclass through
 * Apply. DoUpdate advances mFactor by the signed rate, wraps, mirrors or ends it according to the
 * style, and Sample shapes the result. The sign of mAmountPerDelta is the direction, and mStarted
 * tells whether the delay has begun to count.
 */
#include "game/ui/framework/tween/ui_tweener.h"

namespace game {
namespace {

float Square(float x) { return x * x; }

// Four parabolas that meet at height 1. The steepness cancels the division by kSpan: at x = 2 /
// 2.75 the second arc gives 0.5 squared + 0.75 = 1.
float Bounce(float x) {
  constexpr float kSpan = 2.75f;
  constexpr float kSteepness = kSpan * kSpan;
  if (x < 1 / kSpan) return kSteepness * Square(x);
  if (x < 2 / kSpan) return kSteepness * Square(x - 1.5f / kSpan) + 0.75f;
  if (x < 2.5f / kSpan) return kSteepness * Square(x - 2.25f / kSpan) + 0.9375f;
  return kSteepness * Square(x - 2.625f / kSpan) + 0.984375f;
}

float Fraction(float x) { return x - std::floor(x); }

}  // namespace

void UITweener::Describe(Type<UITweener>& type) {
  type.Field("method", &UITweener::method);
  type.Field("style", &UITweener::style);
  type.Field("animationCurve", &UITweener::animationCurve);
  type.Field("ignoreTimeScale", &UITweener::ignoreTimeScale);
  type.Field("delay", &UITweener::delay);
  type.Field("duration", &UITweener::duration);
  type.Field("steeperCurves", &UITweener::steeperCurves);
  type.Field("tweenGroup", &UITweener::tweenGroup);
  type.Field("useFixedUpdate", &UITweener::useFixedUpdate);
  type.Field("onFinished", &UITweener::onFinished);
  type.Field("eventReceiver", &UITweener::eventReceiver);
  type.Field("callWhenFinished", &UITweener::callWhenFinished);
  type.Method("PlayForward", &UITweener::PlayForward);
  type.Method("PlayReverse", &UITweener::PlayReverse);
  type.Method("ResetToBeginning", &UITweener::ResetToBeginning);
}

// The rate is recomputed only when the duration changes, and it keeps its sign: 0.5 seconds in
// reverse gives -2. A zero duration never reaches the division.
float UITweener::amountPerDelta() {
  if (duration == 0) return kInstantRate;
  if (duration != mDuration) {
    mDuration = duration;
    mAmountPerDelta = (mAmountPerDelta < 0 ? -1 : 1) / std::abs(duration);
  }
  return mAmountPerDelta;
}

AnimationOrTween::Direction UITweener::direction() const {
  return mAmountPerDelta < 0 ? AnimationOrTween::Direction::Reverse : AnimationOrTween::Direction::Forward;
}

void UITweener::Play(bool forward) {
  mAmountPerDelta = std::abs(amountPerDelta()) * (forward ? 1 : -1);
  // Only a tweener that was off waits out its delay again; a running one turns round where it
  // stands.
  if (!IsEnabled()) {
    SetEnabled(true);
    mStarted = false;
  }
  DoUpdate();
}

void UITweener::ResetToBeginning() {
  mStarted = false;
  mFactor = amountPerDelta() < 0 ? 1 : 0;
  // Shows the starting value at once, even if a delay follows.
  Sample(mFactor, false);
}

void UITweener::Toggle() {
  // Any factor above 0 goes back, even if the tweener was already in reverse.
  mAmountPerDelta = std::abs(amountPerDelta()) * (mFactor > 0 ? -1 : 1);
  SetEnabled(true);
}

// Clears the finish list, so callbacks must be added afterwards. The easing method and the delay
// stay as they were.
void UITweener::Restart(float seconds) {
  mStarted = false;
  mFactor = 0;
  duration = seconds;
  mAmountPerDelta = std::abs(amountPerDelta());
  style = Style::Once;
  animationCurve.reset();
  onFinished.clear();
  SetEnabled(true);
}

void UITweener::RemoveOnFinished(const EventDelegate& entry) {
  EventDelegate::Remove(onFinished, entry);
  // While the finish list runs its entries are in mTemp, and Finish would put a lasting one back.
  EventDelegate::Remove(mTemp, entry);
}

void UITweener::OnUpdate() {
  if (!useFixedUpdate) DoUpdate();
}

void UITweener::OnFixedUpdate() {
  if (useFixedUpdate) DoUpdate();
}

void UITweener::DoUpdate() {
  // Fixed updates use the game clock even when ignoreTimeScale is set.
  const bool isReal = ignoreTimeScale && !useFixedUpdate;
  const double now = isReal ? Time::RealNow() : Time::Now();
  float delta = isReal ? Time::RealDelta() : useFixedUpdate ? Time::kFixedDelta : Time::Delta();
  if (!std::exchange(mStarted, true)) {
    // The first step only fixes the start time and adds no progress, unless the duration is zero.
    delta = 0;
    mStartTime = now + delay;
  }
  if (now < mStartTime) return;

  mFactor += duration == 0 ? 1 : delta * amountPerDelta() * Speed();
  const bool isPastAnEnd = mFactor < 0 || mFactor > 1;
  if (style == Style::Loop && mFactor > 1) {
    mFactor = Fraction(mFactor);
  } else if (style == Style::PingPong && isPastAnEnd) {
    // The excess is reflected: 1.2 becomes 0.8 and -0.2 becomes 0.2.
    mFactor = mFactor > 1 ? 1 - Fraction(mFactor) : Fraction(-mFactor);
    mAmountPerDelta = -mAmountPerDelta;
  } else if (style == Style::Once && (isPastAnEnd || duration == 0)) {
    return Finish();
  }
  Sample(mFactor, false);
}

void UITweener::Finish() {
  mFactor = Clamp01(mFactor);
  Sample(mFactor, true);
  m_Speed = 1;
  // Disabled before the callbacks run, so that one of them can start the tweener again.
  SetEnabled(false);
  if (current == this) return;

  UITweener* const outer = std::exchange(current, this);
  // With the list moved out, entries added by a callback wait for the next finish. One-shot
  // entries are then dropped and the others put back.
  mTemp = std::exchange(onFinished, {});
  EventDelegate::Execute(mTemp);
  for (EventDelegate& entry : std::exchange(mTemp, {})) {
    if (!entry.oneShot) EventDelegate::Add(onFinished, std::move(entry));
  }
  if (eventReceiver && !callWhenFinished.empty()) eventReceiver->Send(callWhenFinished);
  current = outer;
}

void UITweener::Sample(float factor, bool isFinished) {
  const float eased = Ease(Clamp01(factor));
  // The curve may leave the range 0 to 1; whether that reaches the property is up to Apply.
  Apply(animationCurve ? animationCurve->Evaluate(eased) : eased, isFinished);
}

float UITweener::Ease(float v) const {
  switch (method) {
    case Method::EaseIn:
      v = 1 - std::sin(kPi / 2 * (1 - v));
      return steeperCurves ? Square(v) : v;
    case Method::EaseOut:
      v = std::sin(kPi / 2 * v);
      return steeperCurves ? 1 - Square(1 - v) : v;
    case Method::EaseInOut: {
      v -= std::sin(2 * kPi * v) / (2 * kPi);
      const float w = 2 * v - 1;
      return steeperCurves ? std::copysign(1 - Square(1 - std::abs(w)), w) / 2 + 0.5f : v;
    }
    // BounceIn bounces on arriving at the end value; BounceOut is its mirror image and bounces at
    // the start.
    case Method::BounceIn:
      return Bounce(v);
    case Method::BounceOut:
      return 1 - Bounce(1 - v);
    default:
      return v;
  }
}

}  // namespace game

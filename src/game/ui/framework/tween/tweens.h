/// The tweeners, one for each property that can be animated.
#pragma once

#include "game/ui/framework/tween/ui_tweener.h"

namespace game {

/// A tweener of one value between `from` and `to`.
template <class T>
class TweenOf : public UITweener {
 public:
  T from;
  T to;

  static void Describe(Type<TweenOf>& type) {
    type.template Base<UITweener>();
    type.Field("from", &TweenOf::from);
    type.Field("to", &TweenOf::to);
  }

  virtual T value() const = 0;
  virtual void SetValue(T value) = 0;
  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }

  /// Runs from the present value to `target`: `object->GetOrAddComponent<TweenAlpha>()->Begin(0.2f, 0)`.
  void Begin(float seconds, T target) {
    Restart(seconds);
    from = value();
    to = target;
  }

 protected:
  enum class Overshoot { Allowed, Clamped };

  TweenOf(T initial, Overshoot overshoot) : from(initial), to(initial), m_Overshoot(overshoot) {}
  void Apply(float factor, bool) override {
    if (m_Overshoot == Overshoot::Clamped) factor = Clamp01(factor);
    SetValue(from * (1 - factor) + to * factor);
  }

 private:
  Overshoot m_Overshoot;
};

/// Of the object's alpha group, else its graphic, else its material, else the first graphic below it.
class TweenAlpha : public TweenOf<float> {
 public:
  TweenAlpha() : TweenOf(1, Overshoot::Clamped) {}
  float value() const override;
  void SetValue(float alpha) override;
};

/// Of the object's graphic, material or light.
class TweenColor : public TweenOf<Color> {
 public:
  TweenColor() : TweenOf(Color(), Overshoot::Clamped) {}
  Color value() const override;
  void SetValue(Color color) override;
};

class TweenFill : public TweenOf<float> {
 public:
  TweenFill() : TweenOf(1, Overshoot::Clamped) {}
  float value() const override;
  void SetValue(float amount) override;
};

class TweenFOV : public TweenOf<float> {
 public:
  TweenFOV() : TweenOf(45, Overshoot::Allowed) {}
  float value() const override;
  void SetValue(float degrees) override;
};

class TweenOrthoSize : public TweenOf<float> {
 public:
  TweenOrthoSize() : TweenOf(1, Overshoot::Allowed) {}
  float value() const override;
  void SetValue(float size) override;
};

/// Of the LOCAL position, which is measured from the parent's pivot and knows nothing of anchors.
class TweenPosition : public TweenOf<Vector3> {
 public:
  bool worldSpace = false;

  TweenPosition() : TweenOf(kZero, Overshoot::Allowed) {}
  static void Describe(Type<TweenPosition>& type);
  Vector3 value() const override;
  void SetValue(Vector3 position) override;
};

/// In local Euler degrees.
class TweenRotation : public TweenOf<Vector3> {
 public:
  bool quaternionLerp = false;

  TweenRotation() : TweenOf(kZero, Overshoot::Clamped) {}
  static void Describe(Type<TweenRotation>& type);
  Vector3 value() const override { return Owner()->LocalEulerAngles(); }
  void SetValue(Vector3 angles) override { Owner()->SetLocalEulerAngles(angles); }

 private:
  void Apply(float factor, bool isFinished) override;
};

/// Never shows an object that its own visibility binding hides.
class TweenScale : public TweenOf<Vector3> {
 public:
  TweenScale() : TweenOf(kOne, Overshoot::Allowed) {}
  Vector3 value() const override { return Owner()->LocalScale(); }
  void SetValue(Vector3 scale) override;
};

class TweenVolume : public TweenOf<float> {
 public:
  TweenVolume() : TweenOf(1, Overshoot::Allowed) {}
  float value() const override;
  void SetValue(float volume) override;
};

/// Towards another object's pose; without `from`, from where the object stood at the first step.
class TweenTransform : public UITweener {
 public:
  Handle<SceneObject> from;
  Handle<SceneObject> to;
  bool parentWhenFinished = false;

  static void Describe(Type<TweenTransform>& type);
  void Begin(float seconds, SceneObject* start, SceneObject* target);

 private:
  struct Pose {
    explicit Pose(const SceneObject& object);
    Vector3 Position;
    Quaternion Rotation;
    Vector3 Scale;
  };

  void Apply(float factor, bool isFinished) override;

  std::optional<Pose> m_FirstPose;
};

}  // namespace game

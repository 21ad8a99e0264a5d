/// Bindings that show and hide their object. They do it by scale, and overwrite that of every descendant.
#pragma once

#include "game/ui/framework/binding/boolean_bindings.h"

namespace engine {
class Graphic;
}

namespace game {

/// An object shows only when all its own visibility bindings, and the nearest one above it, say so. Each hides its
/// object from its creation until its first value arrives.
class IVisibilityBinding {
 public:
  /// This binding's own last value; that of all on the object; and that with the ancestors' too.
  bool ComponentVisible() const { return _selfVisible; }
  bool ObjectVisible() const;
  bool Visible() const;

 protected:
  ~IVisibilityBinding() = default;
  virtual SceneObject& Target() const = 0;

  /// With `activeContol` the object is deactivated too while it is hidden.
  void ApplyVisibility(bool newValue, bool activeContol = false);

 private:
  bool _selfVisible = false;
};

class WidVisibilityBinding : public WidBooleanBinding, public IVisibilityBinding {
 protected:
  void OnCreated() override;
  void ApplyNewValue(bool value) override { ApplyVisibility(value); }

 private:
  SceneObject& Target() const override { return *Owner(); }
};

/// Deactivates its object as well, which takes it out of its layout. Under a hidden ancestor it stays inactive until
/// its own value next changes.
class WidActiveBinding : public WidBooleanBinding, public IVisibilityBinding {
  void OnCreated() override;
  void ApplyNewValue(bool value) override { ApplyVisibility(value, true); }
  SceneObject& Target() const override { return *Owner(); }
};

/// Fades in real time.
class WidFadeVisibilityBinding : public WidVisibilityBinding {
 public:
  float fadeInDuration = 0.3f;
  float fadeOutDuration = 0.3f;
  /// Collects the graphics afresh in every faded frame.
  bool dynamicContent = false;
  bool autoDisable = false;
  /// At both ends of a fade-in, and at the end of a fade-out.
  CallbackList<void(bool)> OnFadeFinish;

  static void Describe(Type<WidFadeVisibilityBinding>& type);

 private:
  enum class Status { None, FadeIn, FadeOut };

  void OnCreated() override;
  void OnStart() override;
  void OnUpdate() override;
  void ApplyNewValue(bool value) override;
  void GrabContent();
  void SetAlpha(float alpha);
  void InvokeOnFadeFinish(bool visible);

  bool _screenVisible = false;
  Status _status = Status::None;
  float _fade = 0;
  std::vector<Handle<Graphic>> _widgets;
};

/// Compares the values of its first two paths.
class WidNumericComparisonVisibilityBinding : public WidNumericMultiBinding, public IVisibilityBinding {
 public:
  enum class Operation { Less, LessEqual, Equal, GreaterEqual, Greater };

  Operation operation = Operation::Less;

  static void Describe(Type<WidNumericComparisonVisibilityBinding>& type);

 private:
  void OnCreated() override;
  void ApplyNewValue(const std::vector<double>& values) override;
  bool Compare(double a, double b) const;
  SceneObject& Target() const override { return *Owner(); }
};

}  // namespace game

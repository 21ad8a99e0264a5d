/// Buttons and toggles, and what all controls share.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/pointer.h"
#include "engine/ui/widget.h"

namespace engine {

/// A widget's event as a template wires it: a described method of a component of the target, by default its own object.
struct NamedCall {
  Handle<SceneObject> Target;
  std::string Method;

  static void Describe(Type<NamedCall>& type);
};

/// Multiplies the colour of the graphic on a control's own object.
struct ColorSet {
  Color Normal;
  Color Pressed{0.82f, 0.82f, 0.82f};  ///< On top of `Normal`.
  Color Disabled{0.42f, 0.47f, 0.58f};
  Color DisabledChildren{0.72f, 0.76f, 0.84f};

  static void Describe(Type<ColorSet>& type);
};

/// It sinks while pressed, and dims with its children while it is not interactable. Neither touches the object's pose.
class Selectable : public Widget, public PressHandler {
 public:
  bool Interactable = true;
  ColorSet Colors;
  float PressedScale = 0.94f;

  static void Describe(Type<Selectable>& type);

  void Influence(WidgetState& state) const override;
  void OnPointerDown(const PointerEvent&) override { SetPressed(Interactable); }
  void OnPointerUp(const PointerEvent&) override { SetPressed(false); }

 protected:
  void OnDisabled() override;
  void Send(const std::vector<NamedCall>& calls, const Data& argument = {}) const;

 private:
  void SetPressed(bool pressed);
  /// From 0 at rest to 1 when fully down.
  float PressDepth() const;

  bool m_IsPressed = false;
  double m_PressChangedAt = -1;
};

class Button : public Selectable, public ClickHandler {
 public:
  CallbackList<void()> Clicked;
  /// These run first.
  std::vector<NamedCall> OnClick;

  static void Describe(Type<Button>& type);

  void OnPointerClick(const PointerEvent& event) override;
};

class Toggle : public Selectable, public ClickHandler {
 public:
  /// Also after SetOn, when that changes anything.
  CallbackList<void(bool)> ValueChanged;
  std::vector<NamedCall> OnValueChanged;
  /// Active only while the toggle is on, and off. Both are optional.
  Handle<SceneObject> OnMark;
  Handle<SceneObject> OffMark;

  static void Describe(Type<Toggle>& type);

  bool IsOn() const { return m_IsOn; }
  void SetOn(bool on);
  void OnPointerClick(const PointerEvent& event) override;

 private:
  void OnCreated() override { ShowMarks(); }
  void ShowMarks();

  bool m_IsOn = false;
};

}  // namespace engine

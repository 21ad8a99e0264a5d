/// Bindings that turn a widget's events into calls of a view model's method.
#pragma once

#include "engine/ui/pointer.h"
#include "game/ui/framework/binding/binding.h"

namespace game {

inline constexpr char kClickSound[] = "sound_click_01";

class WidCommandBinding : public WidBinding {
 public:
  std::vector<Reference> References() const override { return {{Path, Leaf::Command}}; }

 protected:
  /// The command may re-bind this very binding, so a copy of it runs.
  void Invoke() const { ViewBind::Command{_command}(); }

  ViewBind::Command _command;

 private:
  void Bind() override;
  void Unbind() override { _command = nullptr; }
};

/// Listens to the button of its own object.
class WidOnClickBinding : public WidCommandBinding {
 public:
  std::string SoundPath;

  static void Describe(Type<WidOnClickBinding>& type);
  void OnClick();

 private:
  void OnCreated() override;
};

class WidOnDoubleClickBinding : public WidCommandBinding, public ClickHandler {
 public:
  float duration = 400;  ///< Milliseconds.

  static void Describe(Type<WidOnDoubleClickBinding>& type);
  void OnClick();
  void OnPointerClick(const PointerEvent&) override { OnClick(); }

 private:
  double _tappedTime = 0;
};

class WidOnDropBinding : public WidCommandBinding, public DropHandler {
 public:
  void OnDrop(const PointerEvent&) override { Invoke(); }
};

/// Its input field names it: `OnSubmit: [{Method: OnSubmit}]`, or the same under `OnEndEdit`.
class WidOnTextCommitBinding : public WidCommandBinding {
 public:
  static void Describe(Type<WidOnTextCommitBinding>& type);
  void OnSubmit() { Invoke(); }
};

/// Relays its object's drags, drops and presses.
class OnDropHandler : public Component, public DragHandler, public DropHandler, public PressHandler {
 public:
  Callback<void(SceneObject* self, Vector2 delta)> OnDragCallback;
  Callback<void(SceneObject* dragged, SceneObject* self)> OnDropCallback;
  Callback<void(SceneObject* self, bool isDown)> OnPressCallback;

  void OnDrag(const PointerEvent& event) override { OnDragCallback(Owner(), event.Delta); }
  void OnDrop(const PointerEvent& event) override { OnDropCallback(event.Dragged, Owner()); }
  void OnPointerDown(const PointerEvent&) override { OnPressCallback(Owner(), true); }
  void OnPointerUp(const PointerEvent&) override { OnPressCallback(Owner(), false); }
};

}  // namespace game

/// Two screens for developers, which nothing opens: the camera's settings, and a login by hand.
#pragma once

#include "game/ui/framework/screen.h"

namespace engine {
class InputField;
class Toggle;
}  // namespace engine

namespace game {

// The views name their controls as template arguments before those classes are defined, so the
// declarations must come first.
class CameraSettingControl;
class EditorLoginControl;

class CameraSettingView : public ViewOf<CameraSettingView, CameraSettingControl> {
 public:
  // The toggle's state has no property of its own; the control reads and sets it here through its
  // view.
  Handle<Toggle> SmoothMotionToggle;

  static void Describe(Type<CameraSettingView>& type);

 private:
  void OnUpdate() override;
};

// Holds the camera values as properties, in two groups with opposite directions. Moving one
// between the groups also means changing Show and Refresh.
class CameraSettingControl : public ControlOf<CameraSettingView> {
 public:
  // Shown only.
  Property<float> MinDistanceProperty;
  Property<float> MaxDistanceProperty;
  Property<float> InitDistanceProperty;
  Property<float> CurretDistanceProperty;
  Property<std::string> CurretPositionProperty;
  Property<std::string> CurretRotationProperty;
  // Written to the orbit in every frame.
  Property<float> YawSensitivityProperty;
  Property<float> PitchSensitivityProperty;
  Property<float> ZoomSpeedProperty;
  Property<float> OribitSpeedProperty;

  using ControlOf::ControlOf;
  static void Describe(Type<CameraSettingControl>& type);

  void Show(ShowParameter parameter) override;
  // Public because the view calls it in each frame.
  void Refresh();
  void Close();
};

class EditorLoginView : public ViewOf<EditorLoginView, EditorLoginControl> {
 public:
  // The type is qualified because the field has the same name; the bare name would mean two things
  // within this class.
  Handle<engine::InputField> InputField;

  static void Describe(Type<EditorLoginView>& type);

 private:
  void OnCreated() override;
};

class EditorLoginControl : public ControlOf<EditorLoginView> {
 public:
  using ControlOf::ControlOf;
  static void Describe(Type<EditorLoginControl>& type);

  void Show(ShowParameter parameter) override;
  void AddListener() override;
  void RemoveListener() override;
  void StartGame();

 private:
  // Takes no arguments, which lets it be registered directly as the listener for the user ID
  // event.
  void ShowUserId();
};

}  // namespace game

/// The battle's camera. It circles a target; gestures change the ideal view, and the real one eases after it.
#pragma once

#include "game/core/prelude.h"

namespace engine {
struct DragGesture;
struct PinchGesture;
struct TapGesture;
}  // namespace engine

namespace game {

/// What the camera allows around a target. The camera has one set, and each target's adapter another.
class TBOrbitSettings : public Component {
 public:
  float minDistance = 1;
  float maxDistance = 20;
  bool clampYawAngle = false;
  float minYaw = -75;
  float maxYaw = 75;
  bool clampPitchAngle = true;
  float minPitch = -45;
  float maxPitch = 45;
  Vector3 positionOffset;

  bool allowPinchZoom = true;
  float pinchZoomSensitivity = 2;  ///< Distance for each pixel.

  bool allowMotion = true;
  float yawSensitivity;  ///< Degrees for fifty pixels.
  float pitchSensitivity;
  bool smoothMotion = true;
  float smoothOrbitSpeed = 4;
  float smoothFollowSpeed;

  /// A drag then slides the view instead of turning it.
  bool allowPanning = false;
  bool pan_lockX = false;
  bool pan_lockY = false;
  bool invertPanningDirections = false;
  float panningSensitivity = 1;
  /// Its axes guide the slide, and its box collider bounds it.
  Handle<SceneObject> panningPlane;
  bool smoothPanning = true;
  float smoothPanningSpeed = 8;

  static void Describe(Type<TBOrbitSettings>& type);

 protected:
  TBOrbitSettings(float sensitivity, float followSpeed)
      : yawSensitivity(sensitivity), pitchSensitivity(sensitivity), smoothFollowSpeed(followSpeed) {}
};

class TBOrbit : public TBOrbitSettings {
 public:
  /// None before the battle scene.
  static inline Handle<TBOrbit> mainOrbit;

  float initialDistance = 10;
  float smoothZoomSpeed = 3;
  bool followTargetUp = false;
  bool useRecoverView = true;
  bool planetModel = false;
  float planetAngle = 40;

  /// The view now shown.
  float distance = 10;
  float yaw = 0;
  float pitch = 0;

  TBOrbit() : TBOrbitSettings(80, 20) {}
  static void Describe(Type<TBOrbit>& type);
  static float ClampAngle(float angle, float min, float max);

  /// Ahead of every late hook, since the shake and the life bars build on the camera's pose.
  static void StepMain();

  Handle<SceneObject> Target() const { return target; }
  /// Refuses an object without an enabled adapter.
  void SetTarget(SceneObject* value);

  float Distance() const { return distance; }
  float Yaw() const { return yaw; }
  float Pitch() const { return pitch; }
  Vector3 PanOffset() const { return panOffset; }
  Vector3 IdealPosition() const { return idealPosition; }

  // The view aimed at. The first three setters keep to the limits.
  float IdealDistance() const { return idealDistance; }
  float IdealYaw() const { return idealYaw; }
  float IdealPitch() const { return idealPitch; }
  Vector3 IdealPanOffset() const { return idealPanOffset; }
  void SetIdealDistance(float value) { idealDistance = Clamp(value, minDistance, maxDistance); }
  void SetIdealYaw(float value) { idealYaw = clampYawAngle ? ClampAngle(value, minYaw, maxYaw) : value; }
  void SetIdealPitch(float value) { idealPitch = clampPitchAngle ? ClampAngle(value, minPitch, maxPitch) : value; }
  void SetIdealPanOffset(Vector3 value) { idealPanOffset = value; }
  void ResetPanning() { idealPanOffset = kZero; }

  /// Jumps to the view, limits or not.
  void SetCamera(float newPitch, float newYaw, float newDistance);
  /// Takes over a view that someone else has brought the camera to; it then eases back within the limits.
  void ContinueFrom(float newPitch, float newYaw, float newDistance);

  void OnTap(const TapGesture& gesture);
  void OnDefaultDrag(const DragGesture& gesture);
  void OnPinch(const PinchGesture& gesture);
  void OnOneFingerDrag(const DragGesture& gesture);

 private:
  void OnCreated() override { mainOrbit = this; }
  void OnStart() override;
  void OnLateFrame();
  void InstallGestureRecognizers();
  void Apply();
  void PlanetApply();
  void TakeIdealView();
  void MoveTo(Vector3 position, bool mayGlide);
  Vector3 ConstrainToMoveArea(Vector3 position) const;

  Handle<SceneObject> target;
  float idealDistance = 0;
  float idealYaw = 0;
  float idealPitch = 0;
  Vector3 idealPosition;
  Vector3 idealPanOffset;
  Vector3 panOffset;
  float angle = 0;              ///< The planet mode's tilt.
  bool smoothLookAt = false;    ///< Gliding to a new target.
  bool smoothRotation = false;  ///< The next step snaps to the ideal angles.
  double nextDragTime = 0;
  bool m_HasStarted = false;
};

}  // namespace game

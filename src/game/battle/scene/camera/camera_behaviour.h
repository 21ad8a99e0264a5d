/// What moves the camera besides the player: flights to set poses, the shake, and the opening.
#pragma once

#include <memory>

#include "game/config/records_fwd.h"
#include "game/core/mono_singleton.h"

namespace game {

class CameraBehaviour : public MonoSingleton<CameraBehaviour> {
 public:
  void RotateCamera(float dis, float pitch, float yaw);
  /// For these two the tutorial disables the orbit camera, and enables it again when its step ends.
  void MoveOnGuideTriggered();
  void ParadropGuideTriggered();
  void SetOnGuideFinished();
  void MoveOnWallIsMax();

 private:
  enum class Pace { FixedSteps, Frames };

  /// Only the rotation's pitch and yaw count.
  static Routine ControlCamera(Pace pace, Vector3 rotation, float distance, bool setEnable);
};

/// Shakes its object.
class StressReceiver : public Component {
 public:
  /// Seconds of shaking left.
  float Trauma = 0;
  float TraumaExponent = 1;
  Vector3 MaximumAngularShake{5};
  Vector3 MaximumTranslationShake{0.75f};

  /// Sid 0 is no shake. A running shake of a smaller priority number goes on.
  void Shake(int cameraShakeLevelSid);

 private:
  void OnLateUpdate() override;
  void SetOffsets(Vector3 position, Vector3 rotation);

  std::shared_ptr<JsonClass::CameraShakeLevel> mCameraShakeLevel;
  Vector3 _lastPosition;
  Vector3 _lastRotation;
};

/// Holds the battle through the opening clip, then glides to the player's view and destroys its parent, the rig.
class OPAnimtionController : public Component {
 public:
  /// The clip's own camera.
  Handle<SceneObject> CameraTrans;

  static void Describe(Type<OPAnimtionController>& type);

  /// The clip's last event.
  void AnimaionEnd();

 private:
  void OnStart() override;
  /// Waits for the first map, before which there is nothing to see.
  void PlayClip();
  Routine Move(Vector3 targetPos, Quaternion targetRot);

  Handle<SceneObject> mainCameraTrans;
};

}  // namespace game

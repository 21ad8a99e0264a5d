/// What the interface elements that follow the battle have in common.
#pragma once

#include "game/core/mono_singleton.h"

namespace engine {
class Camera;
class InterfaceCamera;
}  // namespace engine

namespace game {

/// Life bars come alive only once it can be reached.
class DUIManager : public MonoSingleton<DUIManager> {};

/// Stands over a point of the world, and shrinks as the camera draws away from it.
class WorldOverlay : public Component {
 public:
  float scaleOffset = 1;
  float minScale = 0.25f;

  static void Describe(Type<WorldOverlay>& type);

 protected:
  void TakeMainCamera();
  void TakeInterfaceCamera();
  void TakeScaleRange();
  bool HasCameras() const { return _camera && _uicamera; }

  /// Both need the cameras.
  Vector3 InterfacePosition(Vector3 worldPoint) const;
  Vector3 ScaleAt(Vector3 worldPoint) const;

  Handle<Camera> _camera;

 private:
  Handle<InterfaceCamera> _uicamera;
  float minDistance = 0;
  float maxDistance = 0;
};

}  // namespace game

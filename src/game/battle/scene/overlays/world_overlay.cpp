/*
 * Gives overlays their cameras, their distance range and the two conversions from a world point to
 * a place and a size on the interface. The cameras and the range must be taken before the
 * conversions are used.
 */
#include "game/battle/scene/overlays/world_overlay.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/core/setting.h"
#include "game/ui/framework/ui_manager.h"

namespace game {
namespace {

const Registered<DUIManager> kTypes;

}  // namespace

void WorldOverlay::Describe(Type<WorldOverlay>& type) {
  type.Field("scaleOffset", &WorldOverlay::scaleOffset);
  type.Field("minScale", &WorldOverlay::minScale);
}

void WorldOverlay::TakeMainCamera() { _camera = Camera::Main(); }

void WorldOverlay::TakeInterfaceCamera() {
  const auto& cameras = UIManager::Instance()->UICameras;
  _uicamera = cameras.empty() ? nullptr : cameras.front();
}

void WorldOverlay::TakeScaleRange() {
  minDistance = Setting::Instance()->HPDistance.x;
  maxDistance = Setting::Instance()->HPDistance.y;
}

Vector3 WorldOverlay::InterfacePosition(Vector3 worldPoint) const {
  return _uicamera->ScreenToWorldPoint(_camera->WorldToScreenPoint(worldPoint));
}

Vector3 WorldOverlay::ScaleAt(Vector3 worldPoint) const {
  const float distance = Distance(_camera->Owner()->Position(), worldPoint);
  // With a range of 10 to 50 and an offset factor of 1, a distance of 30 gives 0.5, and 50 gives
  // 0, which is raised to minScale.
  return Vector3(scaleOffset * Clamp(1 - InverseLerp(minDistance, maxDistance, distance), minScale, 1));
}

}  // namespace game

/*
 * Hands a target's own settings to the orbit camera and chooses the view it starts with.
 * TBOrbit::SetTarget calls saveState on the adapter being left, if that one uses its last view,
 * and then init on the new one. Limits are copied before any view is set, because the orbit's
 * setters clamp against them.
 */
#include "game/battle/scene/camera/tb_orbit_adapter.h"

namespace game {
namespace {

const Registered<TBOrbitAdapter> kTypes;

}  // namespace

void TBOrbitAdapter::Describe(Type<TBOrbitAdapter>& type) {
  type.Base<TBOrbitSettings>();
  type.Field("initViewMode", &TBOrbitAdapter::initViewMode);
  type.Field("useLastView", &TBOrbitAdapter::useLastView);
  type.Field("usePersetView", &TBOrbitAdapter::usePersetView);
}

void TBOrbitAdapter::init(TBOrbit& orbit) const {
  CopyLimits(orbit);
  CopyControls(orbit);
  // Needs both flags. The ideal view then stays as it is, without being clamped to the new limits.
  if (orbit.useRecoverView && usePersetView) return;
  if (useLastView) return recoverState(orbit);

  // Aims at the view now shown, which drops any easing still under way. The near and far modes
  // then replace only the distance.
  recoverView(orbit, {orbit.Yaw(), orbit.Pitch(), orbit.Distance()});
  if (initViewMode == ViewMode::NEAR_MODE) orbit.SetIdealDistance(orbit.minDistance);
  if (initViewMode == ViewMode::FAR_MODE) orbit.SetIdealDistance(orbit.maxDistance);
}

void TBOrbitAdapter::CopyLimits(TBOrbit& orbit) const {
  // Distances grow with the object: a maxDistance of 20 at a scale of 2 allows 40. The offset is
  // not scaled.
  orbit.minDistance = minDistance * Owner()->LocalScale().x;
  orbit.maxDistance = maxDistance * Owner()->LocalScale().x;
  orbit.positionOffset = positionOffset;

  orbit.clampYawAngle = clampYawAngle;
  if (clampYawAngle) {
    orbit.minYaw = minYaw;
    orbit.maxYaw = maxYaw;
  }
  orbit.clampPitchAngle = clampPitchAngle;
  if (clampPitchAngle) {
    orbit.minPitch = minPitch;
    orbit.maxPitch = maxPitch;
  }
}

void TBOrbitAdapter::CopyControls(TBOrbit& orbit) const {
  orbit.allowPinchZoom = allowPinchZoom;
  if (allowPinchZoom) orbit.pinchZoomSensitivity = pinchZoomSensitivity;

  orbit.allowMotion = allowMotion;
  if (allowMotion) orbit.smoothMotion = smoothMotion;
  // The values of a feature that is off are not copied, so the orbit keeps those it had.
  if (allowMotion && smoothMotion) {
    orbit.yawSensitivity = yawSensitivity;
    orbit.pitchSensitivity = pitchSensitivity;
    orbit.smoothOrbitSpeed = smoothOrbitSpeed;
    orbit.smoothFollowSpeed = smoothFollowSpeed;
  }

  orbit.allowPanning = allowPanning;
  if (allowPanning) {
    orbit.panningSensitivity = panningSensitivity;
    orbit.panningPlane = panningPlane;
    orbit.pan_lockX = pan_lockX;
    orbit.pan_lockY = pan_lockY;
    orbit.invertPanningDirections = invertPanningDirections;
    orbit.smoothPanning = smoothPanning;
    orbit.smoothPanningSpeed = smoothPanningSpeed;
  }
}

void TBOrbitAdapter::saveState(const TBOrbit& orbit) {
  state.init(orbit);
  state.position = orbit.Owner()->Position();
}

void TBOrbitAdapter::recoverState(TBOrbit& orbit) const {
  recoverView(orbit, state);
  // Puts the camera back where it was left, so that the glide to the target starts there.
  orbit.Owner()->SetPosition(state.position);
}

void TBOrbitAdapter::recoverView(TBOrbit& orbit, const TBOrbitData& data) {
  orbit.SetIdealYaw(data.idealYaw);
  orbit.SetIdealPitch(data.idealPitch);
  orbit.SetIdealDistance(data.idealDistance);
}

}  // namespace game

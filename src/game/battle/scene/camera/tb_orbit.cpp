/*
 * Turns drags and pinches into an ideal view of a target, then eases the shown distance, yaw and
 * pitch towards it and places the camera. The gesture handlers change the ideal values, not the
 * shown ones; Apply or PlanetApply reads them and sets the rotation first, because the position is
 * measured back along the new forward direction. Changing target goes through the target's
 * adapter, which overwrites limits and controls inherited from TBOrbitSettings. StepMain steps
 * only the orbit in mainOrbit, once its OnStart has finished.
 */
#include "game/battle/scene/camera/tb_orbit.h"

#include <algorithm>

#include "engine/input/gestures.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/loop.h"
#include "game/battle/scene/camera/tb_orbit_adapter.h"
#include "game/core/messenger.h"

namespace game {
namespace {

const Registered<TBOrbit> kTypes;
const FrameSystem kOrbit(Phase::Animation, &TBOrbit::StepMain);

constexpr float kDragFactor = 0.02f;
constexpr float kDragRestTime = 0.25f;  // So that the finger left over from a pinch does not turn the view.
constexpr float kArrivalDistance = 0.1f;

// The planet mode tilts, and turns more gently, within this distance of the nearest view.
constexpr int kPlanetNearBand = 20;
constexpr float kPlanetNearSensitivity = 10;
constexpr float kPlanetFarSensitivity = 30;

template <class T>
T Ease(T from, T to, float rate) {
  return Lerp(from, to, Time::Delta() * rate);
}

/// The shorter way round.
float EaseAngle(float from, float to, float rate) { return Ease(from, from + DeltaAngle(from, to), rate); }

// A disabled adapter counts as none, so SetTarget neither accepts its object nor saves a view on
// it.
TBOrbitAdapter* EnabledAdapterOf(const SceneObject* object) {
  TBOrbitAdapter* adapter = object ? object->GetComponent<TBOrbitAdapter>().Get() : nullptr;
  return adapter && adapter->IsEnabled() ? adapter : nullptr;
}

template <class Recognizer>
void Install(SceneObject& camera, const std::string& message) {
  // The camera carries two drag recognizers, so the type alone cannot tell whether the right one
  // is there; the message does.
  const auto sendsMessage = [&](Recognizer* present) { return present->MessageName == message; };
  if (std::ranges::none_of(camera.GetComponents<Recognizer>(), sendsMessage)) {
    camera.AddComponent<Recognizer>()->MessageName = message;
  }
}

}  // namespace

void TBOrbitSettings::Describe(Type<TBOrbitSettings>& type) {
  using Self = TBOrbitSettings;
  type.Field("minDistance", &Self::minDistance);
  type.Field("maxDistance", &Self::maxDistance);
  type.Field("clampYawAngle", &Self::clampYawAngle);
  type.Field("minYaw", &Self::minYaw);
  type.Field("maxYaw", &Self::maxYaw);
  type.Field("clampPitchAngle", &Self::clampPitchAngle);
  type.Field("minPitch", &Self::minPitch);
  type.Field("maxPitch", &Self::maxPitch);
  type.Field("positionOffset", &Self::positionOffset);
  type.Field("allowPinchZoom", &Self::allowPinchZoom);
  type.Field("pinchZoomSensitivity", &Self::pinchZoomSensitivity);
  type.Field("allowMotion", &Self::allowMotion);
  type.Field("yawSensitivity", &Self::yawSensitivity);
  type.Field("pitchSensitivity", &Self::pitchSensitivity);
  type.Field("smoothMotion", &Self::smoothMotion);
  type.Field("smoothOrbitSpeed", &Self::smoothOrbitSpeed);
  type.Field("smoothFollowSpeed", &Self::smoothFollowSpeed);
  type.Field("allowPanning", &Self::allowPanning);
  type.Field("pan_lockX", &Self::pan_lockX);
  type.Field("pan_lockY", &Self::pan_lockY);
  type.Field("invertPanningDirections", &Self::invertPanningDirections);
  type.Field("panningSensitivity", &Self::panningSensitivity);
  type.Field("panningPlane", &Self::panningPlane);
  type.Field("smoothPanning", &Self::smoothPanning);
  type.Field("smoothPanningSpeed", &Self::smoothPanningSpeed);
}

void TBOrbit::Describe(Type<TBOrbit>& type) {
  type.Base<TBOrbitSettings>();
  type.Field("target", &TBOrbit::target);
  type.Field("initialDistance", &TBOrbit::initialDistance);
  type.Field("smoothZoomSpeed", &TBOrbit::smoothZoomSpeed);
  type.Field("followTargetUp", &TBOrbit::followTargetUp);
  type.Field("useRecoverView", &TBOrbit::useRecoverView);
  type.Field("planetModel", &TBOrbit::planetModel);
  type.Field("planetAngle", &TBOrbit::planetAngle);
  // The recognizers refer to the handlers by name, so a rename here must also change
  // InstallGestureRecognizers.
  type.Method("OnTap", &TBOrbit::OnTap);
  type.Method("OnDefaultDrag", &TBOrbit::OnDefaultDrag);
  type.Method("OnPinch", &TBOrbit::OnPinch);
  type.Method("OnOneFingerDrag", &TBOrbit::OnOneFingerDrag);
}

// Adds or takes off one turn at most: 370 becomes 10, whereas 800 becomes 440 and is then cut to a
// max of 75.
float TBOrbit::ClampAngle(float angle, float min, float max) {
  if (angle < -360) angle += 360;
  if (angle > 360) angle -= 360;
  return Clamp(angle, min, max);
}

void TBOrbit::OnStart() {
  mainOrbit = this;
  InstallGestureRecognizers();
  if (!panningPlane) panningPlane = Owner();
  const Vector3 angles = Owner()->EulerAngles();
  // Comes before SetTarget, whose adapter may start from the shown view or keep the ideal one.
  ContinueFrom(angles.x, angles.y, initialDistance);
  SetTarget(target);
  // Physics must not turn a camera whose rotation is set by the orbit.
  if (RigidBody* body = GetComponent<RigidBody>()) body->FreezeRotation = true;
  Apply();
  m_HasStarted = true;
}

void TBOrbit::StepMain() {
  if (mainOrbit && mainOrbit->m_HasStarted && mainOrbit->IsActiveAndEnabled()) mainOrbit->OnLateFrame();
}

void TBOrbit::InstallGestureRecognizers() {
  Install<DragRecognizer>(*Owner(), "OnDefaultDrag");
  Install<PinchRecognizer>(*Owner(), "OnPinch");
  Install<DragRecognizer>(*Owner(), "OnOneFingerDrag");
}

void TBOrbit::SetTarget(SceneObject* value) {
  const TBOrbitAdapter* adapter = EnabledAdapterOf(value);
  if (!adapter) return;
  // The old target's view has to be saved before init overwrites the ideal values.
  if (TBOrbitAdapter* left = EnabledAdapterOf(target); left && left->useLastView) left->saveState(*this);
  adapter->init(*this);
  target = value;
  // The position glides to the new target while the angles snap in the next Apply. Turning by drag
  // waits until the glide ends.
  smoothLookAt = true;
  smoothRotation = true;
}

void TBOrbit::SetCamera(float newPitch, float newYaw, float newDistance) {
  idealPitch = newPitch;
  idealYaw = newYaw;
  idealDistance = newDistance;
  // The ideals were written directly, past the clamping setters; with smoothing off, the step
  // takes them over at once.
  smoothMotion = false;
  OnLateFrame();
  smoothMotion = true;
}

void TBOrbit::ContinueFrom(float newPitch, float newYaw, float newDistance) {
  pitch = newPitch;
  yaw = newYaw;
  distance = newDistance;
  // The shown values stay as given and only the ideals are clamped: a distance of 30 with a
  // maxDistance of 20 is shown as 30, then eases to 20.
  SetIdealPitch(pitch);
  SetIdealYaw(yaw);
  SetIdealDistance(distance);
}

void TBOrbit::OnTap(const TapGesture& gesture) { Messenger::Broadcast(EGameEvent::E_PlayerTap, gesture); }

void TBOrbit::OnDefaultDrag(const DragGesture& gesture) {
  if (!allowMotion || allowPanning || !target) return;
  // No turning during a glide, with a second finger down, or in the rest time after a pinch or a
  // slide.
  if (smoothLookAt || Input::Touches().size() > 1 || Time::Now() < nextDragTime) return;
  // Adds to the ideal angle, not the shown one, so a drag loses nothing while the view is catching
  // up. At a sensitivity of 80, 10 pixels turn it by 16 degrees.
  SetIdealYaw(idealYaw + gesture.DeltaMove.x * yawSensitivity * kDragFactor);
  SetIdealPitch(idealPitch - gesture.DeltaMove.y * pitchSensitivity * kDragFactor);
}

void TBOrbit::OnPinch(const PinchGesture& gesture) {
  if (!allowPinchZoom) return;
  SetIdealDistance(idealDistance - gesture.Delta * pinchZoomSensitivity);
  // Each pinch event renews the wait, so it runs from the last one.
  nextDragTime = Time::Now() + kDragRestTime;
}

void TBOrbit::OnOneFingerDrag(const DragGesture& gesture) {
  if (!allowPanning) return;
  // An adapter may have handed over an empty plane since OnStart, so the owner stands in again.
  const SceneObject* plane = panningPlane ? panningPlane.Get() : Owner();
  Vector3 move = kZero;
  if (!pan_lockX) move += plane->Right() * gesture.DeltaMove.x;
  if (!pan_lockY) move += plane->Forward() * gesture.DeltaMove.y;
  // Unless inverted, the view slides against the finger: 50 pixels at a sensitivity of 1 move it
  // by 1 unit.
  idealPanOffset += move * panningSensitivity * (invertPanningDirections ? kDragFactor : -kDragFactor);
  nextDragTime = Time::Now() + kDragRestTime;
}

void TBOrbit::OnLateFrame() {
  if (planetModel) {
    PlanetApply();
  } else {
    Apply();
  }
}

void TBOrbit::Apply() {
  if (!target) return;
  if (!smoothMotion) {
    TakeIdealView();
  } else {
    // Reads the flag and clears it, so the snap lasts one step; the distance still eases.
    const bool snaps = std::exchange(smoothRotation, false);
    distance = Ease(distance, idealDistance, smoothZoomSpeed);
    // From 350 to 10 the easing runs up towards 370, and fmod brings the result back under 360.
    yaw = snaps ? idealYaw : std::fmod(EaseAngle(yaw, idealYaw, smoothOrbitSpeed), 360.0f);
    pitch = snaps ? idealPitch : std::fmod(EaseAngle(pitch, idealPitch, smoothOrbitSpeed), 360.0f);
  }
  // Multiplied from the left, so that the whole orbit leans with the target's up direction.
  const Quaternion tilt = followTargetUp ? FromToRotation(kUp, target->Up()) : kNoRotation;
  Owner()->SetRotation(tilt * Euler(pitch, yaw, 0));

  Vector3 position = target->Position() + positionOffset - Owner()->Forward() * distance;
  if (allowPanning) {
    panOffset = smoothPanning ? Ease(panOffset, idealPanOffset, smoothPanningSpeed) : idealPanOffset;
    position = ConstrainToMoveArea(position + panOffset);
  }
  MoveTo(position, smoothMotion);
}

// Leaves out followTargetUp, positionOffset and panning. Yaw eases over the plain difference, so
// an ideal a full turn ahead is turned through in full.
void TBOrbit::PlanetApply() {
  if (!smoothMotion) {
    TakeIdealView();
  } else {
    distance = Ease(distance, idealDistance, smoothZoomSpeed);
    yaw = Ease(yaw, idealYaw, smoothOrbitSpeed);
    pitch = EaseAngle(pitch, idealPitch, smoothOrbitSpeed);
  }
  Owner()->SetRotation(Euler(pitch, yaw, 0));
  if (target) MoveTo(target->Position() - Owner()->Forward() * distance, true);

  // With a minDistance of 10, a distance of 30 is still near and 31 is far. The sensitivities set
  // below replace those the adapter copied.
  const bool isFar = ToInt(distance) > ToInt(minDistance) + kPlanetNearBand;
  angle = EaseAngle(angle, isFar ? 0 : planetAngle, smoothOrbitSpeed / 2);
  yawSensitivity = pitchSensitivity = isFar ? kPlanetFarSensitivity : kPlanetNearSensitivity;
  // Tilting after the move leaves the camera's place on the orbit alone. The rotation is rebuilt
  // in each step, so the tilt does not add up.
  Owner()->Rotate({-angle, 0, 0});
}

void TBOrbit::TakeIdealView() {
  distance = idealDistance;
  yaw = idealYaw;
  pitch = idealPitch;
}

void TBOrbit::MoveTo(Vector3 position, bool mayGlide) {
  // Checked before moving, so that a glide within reach ends on the exact position in this same
  // step. From then on the camera follows without smoothFollowSpeed.
  if (mayGlide && engine::Distance(Owner()->Position(), position) < kArrivalDistance) smoothLookAt = false;
  idealPosition = mayGlide && smoothLookAt ? Ease(Owner()->Position(), position, smoothFollowSpeed) : position;
  Owner()->SetPosition(idealPosition);
}

// Bounds x and z by the plane's box and leaves y alone. The margin grows with the distance, so a
// camera that is zoomed out has less room to slide.
Vector3 TBOrbit::ConstrainToMoveArea(Vector3 position) const {
  if (!panningPlane) return position;
  const BoxCollider* box = panningPlane->GetComponent<BoxCollider>();
  if (!box) {
    Log::Warning("need boxCollider Constrain To MoveArea");
    return position;
  }
  // The degrees go in as they are: a field of view of 60 gives a margin of a third of the distance.
  const float margin = distance * std::tan(Camera::Main()->FieldOfView);
  const Bounds area = box->WorldBounds();
  position.x = Clamp(position.x, area.Min().x + margin, area.Max().x - margin);
  position.z = Clamp(position.z, area.Min().z + margin, area.Max().z - margin);
  return position;
}

}  // namespace game

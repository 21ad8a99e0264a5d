/*
 * Keeps a life bar over its anchor after the frame's other movement, and parks it far away when
 * the anchor is behind or too near the camera. With the hide effect on, a ray cast at intervals
 * picks a target opacity, and each frame eases towards it. Showing and hiding work through scale,
 * so the component goes on being updated while hidden.
 */
#include "game/battle/scene/overlays/hp_adapter.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"

namespace game {
namespace {

const Registered<HPAdapter> kTypes;

// How far ahead of the camera the anchor must be.
constexpr float kBlankDepth = 0.1f;
// Deeper than the blanking depth: an anchor at 0.2 parks the bar but leaves its opacity alone,
// while one at 0.05 can also blank it.
constexpr float kParkDepth = 0.3f;

constexpr Vector3 kOutOfView(0, 10000, 0);
constexpr float kFadeRate = 10;

}  // namespace

void HPAdapter::Describe(Type<HPAdapter>& type) {
  type.Base<WorldOverlay>();
  type.Field("AnchorTransfrom", &HPAdapter::AnchorTransfrom);
  type.Field("offset", &HPAdapter::offset);
  type.Field("defaultActive", &HPAdapter::defaultActive);
  type.Field("useScaleEffect", &HPAdapter::useScaleEffect);
  type.Field("hideEffect", &HPAdapter::hideEffect);
  type.Field("ignoreZ", &HPAdapter::ignoreZ);
  type.Field("minAlpha", &HPAdapter::minAlpha);
  type.Field("updateCD", &HPAdapter::updateCD);
}

void HPAdapter::OnCreated() {
  if (!AnchorTransfrom) AnchorTransfrom = Owner();
}

void HPAdapter::OnStart() {
  if (Init()) SetIsVisiable(defaultActive);
  TakeInterfaceCamera();
}

bool HPAdapter::Init() {
  if (!DUIManager::Instance() || !Owner()->IsActive()) return false;
  _uiroot = GetComponent<Graphic>();
  TakeScaleRange();
  return true;
}

void HPAdapter::SetIsVisiable(bool value) {
  defaultActive = value;
  // Only a real change touches the scale, so repeating a value does not undo what the scale effect
  // has set.
  if (std::exchange(isVisiable, value) != value) Owner()->SetLocalScale(value ? kOne : kZero);
}

void HPAdapter::makeInvisible(float alpha) {
  if (_uiroot) _uiroot->SetAlpha(alpha);
}

void HPAdapter::OnLateUpdate() {
  if (!isVisiable || !HasCameras() || !AnchorTransfrom) return;
  const Vector3 anchor = AnchorTransfrom->Position();
  const float depth = _camera->Owner()->InverseTransformPoint(anchor).z;
  if (depth < kBlankDepth && hideEffect && !ignoreZ) makeInvisible(0);
  if (depth < kParkDepth) {
    Owner()->SetPosition(kOutOfView);
  } else {
    if (hideEffect) FadeUnderCover(anchor);
    // The offset is added after projection, so it stays the same on the interface at any distance.
    Owner()->SetPosition(InterfacePosition(anchor) + offset);
  }
  if (useScaleEffect) Owner()->SetLocalScale(ScaleAt(anchor));
}

void HPAdapter::FadeUnderCover(Vector3 anchor) {
  alphaUpdate(Vector2(_camera->WorldToScreenPoint(anchor)));
  // In a frame of 0.02 s this covers a fifth of the gap: from 1 towards 0.2, the first step gives
  // 0.84.
  _alpha = Lerp(_alpha, idealAlpha, Time::Delta() * kFadeRate);
  makeInvisible(_alpha);
}

void HPAdapter::alphaUpdate(Vector2 screenPos) {
  // Limits the ray casts to one per interval; the easing in FadeUnderCover still runs every frame.
  if (Time::Now() - lastUpdateTime <= updateCD) return;
  lastUpdateTime = Time::Now();
  if (const auto hit = Physics::Raycast(_camera->ScreenPointToRay(screenPos))) {
    // The first thing hit counts as the unit itself if it bears the bar's own name, and as cover
    // otherwise. When the ray hits nothing, the former target opacity stays.
    idealAlpha = hit->Target->Owner()->Name() == Owner()->Name() ? 1 : minAlpha;
  }
}

}  // namespace game

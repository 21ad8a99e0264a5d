/*
 * Connects each kind of tween to what it animates on its object. The value and SetValue pairs read
 * and write a component, a material or the object's transform, while TweenTransform, and
 * TweenRotation in its quaternion mode, set the pose directly in Apply. Where several targets are
 * possible, the getter and setter of a pair try them in the same order, so a tween writes to what
 * it read.
 */
#include "game/ui/framework/tween/tweens.h"

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "game/ui/framework/binding/visibility_bindings.h"

namespace game {
namespace {

const Registered<TweenAlpha, TweenColor, TweenFill, TweenFOV, TweenOrthoSize, TweenPosition, TweenRotation, TweenScale,
                 TweenTransform, TweenVolume>
    kTypes;

// At or below this, a light's summed colour or a source's volume counts as nothing, and the
// component is switched off.
constexpr float kFaintest = 0.01f;

std::shared_ptr<Material> OwnMaterial(const SceneObject& object) {
  Renderer* renderer = object.GetComponent<Renderer>();
  return renderer ? renderer->OwnMaterial() : nullptr;
}

/// The object's own, or else one below it if the object has no material to fade instead.
Graphic* FadedGraphic(const SceneObject& object) {
  return object.GetComponent<Renderer>() ? object.GetComponent<Graphic>() : object.GetComponentInChildren<Graphic>();
}

}  // namespace

// An alpha group comes first, then a graphic, then the material. An object with none of them reads
// as fully opaque.
float TweenAlpha::value() const {
  if (const AlphaGroup* group = GetComponent<AlphaGroup>()) return group->Alpha;
  if (const Graphic* graphic = FadedGraphic(*Owner())) return graphic->GetColor().a;
  const auto material = OwnMaterial(*Owner());
  return material ? material->GetColor().a : 1;
}

// An outline fades with its graphic by itself.
void TweenAlpha::SetValue(float alpha) {
  if (AlphaGroup* group = GetComponent<AlphaGroup>()) {
    group->Alpha = alpha;
  } else if (Graphic* graphic = FadedGraphic(*Owner())) {
    graphic->SetAlpha(alpha);
  } else if (const auto material = OwnMaterial(*Owner())) {
    material->SetColor(material->GetColor().WithAlpha(alpha));
  }
}

Color TweenColor::value() const {
  if (const Graphic* graphic = GetComponent<Graphic>()) return graphic->GetColor();
  if (const auto material = OwnMaterial(*Owner())) return material->GetColor();
  const Light* light = GetComponent<Light>();
  return light ? light->Tint : Color{0, 0, 0};
}

void TweenColor::SetValue(Color color) {
  if (Graphic* graphic = GetComponent<Graphic>()) {
    graphic->SetColor(color);
  } else if (const auto material = OwnMaterial(*Owner())) {
    material->SetColor(color);
  } else if (Light* light = GetComponent<Light>()) {
    light->Tint = color;
    // The channels are summed, so (0.005, 0.004, 0) gives 0.009 and turns the light off, while
    // (0.01, 0.01, 0) gives 0.02 and keeps it on.
    light->SetEnabled(color.r + color.g + color.b > kFaintest);
  }
}

// Needs an Image on the same object. There is no other target to fall back on, and the camera
// tweens below need their Camera in the same way.
float TweenFill::value() const { return GetComponent<Image>()->FillAmount(); }
void TweenFill::SetValue(float amount) { GetComponent<Image>()->SetFillAmount(amount); }

float TweenFOV::value() const { return GetComponent<Camera>()->FieldOfView; }
void TweenFOV::SetValue(float degrees) { GetComponent<Camera>()->FieldOfView = degrees; }

float TweenOrthoSize::value() const { return GetComponent<Camera>()->OrthographicSize; }
void TweenOrthoSize::SetValue(float size) { GetComponent<Camera>()->OrthographicSize = size; }

void TweenPosition::Describe(Type<TweenPosition>& type) {
  type.Base<TweenOf<Vector3>>();
  type.Field("worldSpace", &TweenPosition::worldSpace);
}

Vector3 TweenPosition::value() const { return worldSpace ? Owner()->Position() : Owner()->LocalPosition(); }

void TweenPosition::SetValue(Vector3 position) {
  worldSpace ? Owner()->SetPosition(position) : Owner()->SetLocalPosition(position);
}

void TweenRotation::Describe(Type<TweenRotation>& type) {
  type.Base<TweenOf<Vector3>>();
  type.Field("quaternionLerp", &TweenRotation::quaternionLerp);
}

void TweenRotation::Apply(float factor, bool isFinished) {
  if (!quaternionLerp) return TweenOf::Apply(factor, isFinished);
  // Blends the two orientations instead of the three angles, and goes around SetValue altogether.
  Owner()->SetLocalRotation(Slerp(Euler(from), Euler(to), factor));
}

void TweenScale::SetValue(Vector3 scale) {
  const WidVisibilityBinding* visibility = GetComponent<WidVisibilityBinding>();
  // While the visibility binding hides the object its scale is held at zero, so a running tween
  // cannot bring it back into view.
  Owner()->SetLocalScale(visibility && !visibility->Visible() ? kZero : scale);
}

float TweenVolume::value() const {
  const AudioSource* source = GetComponent<AudioSource>();
  return source ? source->Volume() : 0;
}

void TweenVolume::SetValue(float volume) {
  AudioSource* source = GetComponent<AudioSource>();
  if (!source) {
    Log::Error("TweenVolume needs an AudioSource to work with");
    // Without a source the tween disables itself, whereas value only reports 0.
    return SetEnabled(false);
  }
  source->SetVolume(volume);
  source->SetEnabled(source->Volume() > kFaintest);
}

// Position and rotation are in world space but scale is local, matching the setters that Apply
// uses.
TweenTransform::Pose::Pose(const SceneObject& object)
    : Position(object.Position()), Rotation(object.Rotation()), Scale(object.LocalScale()) {}

void TweenTransform::Describe(Type<TweenTransform>& type) {
  type.Base<UITweener>();
  type.Field("from", &TweenTransform::from);
  type.Field("to", &TweenTransform::to);
  type.Field("parentWhenFinished", &TweenTransform::parentWhenFinished);
}

void TweenTransform::Begin(float seconds, SceneObject* start, SceneObject* target) {
  Restart(seconds);
  from = start;
  to = target;
  // Forgets the pose of an earlier run, so a run without a start object begins from where the
  // object stands at its first Apply.
  m_FirstPose.reset();
}

void TweenTransform::Apply(float factor, bool isFinished) {
  if (!to) return;
  // Captured before this method first moves the object. Taking it at each step would blend from an
  // already moved pose.
  if (!m_FirstPose) m_FirstPose.emplace(*Owner());
  // Both end poses are read again at each step, so the tween follows start and target objects that
  // move.
  const Pose start = from ? Pose(*from) : *m_FirstPose;
  const Pose end(*to);
  // At factor 0.25, going from x = 0 to x = 8 gives 0 * 0.75 + 8 * 0.25 = 2.
  Owner()->SetPosition(start.Position * (1 - factor) + end.Position * factor);
  Owner()->SetLocalScale(start.Scale * (1 - factor) + end.Scale * factor);
  Owner()->SetRotation(Slerp(start.Rotation, end.Rotation, factor));
  if (parentWhenFinished && isFinished) Owner()->SetParent(to);
}

}  // namespace game

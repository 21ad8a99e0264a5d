/*
 * Drives material properties from component fields: a float along a curve, a colour towards an end
 * value, a cutting plane, and scrolling textures. The components find their material when they are
 * created or started, and stay idle without one. All but PicMove write to the renderer's shared
 * material, so their changes reach whatever else uses it.
 */
#include "game/battle/scene/effects/material_effects.h"

#include "engine/render/renderer.h"

namespace game {
namespace {

const Registered<ChangeMaterialFloatValue, ChangeMaterialColorValue, SliceObject, UVAnimate, PicMove> kTypes;

constexpr char kClipKeyword[] = "CLIP_ONE";

// Gives null when there is no renderer, so callers test a single pointer for both cases.
std::shared_ptr<Material> SharedMaterialOf(const Component& component) {
  const Renderer* renderer = component.GetComponent<Renderer>();
  return renderer ? renderer->SharedMaterial() : nullptr;
}

}  // namespace

void ChangeMaterialValue::Describe(Type<ChangeMaterialValue>& type) {
  type.Field("AnimationCurve", &ChangeMaterialValue::AnimationCurve);
  type.Field("PropertyName", &ChangeMaterialValue::PropertyName);
}

void ChangeMaterialValue::OnCreated() {
  m_material = SharedMaterialOf(*this);
  // False for a missing material too, which is why RefreshValue can use m_material unchecked. The
  // test runs once, so PropertyName must be set before creation.
  m_HasProperty = m_material && m_material->HasProperty(PropertyName);
}

void ChangeMaterialValue::OnUpdate() {
  if (!m_HasProperty) return;
  m_Time += Time::Delta();
  RefreshValue();
}

void ChangeMaterialFloatValue::RefreshValue() { m_material->SetFloat(PropertyName, AnimationCurve.Evaluate(m_Time)); }

void ChangeMaterialColorValue::Describe(Type<ChangeMaterialColorValue>& type) {
  type.Base<ChangeMaterialValue>();
  type.Field("StartColor", &ChangeMaterialColorValue::StartColor);
  type.Field("EndColor", &ChangeMaterialColorValue::EndColor);
  type.Field("Speed", &ChangeMaterialColorValue::Speed);
}

void ChangeMaterialColorValue::OnCreated() {
  // The base finds the material; without this call m_HasProperty would stay false and the colour
  // would never change.
  ChangeMaterialValue::OnCreated();
  m_CurrentColor = StartColor;
}

void ChangeMaterialColorValue::RefreshValue() {
  // Closes a share of the remaining gap, so the change slows down as it nears EndColor. At a Speed
  // of 0.1, a frame of 0.02 seconds covers 0.002 of it. The curve plays no part here.
  m_CurrentColor = Lerp(m_CurrentColor, EndColor, Speed * Time::Delta());
  m_material->SetColor(PropertyName, m_CurrentColor);
}

void SliceObject::Describe(Type<SliceObject>& type) {
  type.Field("plane1Position", &SliceObject::plane1Position);
  type.Field("plane1Rotation", &SliceObject::plane1Rotation);
}

void SliceObject::OnStart() {
  isClip = true;
  const auto material = SharedMaterialOf(*this);
  if (!material) return;
  material->EnableKeyword(kClipKeyword);
  material->SetVector("_planePos", {plane1Position, 0});
  // The plane is given by a point and a normal. Without rotation the normal points up and the cut
  // is level. Both are written once, so changing the fields later does not move the plane.
  material->SetVector("_planeNorm", {Euler(plane1Rotation) * kUp, 0});
}

void SliceObject::OnDisabled() {
  isClip = false;
  // The keyword sits on the shared material, and would outlast this component if it were not taken
  // off.
  if (const auto material = SharedMaterialOf(*this)) material->DisableKeyword(kClipKeyword);
}

void UVAnimate::Describe(Type<UVAnimate>& type) {
  type.Field("UVSpeedX", &UVAnimate::UVSpeedX);
  type.Field("UVSpeedY", &UVAnimate::UVSpeedY);
  type.Field("UVOffsetX", &UVAnimate::UVOffsetX);
  type.Field("UVOffsetY", &UVAnimate::UVOffsetY);
}

void UVAnimate::OnCreated() { targetMaterial = SharedMaterialOf(*this); }

void UVAnimate::OnUpdate() {
  if (!targetMaterial) return;
  // Worked out from the clock instead of being added up, so components with equal settings agree
  // on the offset. At a speed of -6, two seconds give -12 plus the fixed offset.
  const Vector2 offset = Vector2(UVSpeedX, UVSpeedY) * static_cast<float>(Time::Now()) + Vector2(UVOffsetX, UVOffsetY);
  targetMaterial->SetTextureOffset(Material::kMainTexture, offset);
}

void PicMove::Describe(Type<PicMove>& type) {
  type.Field("speed", &PicMove::speed);
  type.Field("alphaSpeed", &PicMove::alphaSpeed);
  type.Field("alphaRange", &PicMove::alphaRange);
  type.Field("mainTex", &PicMove::mainTex);
  type.Field("tintColor", &PicMove::tintColor);
}

void PicMove::OnStart() {
  Renderer* renderer = GetComponent<Renderer>();
  if (!renderer) return Log::Warning("'{0}' has no renderer whose picture could move", Owner()->Name());
  m_material = renderer->OwnMaterial();
  // Scrolling continues from the offset that the material already has.
  if (m_material) offset = m_material->GetTextureOffset(mainTex);
}

void PicMove::OnUpdate() {
  if (!m_material) return;
  offset += speed * Time::Delta();
  m_material->SetTextureOffset(mainTex, offset);
  if (m_material->HasProperty(tintColor)) SwingAlpha();
}

// Reads the alpha back from the material, and turns round at either end of alphaRange. With a
// range of 0 to 1 and a speed of 0.5, a rising 0.98 would reach 1.03 after 0.1 seconds; it is set
// to 1 and falls from the next frame.
void PicMove::SwingAlpha() {
  const Color color = m_material->GetColor(tintColor);
  float alpha = color.a + (forward ? alphaSpeed : -alphaSpeed) * Time::Delta();
  if (forward ? alpha >= alphaRange.y : alpha <= alphaRange.x) {
    alpha = forward ? alphaRange.y : alphaRange.x;
    forward = !forward;
  }
  m_material->SetColor(tintColor, color.WithAlpha(alpha));
}

}  // namespace game

/*
 * Moves vectors between a model property and a transform's position, scale, rotation or size.
 * OnChange turns what the property holds into a Vector3 and hands it to ShowValue; SetVector3Value
 * goes the opposite way inside IgnoringChanges. The concrete bindings read and write the transform
 * in GetValue and SetValue, where position and scale are converted by ToModel and ToWidget.
 */
#include "game/ui/framework/binding/vector_bindings.h"

#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"

namespace game {
namespace {

const Registered<WidLocalPositionBinding, WidLocalScaleBinding, WidLocalEulerAnglesBinding, WidRectTransformBinding>
    kTypes;

}  // namespace

void WidVector3Binding::Bind() { _property = Watch(Path, "WidVector3Binding.UpdateBinding - context is null"); }

void WidVector3Binding::OnChange() {
  if (!_ignoreChanges) ShowValue(GetVector3Value());
}

SceneObject* WidVector3Binding::BoundObject() const {
  if (const auto* object = _property.As<Handle<SceneObject>>()) return object->GetValue();
  const auto* component = _property.As<Handle<Component>>();
  return component && component->GetValue() ? component->GetValue()->Owner() : nullptr;
}

Vector3 WidVector3Binding::GetVector3Value() const {
  if (const auto* vector = _property.As<Vector3>()) return vector->GetValue();
  if (const auto* flat = _property.As<Vector2>()) return Vector3(flat->GetValue(), 0);
  // A property whose texture is null falls through to the end and gives zero.
  if (const auto* texture = _property.As<std::shared_ptr<Texture>>(); texture && texture->GetValue()) {
    return Vector3(texture->GetValue()->Width(), texture->GetValue()->Height(), 0);
  }
  const SceneObject* object = BoundObject();
  return object ? object->Position() : kZero;
}

void WidVector3Binding::SetVector3Value(Vector3 value) {
  IgnoringChanges([&] {
    if (auto* vector = _property.As<Vector3>()) vector->SetValue(value);
    // A flat vector loses z. A texture has no branch here, so its size is only read.
    if (auto* flat = _property.As<Vector2>()) flat->SetValue(Vector2(value));
    if (SceneObject* object = BoundObject()) object->SetPosition(value);
  });
}

void WidMappedVector3Binding::Describe(Type<WidMappedVector3Binding>& type) {
  type.Base<WidPollingVector3Binding>();
  type.Field("mul", &WidMappedVector3Binding::mul);
  type.Field("add", &WidMappedVector3Binding::add);
}

// Undoes ToWidget: with mul 2 and add 10 a model value of 3 is shown as 16, and (16 - 10) / 2
// gives 3 again.
Vector3 WidMappedVector3Binding::ToModel(Vector3 shown) const {
  Vector3 value = shown - add;
  for (int axis = 0; axis < 3; ++axis) {
    // An axis with a zero factor shows add whatever the model holds, so it is left undivided
    // instead of dividing by zero.
    if (mul[axis] != 0) value[axis] /= mul[axis];
  }
  return value;
}

Vector3 WidRectTransformBinding::GetValue() const {
  const RectTransform* rect = GetComponent<RectTransform>();
  return rect ? Vector3(rect->SizeDelta(), 0) : kZero;
}

void WidRectTransformBinding::SetValue(Vector3 value) {
  if (RectTransform* rect = GetComponent<RectTransform>()) rect->SetSizeDelta(Vector2(value));
}

}  // namespace game

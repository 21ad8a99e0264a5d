/// The value types that bindings accept, by family.
#pragma once

#include <cstdint>

#include "game/ui/framework/model/property.h"

namespace engine {
class Texture;
}

namespace game::ViewBind {

template <class... Types>
struct Kinds {
  static bool Contain(const std::type_info& type) { return ((type == typeid(Types)) || ...); }

  /// Calls `visit` with a null pointer to that type, if it is one of these.
  template <class Visit>
  static void Select(const std::type_info& type, Visit visit) {
    ((type == typeid(Types) ? visit(static_cast<Types*>(nullptr)) : void()), ...);
  }

  /// Calls `visit` with the property as the Property<T> that it is, if T is one of these.
  template <class Visit>
  static void With(PropertyBase* property, Visit visit) {
    if (!property) return;
    Select(property->HeldType(), [&]<class T>(T*) { visit(static_cast<Property<T>&>(*property)); });
  }
};

using NumberKinds = Kinds<double, float, std::int64_t, std::uint64_t, int, unsigned, std::int16_t, std::uint16_t,
                          std::int8_t, std::uint8_t>;
using VectorKinds = Kinds<Vector3, Vector2, std::shared_ptr<Texture>, Handle<Component>, Handle<SceneObject>>;
using OtherKinds = Kinds<bool, std::string, Color, std::shared_ptr<Sprite>>;

}  // namespace game::ViewBind

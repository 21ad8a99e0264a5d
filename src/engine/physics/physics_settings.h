/// What content/settings/physics.yaml says.
#pragma once

#include <array>

#include "engine/scene/scene_object.h"

namespace engine {

struct PhysicsSettings {
  Vector3 Gravity{0, -9.81f, 0};
  float Floor = -1e9f;  ///< Colliders wholly below it make no contacts.
  std::array<LayerMask, 32> IgnoredLayers{};

  static PhysicsSettings Read(const Data& data);
  LayerMask LayersMetBy(int layer) const { return ~IgnoredLayers[layer]; }
};

}  // namespace engine

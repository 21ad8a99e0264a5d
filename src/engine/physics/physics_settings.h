/// What content/settings/physics.yaml says.
#pragma once

#include <array>

#include "engine/scene/scene_object.h"

namespace engine {

struct PhysicsSettings {
  /// For each layer, the layers that it is paired with.
  using LayerPairs = std::array<LayerMask, 32>;

  Vector3 Gravity{0, -9.81f, 0};
  float Floor = -1e9f;  ///< Colliders wholly below it make no contacts.
  LayerPairs IgnoredLayers{};
  /// Ignored as well, unless one of the two colliders is on a free body.
  LayerPairs IgnoredUnlessFree{};

  static PhysicsSettings Read(const Data& data);
  LayerMask LayersMetBy(int layer) const { return ~IgnoredLayers[layer]; }
};

}  // namespace engine

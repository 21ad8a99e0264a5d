/// How a surface mixes with what is behind it. Surfaces are drawn in this order.
#pragma once

namespace engine {

enum class Blend {
  Opaque,
  Alpha,     ///< Smoke, dust, glass.
  Emissive,  ///< As `Alpha`, and it blooms: fire that keeps its colour over bright ground.
  Additive,  ///< Light: it only brightens, and it blooms.
};

}  // namespace engine

/// A light from far away, along its object's forward axis.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

enum class ShadowMode { None, Soft };

/// A camera is lit by the two brightest lights on the layers that it sees. The brighter is the sun, which alone casts
/// shadows and sets the ambient light. Without any, a camera has a light over its shoulder.
class Light : public Component {
 public:
  Color Tint{1, 0.95f, 0.86f};
  float Intensity = 0.9f;
  Color AmbientSky{0.56f, 0.62f, 0.75f};
  Color AmbientGround{0.42f, 0.39f, 0.37f};
  ShadowMode Shadows = ShadowMode::None;
  float ShadowStrength = 1;
  /// Shadows reach this far around the point of the ground that the camera looks at.
  float ShadowDistance = 120;

  static void Describe(Type<Light>& type);
  /// The enabled lights on these layers, brightest first.
  static std::vector<const Light*> On(LayerMask layers);

 private:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace engine

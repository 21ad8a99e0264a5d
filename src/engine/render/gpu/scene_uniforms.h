/// The light, fog and grading that one camera draws with.
#pragma once

#include <optional>

#include "engine/math/math.h"
#include "engine/render/gpu/filters.h"

namespace engine {
class Camera;
}

namespace engine::gpu {

/// Laid out as the block in shaders/scene.glsl, which says what each fourth component holds.
struct SceneUniforms {
  Matrix4 WorldToClip;
  Matrix4 WorldToShadow;
  Vector4 Eye;
  Vector4 Fog;
  Vector4 ToSun;
  Vector4 SunColor;
  Vector4 ToFill;
  Vector4 FillColor;
  Vector4 AmbientSky;
  Vector4 AmbientGround;
  Vector4 Balance{1};
  Vector4 Lift{0, 0, 0, 1};
  Vector4 Gamma{1};
  Vector4 Gain{1};
};

struct SceneSetup {
  SceneUniforms Uniforms;
  std::optional<Matrix4> WorldToSunClip;  ///< None when no shadows are cast.
  LensEffects Lens;
};

SceneSetup SetUpScene(const Camera& camera, int shadowMapSide);

}  // namespace engine::gpu

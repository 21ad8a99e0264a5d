/*
 * Gathers what the shaders need to know about one camera's view: its transform, fog, lights,
 * shadow mapping and grading. The lights go in first, then the shadows fill the fourth components
 * of the sun's vectors, then the post effects adjust neutral defaults, and the clock comes last.
 * That order matters, since some steps write a whole vector whose fourth component a later step
 * sets again.
 */
#include "engine/render/gpu/scene_uniforms.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"

namespace engine::gpu {
namespace {

Vector3 Channels(Color color) { return {color.r, color.g, color.b}; }

// Squaring approximates the step from gamma-encoded to linear light: 0.5 at intensity 2 becomes
// 0.25 * 2 = 0.5.
Vector4 AsLight(Color color, float intensity = 1) { return {Channels(color * color) * intensity, 0}; }

/// Where the camera's line of sight meets the ground, or as far along it as is worth shadowing.
Vector3 FocusOf(const SceneObject& camera, float reach) {
  const Ray sight{camera.Position(), camera.Forward()};
  // With the camera 10 above the ground at y = 0 and a reach of 40, this is 10 + 30 = 40, so a
  // shallow line of sight that lands 100 away is cut to 40.
  const float furthest = std::abs(sight.Origin.y) + reach * 0.75f;
  return sight.At(sight.Direction.y < 0 ? Clamp(-sight.Origin.y / sight.Direction.y, 0, furthest) : furthest);
}

void SetUpShadows(SceneSetup& setup, const Camera& camera, const Light& sun, int mapSide) {
  constexpr float kDepthInReaches = 2.5f;
  const float reach = sun.ShadowDistance;
  // The map spans `reach` to both sides: 2 * 50 / 2048 is about 0.049 units a texel.
  const float texel = 2 * reach / static_cast<float>(mapSide);
  const Quaternion toSunSpace = Inverse(sun.Owner()->Rotation());
  // On whole texels, or the shadows' edges would crawl as the camera moves.
  const Vector3 centre = glm::round(toSunSpace * FocusOf(*camera.Owner(), reach) / texel) * texel;
  const Vector3 extent(reach, reach, reach * kDepthInReaches);
  // Read from the right: turn into the sun's space, move the centre to the origin, then scale the
  // box to -1..1.
  setup.WorldToSunClip = glm::translate(glm::scale(Matrix4(1), 1.0f / extent), -centre) * glm::mat4_cast(toSunSpace);

  const Matrix4 clipToTexture = glm::scale(glm::translate(Matrix4(1), Vector3(0.5f)), Vector3(0.5f));
  setup.Uniforms.WorldToShadow = clipToTexture * *setup.WorldToSunClip;
  setup.Uniforms.ToSun.w = sun.ShadowStrength;
  setup.Uniforms.SunColor.w = texel;
}

void SetUpLights(SceneSetup& setup, const Camera& camera, int shadowMapSide) {
  constexpr Vector3 kOverTheShoulder(-0.45f, 0.7f, -0.55f);
  const std::vector<const Light*> lights = Light::On(camera.CullingMask.Mask);
  const Light standard;
  const Light& sun = lights.empty() ? standard : *lights.front();
  SceneUniforms& uniforms = setup.Uniforms;
  // With no light to take a direction from, it is fixed to the camera and turns with it.
  uniforms.ToSun = {lights.empty() ? camera.Owner()->Rotation() * kOverTheShoulder : -sun.Owner()->Forward(), 0};
  uniforms.SunColor = AsLight(sun.Tint, sun.Intensity);
  uniforms.AmbientSky = AsLight(sun.AmbientSky);
  uniforms.AmbientGround = AsLight(sun.AmbientGround);
  if (lights.size() > 1) {
    uniforms.ToFill = {-lights[1]->Owner()->Forward(), 0};
    uniforms.FillColor = AsLight(lights[1]->Tint, lights[1]->Intensity);
  }
  if (sun.Shadows != ShadowMode::None) SetUpShadows(setup, camera, sun, shadowMapSide);
}

void SetUpPostEffects(SceneSetup& setup, const PostVolume& volume) {
  constexpr Vector4 kWarmer(0.15f, 0.02f, -0.18f, 0);
  constexpr Vector4 kMoreMagenta(0.06f, -0.1f, 0.06f, 0);
  SceneUniforms& uniforms = setup.Uniforms;
  if (const auto& balance = volume.WhiteBalance; balance.Active) {
    // The balance starts from 1, so a temperature of 1 alone gives (1.15, 1.02, 0.82).
    uniforms.Balance += kWarmer * balance.Temperature + kMoreMagenta * balance.Tint;
  }
  if (const auto& grade = volume.LiftGammaGain; grade.Active) {
    uniforms.Lift = {grade.Lift, 1};
    uniforms.Gamma = {1.0f / grade.Gamma, 1};
    uniforms.Gain = {grade.Gain, 0};
  }
  if (const auto& adjustments = volume.ColorAdjustments; adjustments.Active) {
    uniforms.Balance *= Vector4(Channels(adjustments.Filter) * adjustments.Exposure, 1);
    // The block above writes whole vectors, so contrast and saturation would be lost if set before
    // it.
    uniforms.Lift.w = adjustments.Contrast;
    uniforms.Gamma.w = adjustments.Saturation;
  }
  if (volume.Bloom.Active) setup.Lens.Bloom = volume.Bloom.Intensity;
  if (volume.ChromaticAberration.Active) setup.Lens.Fringe = volume.ChromaticAberration.Intensity;
}

}  // namespace

SceneSetup SetUpScene(const Camera& camera, int shadowMapSide) {
  constexpr double kClockPeriod = 3600;  // A float would grow too coarse to animate with.
  SceneSetup setup;
  setup.Uniforms.WorldToClip = camera.WorldToClip();
  setup.Uniforms.Eye = {camera.Owner()->Position(), camera.FarClip};
  if (camera.Background == Camera::Backdrop::Sky) {
    setup.Uniforms.Fog = {Channels(Environment::FogColor), Environment::FogDensity};
  }
  SetUpLights(setup, camera, shadowMapSide);
  if (camera.PostEffects && PostVolume::Current()) SetUpPostEffects(setup, *PostVolume::Current());
  // After the post effects, which may put 0 here. A time of 3725 wraps to 125.
  setup.Uniforms.Gain.w = static_cast<float>(std::fmod(Time::Now(), kClockPeriod));
  return setup;
}

}  // namespace engine::gpu

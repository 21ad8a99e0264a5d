/*
 * Keeps one list of the enabled lights, which each light joins and leaves through its own enable
 * and disable calls. On answers with a filtered, sorted copy, so callers may change what they get.
 */
#include "engine/render/light.h"

#include <algorithm>

namespace engine {
namespace {

const Registered<Light> kTypes;

std::vector<const Light*> enabledLights;

}  // namespace

void Light::Describe(Type<Light>& type) {
  type.Field("Tint", &Light::Tint);
  type.Field("Intensity", &Light::Intensity);
  type.Field("AmbientSky", &Light::AmbientSky);
  type.Field("AmbientGround", &Light::AmbientGround);
  type.Field("Shadows", &Light::Shadows);
  type.Field("ShadowStrength", &Light::ShadowStrength);
  type.Field("ShadowDistance", &Light::ShadowDistance);
}

std::vector<const Light*> Light::On(LayerMask layers) {
  std::vector<const Light*> lights = enabledLights;
  std::erase_if(lights, [&](const Light* light) { return !(layers & LayerBit(light->Owner()->Layer())); });
  // The sort is stable, so lights of equal intensity stay in the order in which they were enabled.
  std::ranges::stable_sort(lights, std::greater(), &Light::Intensity);
  return lights;
}

void Light::OnEnabled() { enabledLights.push_back(this); }

void Light::OnDisabled() { std::erase(enabledLights, this); }

}  // namespace engine

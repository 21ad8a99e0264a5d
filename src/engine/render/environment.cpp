/*
 * Describes the fields of a post effect profile by name and keeps the list of enabled volumes.
 * Enabling appends to the list and disabling removes, so its last entry is the volume in force.
 */
#include "engine/render/environment.h"

namespace engine {
namespace {

const Registered<PostVolume> kTypes;

// Stands in order of enabling. The pointers own nothing, so a volume must be disabled before it is
// destroyed.
std::vector<const PostVolume*> enabledVolumes;

}  // namespace

void PostVolume::Effect::Describe(Type<Effect>& type) { type.Field("Active", &Effect::Active); }

void PostVolume::LensEffect::Describe(Type<LensEffect>& type) {
  // The switch is described by the base; only what this effect adds follows.
  type.Base<Effect>();
  type.Field("Intensity", &LensEffect::Intensity);
}

void PostVolume::WhiteBalanceEffect::Describe(Type<WhiteBalanceEffect>& type) {
  type.Base<Effect>();
  type.Field("Temperature", &WhiteBalanceEffect::Temperature);
  type.Field("Tint", &WhiteBalanceEffect::Tint);
}

void PostVolume::LiftGammaGainEffect::Describe(Type<LiftGammaGainEffect>& type) {
  type.Base<Effect>();
  type.Field("Lift", &LiftGammaGainEffect::Lift);
  type.Field("Gamma", &LiftGammaGainEffect::Gamma);
  type.Field("Gain", &LiftGammaGainEffect::Gain);
}

void PostVolume::ColorAdjustmentsEffect::Describe(Type<ColorAdjustmentsEffect>& type) {
  type.Base<Effect>();
  type.Field("Exposure", &ColorAdjustmentsEffect::Exposure);
  type.Field("Contrast", &ColorAdjustmentsEffect::Contrast);
  type.Field("Saturation", &ColorAdjustmentsEffect::Saturation);
  type.Field("Filter", &ColorAdjustmentsEffect::Filter);
}

void PostVolume::Describe(Type<PostVolume>& type) {
  type.Field("Bloom", &PostVolume::Bloom);
  type.Field("ChromaticAberration", &PostVolume::ChromaticAberration);
  type.Field("WhiteBalance", &PostVolume::WhiteBalance);
  type.Field("LiftGammaGain", &PostVolume::LiftGammaGain);
  type.Field("ColorAdjustments", &PostVolume::ColorAdjustments);
}

const PostVolume* PostVolume::Current() { return enabledVolumes.empty() ? nullptr : enabledVolumes.back(); }

void PostVolume::OnEnabled() { enabledVolumes.push_back(this); }

// The others keep their order: with A, B and C enabled, disabling C brings B back into force,
// while disabling A leaves C there.
void PostVolume::OnDisabled() { std::erase(enabledVolumes, this); }

}  // namespace engine

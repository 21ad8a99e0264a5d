/// What surrounds the scene and tints the picture: fog, sky and post effects.
#pragma once

#include <memory>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {

struct Environment {
  static inline Color FogColor{0.55f, 0.73f, 0.89f};
  /// Half of a surface is left at a distance of 0.83 / density. Zero is no fog.
  static inline float FogDensity = 0;
  /// A material of the shader "sky"; none gives that shader's defaults.
  static inline std::shared_ptr<Material> Sky;
};

/// A profile of post effects, each with a switch. The volume enabled last is the one in force.
class PostVolume : public Component {
 public:
  struct Effect {
    bool Active = true;

    static void Describe(Type<Effect>& type);
  };
  struct LensEffect : Effect {
    float Intensity = 0;

    static void Describe(Type<LensEffect>& type);
  };
  struct WhiteBalanceEffect : Effect {
    float Temperature = 0;  ///< From -1, cold, to 1, warm.
    float Tint = 0;         ///< From -1, green, to 1, magenta.

    static void Describe(Type<WhiteBalanceEffect>& type);
  };
  /// For each channel: what black becomes, how bright the middle is, what white becomes.
  struct LiftGammaGainEffect : Effect {
    Vector3 Lift{0};
    Vector3 Gamma{1};
    Vector3 Gain{1};

    static void Describe(Type<LiftGammaGainEffect>& type);
  };
  /// Factors: 1 changes nothing.
  struct ColorAdjustmentsEffect : Effect {
    float Exposure = 1;
    float Contrast = 1;
    float Saturation = 1;
    Color Filter;

    static void Describe(Type<ColorAdjustmentsEffect>& type);
  };

  LensEffect Bloom;
  LensEffect ChromaticAberration;
  WhiteBalanceEffect WhiteBalance;
  LiftGammaGainEffect LiftGammaGain;
  ColorAdjustmentsEffect ColorAdjustments;

  static void Describe(Type<PostVolume>& type);
  /// None while no volume is enabled.
  static const PostVolume* Current();

 private:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace engine

/// Passes over a whole picture: copying, blurring, bloom and colour fringes.
#pragma once

#include <optional>

#include "engine/render/gpu/program.h"

namespace engine::gpu {

/// Blurs a picture at reduced size, in passes of four ever wider taps.
class BlurFilter {
 public:
  enum class Source { Everything, WhatBlooms };

  explicit BlurFilter(ProgramCache& programs) : m_Programs(programs) {}

  /// Leaves another target bound.
  const Image& Apply(const Image& picture, Source source, int downsample, int passes);
  /// The outcome of the last `Apply`; none before the first.
  const Image* Last() const { return m_Front ? &m_Front->Picture() : nullptr; }

 private:
  ProgramCache& m_Programs;
  std::optional<Target> m_Front;
  std::optional<Target> m_Back;
};

/// The effects that need a pixel's neighbours. Colour grading does not, and is applied as surfaces are lit.
struct LensEffects {
  float Bloom = 0;
  float Fringe = 0;

  bool Any() const { return Bloom > 0 || Fringe > 0; }
};

class LensFilter {
 public:
  explicit LensFilter(ProgramCache& programs) : m_Programs(programs), m_Bloom(programs) {}

  /// With no effects it is a plain copy. Nothing blooms in what it writes.
  void Apply(const Image& picture, const LensEffects& effects, const Target& destination);

 private:
  ProgramCache& m_Programs;
  BlurFilter m_Bloom;
};

}  // namespace engine::gpu

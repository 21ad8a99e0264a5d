/*
 * Draws whole pictures through shaders to blur them or to add bloom and colour fringes. A blur
 * shrinks its source into one of two targets, then goes back and forth between them with wider
 * taps. The lens step runs such a blur first when it needs a halo.
 */
#include "engine/render/gpu/filters.h"

#include <algorithm>
#include <glm/common.hpp>

namespace engine::gpu {
namespace {

// `program` must be current already, since uniforms go to whichever program is.
void DrawTaps(const Program& program, const Image& picture, float texels, const Target& destination) {
  destination.Bind();
  program.Set("uPicture", picture);
  program.Set("uOffset", glm::vec4(texels / glm::vec2(picture.Size()), 0, 0));
  DrawFullScreen();
}

}  // namespace

const Image& BlurFilter::Apply(const Image& picture, Source source, int downsample, int passes) {
  const glm::ivec2 size = glm::max(picture.Size() / std::max(downsample, 1), 1);
  // The pair is reused until the size changes, so a call overwrites the picture that the one
  // before it returned.
  if (!m_Front || m_Front->Size() != size) {
    m_Front = Target::Flat(size);
    m_Back = Target::Flat(size);
  }
  SetState({});
  const Program& shrink = source == Source::WhatBlooms ? m_Programs.Use("blur", {"MASKED"}) : m_Programs.Use("blur");
  DrawTaps(shrink, picture, static_cast<float>(downsample) / 4, *m_Front);

  const Program& widen = m_Programs.Use("blur");
  for (int pass = 0; pass < passes; ++pass) {
    DrawTaps(widen, m_Front->Picture(), static_cast<float>(pass) + 0.5f, *m_Back);
    std::swap(m_Front, m_Back);
  }
  return m_Front->Picture();
}

void LensFilter::Apply(const Image& picture, const LensEffects& effects, const Target& destination) {
  constexpr int kBloomWidth = 135;  // Pixels, whatever the display, so that a halo keeps its size.
  constexpr int kBloomPasses = 3;
  std::vector<std::string> keywords;
  const Image* halo = nullptr;
  if (effects.Fringe > 0) keywords.push_back("FRINGE");
  if (effects.Bloom > 0) {
    keywords.push_back("BLOOM");
    // A width of 1920 gives 1920 / 135 = 14, and so a halo picture 137 wide.
    halo = &m_Bloom.Apply(picture, BlurFilter::Source::WhatBlooms, picture.Size().x / kBloomWidth, kBloomPasses);
  }
  // Only now, because the blur leaves its own target bound.
  destination.Bind();
  SetState({});
  const Program& program = m_Programs.Use("lens", keywords);
  program.Set("uPicture", picture);
  if (halo) program.Set("uHalo", *halo, 1);
  program.Set("uStrength", glm::vec4(effects.Bloom, effects.Fringe, 0, 0));
  DrawFullScreen();
}

}  // namespace engine::gpu

/// Draws what one camera sees: shadows, solids, sky, then all that blends, then the lens effects.
#pragma once

#include <optional>

#include "engine/render/gpu/filters.h"
#include "engine/render/gpu/sprite_batcher.h"
#include "engine/render/gpu/surface_batcher.h"

namespace engine::gpu {

class CameraPass {
 public:
  CameraPass(ProgramCache& programs, ImageCache& images, SpriteBatcher& sprites);

  void BeginFrame() { m_Surfaces.BeginFrame(); }
  /// `frame` has depth and one sample.
  void Draw(const Camera& camera, const Target& frame);

 private:
  void DrawShadows(const DrawQueue& queue, int mapSide);
  void DrawScene(const Camera& camera, const DrawQueue& queue);
  void DrawSurfaces(const DrawQueue& queue, Blend mixing);
  void DrawSky(const Viewpoint& view);
  const Program& UseMaterial(const Material& material, const std::string& shader, std::vector<std::string> keywords);

  ProgramCache& m_Programs;
  ImageCache& m_Images;
  SpriteBatcher& m_Sprites;
  SurfaceBatcher m_Surfaces;
  LensFilter m_Lens;
  SceneBlock m_SceneBlock;
  Geometry m_SkyGrid;
  std::optional<Target> m_ShadowMap;
  std::optional<Target> m_Canvas;    ///< Drawn on instead of the frame, for smooth edges or lens effects.
  std::optional<Target> m_Resolved;
};

}  // namespace engine::gpu

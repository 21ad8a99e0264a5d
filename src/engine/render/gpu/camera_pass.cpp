/*
 * Draws one camera from its queue of visible things to the shared frame. Shadows go into their own
 * map first, since the solids read it. The scene then goes straight to the frame, or to a canvas
 * when it needs several samples or lens effects, and the canvas is brought back at the end.
 * Targets are kept between frames and rebuilt only when their size or samples change.
 */
#include "engine/render/gpu/camera_pass.h"

#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/environment.h"
#include "engine/render/gpu/scene_uniforms.h"

namespace engine::gpu {
namespace {

constexpr int kSkyColumns = 4;
constexpr int kSkyRows = 24;
// Stays off unit 0, which creating or filling an image rebinds.
constexpr int kShadowUnit = 1;

struct QualitySettings {
  int Samples;
  int ShadowMapSide;
};

// Low and Middle differ in samples, Middle and High only in the side of the shadow map.
QualitySettings SettingsFor(RenderQuality quality) {
  switch (quality) {
    case RenderQuality::Low:
      return {1, 1024};
    case RenderQuality::Middle:
      return {4, 1024};
    case RenderQuality::High:
      break;
  }
  return {4, 2048};
}

// Spans the clip square from -1 to 1 with 5 by 25 corners, each row stored after the one below it.
Geometry SkyGrid() {
  std::vector<Vector3> corners;
  std::vector<std::uint32_t> indices;
  for (int row = 0; row <= kSkyRows; ++row) {
    for (int column = 0; column <= kSkyColumns; ++column) {
      const auto here = static_cast<std::uint32_t>(corners.size());
      const std::uint32_t above = here + kSkyColumns + 1;
      corners.emplace_back(2.0f * column / kSkyColumns - 1, 2.0f * row / kSkyRows - 1, 0);
      // The last row and column only close the cells before them and start none of their own.
      if (row == kSkyRows || column == kSkyColumns) continue;
      // Two triangles to a cell; the first cell gives 0, 5, 1 and 1, 5, 6.
      indices.insert(indices.end(), {here, above, here + 1, here + 1, above, above + 1});
    }
  }
  Geometry grid(sizeof(Vector3), {{3, Attribute::Kind::Float, 0}});
  grid.SetVertices(std::as_bytes(std::span(corners)));
  grid.SetIndices(indices);
  return grid;
}

const Material* MaterialOf(const SurfaceDraw& surface) { return surface.Look; }

}  // namespace

CameraPass::CameraPass(ProgramCache& programs, ImageCache& images, SpriteBatcher& sprites)
    : m_Programs(programs), m_Images(images), m_Sprites(sprites), m_Lens(programs), m_SkyGrid(SkyGrid()) {}

void CameraPass::Draw(const Camera& camera, const Target& frame) {
  const QualitySettings quality = SettingsFor(Display::Quality);
  const SceneSetup setup = SetUpScene(camera, quality.ShadowMapSide);
  DrawQueue queue(camera.View(), setup.WorldToSunClip);
  Drawable::SubmitAll(queue, camera.CullingMask.Mask);
  const bool keepsFrame = camera.Background == Camera::Backdrop::None;
  // With nothing to show, a camera without a backdrop leaves the frame as it is. Any other must
  // still paint its background.
  if (keepsFrame && queue.Surfaces().empty() && queue.Sprites().empty()) return;
  queue.Sort();

  m_SceneBlock.Set(std::as_bytes(std::span(&setup.Uniforms, 1)));
  if (queue.HasShadows()) DrawShadows(queue, quality.ShadowMapSide);
  // With one sample and no lens effect nothing has to be resolved or read back, so the canvas can
  // be skipped.
  if (quality.Samples == 1 && !setup.Lens.Any()) {
    frame.Bind();
    return DrawScene(camera, queue);
  }

  if (!m_Canvas || m_Canvas->Size() != frame.Size() || m_Canvas->Samples() != quality.Samples) {
    m_Canvas = Target::WithDepth(frame.Size(), quality.Samples);
    m_Resolved = Target::Flat(frame.Size());
  }
  // The whole canvas later replaces the frame, so whatever this camera will not cover must be on
  // it beforehand. It is drawn through the filter with no effects because GL ES cannot blit into a
  // target with several samples.
  if (keepsFrame || camera.PixelArea().Size() != Vector2(frame.Size())) m_Lens.Apply(frame.Picture(), {}, *m_Canvas);
  m_Canvas->Bind();
  DrawScene(camera, queue);
  if (!setup.Lens.Any()) return m_Canvas->CopyTo(frame);

  // Fringes would also tear at the interface that such a camera draws over.
  m_Canvas->CopyTo(*m_Resolved);
  // The filter reads a picture, which a canvas of several samples lacks, hence the resolved copy.
  m_Lens.Apply(m_Resolved->Picture(), {setup.Lens.Bloom, keepsFrame ? 0 : setup.Lens.Fringe}, frame);
}

void CameraPass::DrawShadows(const DrawQueue& queue, int mapSide) {
  if (!m_ShadowMap || m_ShadowMap->Size().x != mapSide) m_ShadowMap = Target::ForShadows(mapSide);
  m_ShadowMap->Bind();
  ClearDepth();
  SetState({.Depth = DepthMode::TestAndWrite, .CullBackFaces = true});
  ForEachRun(queue.ShadowCasters(), MaterialOf, [&](std::span<const SurfaceDraw> run) {
    const Material plain;
    // A caster without a material needs no cutting, so the default one serves.
    UseMaterial(run.front().Look ? *run.front().Look : plain, "shadow", {});
    m_Surfaces.Draw(run, {});
  });
}

void CameraPass::DrawScene(const Camera& camera, const DrawQueue& queue) {
  const PixelRect area{camera.PixelArea().Min, camera.PixelArea().Max};
  SetViewport(area);
  // Each camera starts with empty depth, so nothing drawn by an earlier one can hide its scene.
  ClearDepth();
  if (camera.Background == Camera::Backdrop::Solid) {
    // Clearing heeds the clip but not the viewport; without it the colour would flood the picture
    // outside the camera's area.
    SetClip(area);
    ClearColor({camera.BackgroundColor.r, camera.BackgroundColor.g, camera.BackgroundColor.b, 0});
    SetClip({});
  }
  DrawSurfaces(queue, Blend::Opaque);
  // Must come before the blended draws, which mix with what is already behind them.
  if (camera.Background == Camera::Backdrop::Sky) DrawSky(queue.View());

  for (const Blend mixing : {Blend::Alpha, Blend::Emissive, Blend::Additive}) {
    DrawSurfaces(queue, mixing);
    for (const SpriteDraw& sprite : queue.Sprites()) {
      if (sprite.Mixing == mixing) m_Sprites.Add(sprite, queue.View());
    }
    // Sprites of one kind must reach the target before the surfaces of the next kind, or the order
    // of blending would change.
    m_Sprites.Flush(queue.View().WorldToClip, DepthMode::Test);
  }
}

void CameraPass::DrawSurfaces(const DrawQueue& queue, Blend mixing) {
  const bool isSolid = mixing == Blend::Opaque;
  const bool isShadowed = isSolid && queue.HasShadows();
  std::vector<std::string> keywords;
  if (!isSolid) keywords.push_back("TRANSPARENT");
  if (isShadowed) keywords.push_back("SHADOWS");

  ForEachRun(queue.Surfaces(), MaterialOf, [&](std::span<const SurfaceDraw> run) {
    // Visible surfaces always have a material, unlike shadow casters.
    const Material& material = *run.front().Look;
    if (material.Mixing != mixing) return;
    const bool hasRibbons = !run.front().Shape;
    // Blended surfaces test depth without writing it, so they are hidden by solids but do not cut
    // holes in each other.
    SetState({mixing, isSolid ? DepthMode::TestAndWrite : DepthMode::Test, !material.TwoSided && !hasRibbons});
    const Program& program = UseMaterial(material, material.Shader, keywords);
    if (isShadowed) program.Set("uShadowMap", m_ShadowMap->Picture(), kShadowUnit);
    m_Surfaces.Draw(run, queue.RibbonVertices());
  });
}

void CameraPass::DrawSky(const Viewpoint& view) {
  const Material plain;
  const Program& program = UseMaterial(Environment::Sky ? *Environment::Sky : plain, "sky", {});
  program.Set("uClipToWorld", glm::inverse(view.WorldToClip));
  SetState({.Depth = DepthMode::TestAndWrite});
  // Six indices for each of 96 cells, 576 in all.
  m_SkyGrid.Draw(0, 6 * kSkyColumns * kSkyRows);
}

const Program& CameraPass::UseMaterial(const Material& material, const std::string& shader,
                                       std::vector<std::string> keywords) {
  keywords.insert(keywords.end(), material.Keywords().begin(), material.Keywords().end());
  const Program& program = m_Programs.Use(shader, keywords);
  for (const Program::Property& property : program.Properties()) {
    const Vector4* value = material.FindProperty(property.Name);
    // A program keeps its uniforms between uses, so a property that this material lacks must be
    // set to its default, or the previous material's value would show.
    program.Set(property.Name.c_str(), value ? *value : property.Default);
  }
  program.Set("_MainTex", m_Images.Whole(material.MainTexture.get()));
  return program;
}

}  // namespace engine::gpu

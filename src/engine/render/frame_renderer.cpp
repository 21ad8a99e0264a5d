/*
 * Builds a frame by walking the overlay's items in order and drawing cameras between them.
 * Interface quads gather in a sprite batcher that the camera pass uses too, so they are flushed
 * before each camera and each blur, and once more at the end. Cameras that the overlay shows
 * itself are drawn at their item; the rest wait for a layer of greater depth or for the end.
 */
#include "engine/render/frame_renderer.h"

#include <glm/gtc/matrix_transform.hpp>
#include <limits>

#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"

namespace engine {

FrameRenderer::FrameRenderer()
    : m_Sprites(m_Programs, m_Images), m_CameraPass(m_Programs, m_Images, m_Sprites), m_Blur(m_Programs) {}

DrawStats FrameRenderer::Draw(const OverlayList& overlay) {
  BeginFrame(overlay);
  // The first waiting camera goes beneath the whole interface, whatever its depth, unless it has
  // no backdrop and so needs something under it.
  if (!m_WaitingCameras.empty() && m_WaitingCameras.front()->Background != Camera::Backdrop::None) DrawNextCamera();
  for (const OverlayList::Item& item : overlay.Items()) Add(overlay, item);
  DrawCamerasBelow(std::numeric_limits<float>::infinity());
  FlushInterface();
  return gpu::TakeStats();
}

void FrameRenderer::BeginFrame(const OverlayList& overlay) {
  const glm::ivec2 size(Display::Width(), Display::Height());
  if (!m_Frame || m_Frame->Size() != size) m_Frame = gpu::Target::WithDepth(size, 1);
  m_Frame->Bind();
  // The fourth channel gathers bloom, so it has to start at zero as well.
  gpu::ClearColor({0, 0, 0, 0});
  m_Images.BeginFrame();
  m_CameraPass.BeginFrame();

  m_WaitingCameras = Camera::All();
  for (const OverlayList::Item& item : overlay.Items()) {
    if (const auto* view = std::get_if<OverlayList::CameraView>(&item)) std::erase(m_WaitingCameras, view->Source);
  }
}

void FrameRenderer::Add(const OverlayList& overlay, const OverlayList::Item& item) {
  if (const auto* triangles = std::get_if<OverlayList::Triangles>(&item)) {
    m_Sprites.Add(overlay, *triangles);
  } else if (const auto* particles = std::get_if<OverlayList::Particles>(&item)) {
    AddParticles(*particles);
  } else if (const auto* blur = std::get_if<OverlayList::Blur>(&item)) {
    AddBlur(*blur);
  } else if (const auto* layer = std::get_if<OverlayList::Layer>(&item)) {
    DrawCamerasBelow(layer->Depth);
  } else {
    DrawCamera(*std::get<OverlayList::CameraView>(item).Source);
  }
}

void FrameRenderer::AddParticles(const OverlayList::Particles& particles) {
  // Whatever the matrix does with depth, nothing may be cut away by it.
  Matrix4 worldToPixels = particles.WorldToPixels;
  // The third row becomes (0, 0, 1, 0), so a point keeps its own z.
  for (int column = 0; column < 4; ++column) worldToPixels[column].z = column == 2 ? 1 : 0;
  const Vector2 screen = m_Frame->Size();
  // This queue only culls and collects. It is never sorted, so the sprites keep the order in which
  // the system added them.
  DrawQueue queue({.WorldToClip = PixelsToClip() * worldToPixels, .Pixels = screen, .IsParallel = true});
  particles.System->Submit(queue);

  const Viewpoint pixelView{.WorldToClip = PixelsToClip(), .Pixels = screen, .IsParallel = true};
  for (SpriteDraw sprite : queue.Sprites()) {
    sprite.Centre = worldToPixels * Vector4(sprite.Centre, 1);
    // The last 0 keeps the matrix's shift out of a direction, and dropping z lays the quad flat on
    // the picture.
    sprite.Right = worldToPixels * Vector4(sprite.Right.x, sprite.Right.y, 0, 0);
    sprite.Up = worldToPixels * Vector4(sprite.Up.x, sprite.Up.y, 0, 0);
    sprite.Tint.back() = static_cast<std::uint8_t>(sprite.Tint.back() * Clamp01(particles.Opacity));
    m_Sprites.Add(sprite, pixelView, particles.Clip);
  }
}

void FrameRenderer::AddBlur(const OverlayList::Blur& blur) {
  // What has been gathered so far must be in the frame before the frame is blurred.
  FlushInterface();
  const ScreenBlur& settings = Display::Blur;
  if (settings.Enabled) {
    m_Blur.Apply(m_Frame->Picture(), gpu::BlurFilter::Source::Everything, settings.Downsample, settings.Passes);
  }
  if (m_Blur.Last()) m_Sprites.AddBackdrop(*m_Blur.Last(), m_Frame->Size(), blur.Area, blur.Tint);
}

// Stops at the first camera that is not below the depth, so it counts on the list standing in
// rising order.
void FrameRenderer::DrawCamerasBelow(float depth) {
  while (!m_WaitingCameras.empty() && m_WaitingCameras.front()->Depth < depth) DrawNextCamera();
}

void FrameRenderer::DrawNextCamera() {
  DrawCamera(*m_WaitingCameras.front());
  m_WaitingCameras.erase(m_WaitingCameras.begin());
}

void FrameRenderer::DrawCamera(const Camera& camera) {
  FlushInterface();
  m_CameraPass.Draw(camera, *m_Frame);
}

void FrameRenderer::FlushInterface() {
  // A camera or blur may have left another target, viewport or clip in force; binding the frame
  // resets all three.
  m_Frame->Bind();
  m_Sprites.Flush(PixelsToClip(), gpu::DepthMode::Ignore);
}

Matrix4 FrameRenderer::PixelsToClip() const {
  const Vector2 size = m_Frame->Size();
  return glm::ortho(0.0f, size.x, 0.0f, size.y, -PixelRect::kFar, PixelRect::kFar);
}

}  // namespace engine

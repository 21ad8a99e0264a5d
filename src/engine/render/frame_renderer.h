/// Draws whole frames: the cameras, and the interface between and over them.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/gpu/camera_pass.h"

namespace engine {

/// Needs a current GL context for all its life.
class FrameRenderer {
 public:
  FrameRenderer();

  /// Draws at the Display's size, into a picture of its own.
  DrawStats Draw(const OverlayList& overlay);
  /// Copies that picture to the window.
  void Present(glm::ivec2 offset) const { m_Frame.value().Present(offset); }
  /// Waits for the pictures of which the last frame showed only a draft; false when there were none.
  bool AwaitSharpPictures() { return m_Images.AwaitSharpPictures(); }
  void Finish() const { gpu::Finish(); }
  Bitmap Capture() const { return m_Frame.value().Read(); }

 private:
  void BeginFrame(const OverlayList& overlay);
  void Add(const OverlayList& overlay, const OverlayList::Item& item);
  void AddParticles(const OverlayList::Particles& particles);
  void AddBlur(const OverlayList::Blur& blur);
  void DrawCamerasBelow(float depth);
  void DrawNextCamera();
  void DrawCamera(const Camera& camera);
  void FlushInterface();
  Matrix4 PixelsToClip() const;

  gpu::ProgramCache m_Programs;
  gpu::ImageCache m_Images;
  gpu::SpriteBatcher m_Sprites;
  gpu::CameraPass m_CameraPass;
  gpu::BlurFilter m_Blur;
  std::optional<gpu::Target> m_Frame;
  std::vector<Camera*> m_WaitingCameras;
};

}  // namespace engine

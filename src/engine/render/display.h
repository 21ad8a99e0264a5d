/// The picture's size and quality. They exist with no window too, so that layout and aiming work in any run.
#pragma once

namespace engine {

enum class RenderQuality {
  Low,     ///< Plain edges, half the particles.
  Middle,  ///< Smooth edges.
  High,    ///< Smooth edges, the sharpest shadows.
};

/// The blur behind pop-ups.
struct ScreenBlur {
  bool Enabled = true;  ///< While off, blurred areas keep showing the last picture made.
  int Passes = 3;
  int Downsample = 4;
};

/// What one frame cost.
struct DrawStats {
  int DrawCalls = 0;
  int Triangles = 0;
};

class Display {
 public:
  /// The game's area in pixels; in a wide window it stands centred.
  static int Width() { return s_Width; }
  static int Height() { return s_Height; }
  static void SetSize(int width, int height) {
    s_Width = width;
    s_Height = height;
  }

  static inline RenderQuality Quality = RenderQuality::High;
  static inline ScreenBlur Blur;

 private:
  static inline int s_Width = 540;
  static inline int s_Height = 960;
};

}  // namespace engine

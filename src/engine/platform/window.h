/// The game's window, or the same frames off screen. There is at most one.
#pragma once

#include <memory>
#include <string>

#include "engine/render/display.h"
#include "engine/render/overlay.h"
#include "engine/render/texture.h"

union SDL_Event;

namespace engine {

class FrameRenderer;

struct WindowOptions {
  std::string Title;
  /// In pixels; 0 fits the desktop in portrait, or off screen keeps the display's size.
  int Width = 0;
  int Height = 0;
  /// Needs no display, and opens no sound device.
  bool Offscreen = false;
};

class Window {
 public:
  /// Sets the `Display`'s size. Throws a one-line message when there is no display or no OpenGL ES 3.
  explicit Window(const WindowOptions& options);
  ~Window();

  /// Null while there is none.
  static Window* Current() { return s_Current; }

  /// Draws what the cameras see with `overlay` over it, and shows it. Off screen, waits until it is drawn.
  DrawStats Draw(const OverlayList& overlay);
  /// The frame drawn last.
  Bitmap Capture() const;

  /// Hands what the user has done to `Input`, first waiting up to `patience` seconds for anything to happen.
  void PollEvents(float patience = 0);
  bool IsMinimised() const { return m_IsMinimised; }
  /// The window was closed, or the process got SIGINT or SIGTERM.
  bool WasAskedToClose() const { return m_WasAskedToClose; }

 private:
  class Surface;

  void Handle(const SDL_Event& event);
  void HandleWindowEvent(int kind);
  void FitDisplay();
  void FollowRequests();
  /// From a fraction of the window, measured from its top left, to the display's pixels.
  glm::vec2 ToDisplay(glm::vec2 fraction) const;

  static inline Window* s_Current = nullptr;

  std::unique_ptr<Surface> m_Surface;
  std::unique_ptr<FrameRenderer> m_Renderer;
  bool m_IsOffscreen;
  bool m_IsMinimised = false;
  bool m_WasAskedToClose = false;
  glm::ivec2 m_Pixels{1};
  glm::vec2 m_Points{1};   ///< The size in the desktop's units, which are larger on a dense screen.
  glm::ivec2 m_Margin{0};  ///< From the window's corner to the display's.
};

}  // namespace engine

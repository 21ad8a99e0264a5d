/*
 * Connects SDL to the engine: it opens a window with a GL context, shows the renderer's frames in
 * it and turns SDL's events into calls on Input. FitDisplay sets the Display's size and the margin
 * around it, at construction and after each change of size, and Draw, ToDisplay and FollowRequests
 * rely on those numbers. PollEvents first passes the engine's wishes to SDL, then empties the
 * event queue through Handle. Off screen, the sound device, the letterboxing and the buffer swap
 * are left out.
 */
#include "engine/platform/window.h"

#include <SDL.h>
#include <fmt/format.h>
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "engine/audio/mixer.h"
#include "engine/input/input.h"
#include "engine/render/frame_renderer.h"
#include "engine/scene/loop.h"

namespace engine {
namespace {

/// Width over height, from 16:9 to 21:9 portrait.
constexpr float kWidestShape = 9.0f / 16;
constexpr float kNarrowestShape = 9.0f / 21;

// Call it straight after the SDL call that failed, since a later one may replace the error text.
std::runtime_error Failure(std::string_view what) {
  return std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

// An explicit size counts only when both sides are positive. Otherwise the window takes nine
// tenths of the largest 9:16 shape that fits: a usable desktop of 1920 by 1000 gives a height of
// 900 and a width of 506.
glm::ivec2 ChooseSize(const WindowOptions& options) {
  constexpr float kShareOfDesktop = 0.9f;
  if (options.Width > 0 && options.Height > 0) return {options.Width, options.Height};
  SDL_Rect desktop;
  if (options.Offscreen || SDL_GetDisplayUsableBounds(0, &desktop) != 0) return {Display::Width(), Display::Height()};
  const float height = std::min<float>(desktop.h, desktop.w / kWidestShape) * kShareOfDesktop;
  return {height * kWidestShape, height};
}

/// A software GL driver takes and frees tens of megabytes in every frame. Were they handed back to the system each
/// time, faulting them in again would cost a third of a frame with shadows.
void KeepFreedMemory() {
#ifdef __GLIBC__
  constexpr int kMegabyte = 1 << 20;
  mallopt(M_TRIM_THRESHOLD, 128 * kMegabyte);
  // Blocks above this threshold are mapped on their own and go back to the system as soon as they
  // are freed, whatever the trim threshold says, so both have to be raised.
  mallopt(M_MMAP_THRESHOLD, 32 * kMegabyte);
#endif
}

// Set before SDL starts and not cleared when it quits, because the leak check runs at the end of
// the process.
bool g_HasLoadedDrivers = false;

/// The display servers worth trying. Without a place for its socket the Wayland library cannot connect, and would
/// print a complaint of its own before the one line that says there is no display.
const char* DisplayDrivers() {
  const char* runtimeFolder = std::getenv("XDG_RUNTIME_DIR");
  const char* socket = std::getenv("WAYLAND_DISPLAY");
  // An absolute socket path does without the runtime folder. Empty variables count as unset.
  const bool mayReachWayland = (runtimeFolder && *runtimeFolder) || (socket && *socket == '/');
  return mayReachWayland ? "x11,wayland,kmsdrm" : "x11,kmsdrm";
}

class VideoSystem {
 public:
  explicit VideoSystem(bool offscreen) {
    g_HasLoadedDrivers = true;
    // The override beats an SDL_VIDEODRIVER in the environment, so an offscreen run stays off
    // screen. On screen, the default priority lets the user's variable win. SDL reads the hint
    // when it starts, so it is set before SDL_Init.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : DisplayDrivers(),
                            offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
    // On screen, SDL's own handlers turn SIGINT and SIGTERM into SDL_QUIT. Off screen, the signals
    // keep their usual effect.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    // Otherwise a touch would also arrive as a mouse press, and Input would get it twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw Failure("there is no display to open a window on");
  }
  ~VideoSystem() { SDL_Quit(); }
};

}  // namespace

#ifdef __SANITIZE_ADDRESS__
/// The GL driver leaves memory behind, and is unloaded before the leak check could tell whose that is. So only runs
/// that open no window, which are nearly all, are checked for leaks.
extern "C" int __lsan_is_turned_off() { return g_HasLoadedDrivers; }
#endif

/// The native window and its GL context.
class Window::Surface {
 public:
  explicit Surface(const WindowOptions& options) : m_Video(options.Offscreen) {
    // SDL applies these attributes when it creates the window and the context, so they have to
    // come first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
      SDL_GL_SetAttribute(channel, 8);
    }
    const glm::ivec2 size = ChooseSize(options);
    m_Window.reset(SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                    size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (m_Window) m_Context.reset(SDL_GL_CreateContext(m_Window.get()));
    // Covers a failed window as well, since no context is tried without one.
    if (!m_Context) throw Failure("OpenGL ES 3 is not available");
  }

  SDL_Window* Native() const { return m_Window.get(); }

 private:
  // The order of these members matters: destruction runs backwards, from the context to the window
  // to SDL_Quit, also when the constructor throws.
  VideoSystem m_Video;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> m_Window{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> m_Context{nullptr, SDL_GL_DeleteContext};
};

// The renderer is built after the surface and destroyed before it, so the GL context outlives it.
Window::Window(const WindowOptions& options)
    : m_Surface(std::make_unique<Surface>(options)),
      m_Renderer(std::make_unique<FrameRenderer>()),
      m_IsOffscreen(options.Offscreen) {
  if (!m_IsOffscreen) {
    constexpr glm::ivec2 kSmallest{180, 320};
    SDL_SetWindowMinimumSize(m_Surface->Native(), kSmallest.x, kSmallest.y);
    Mixer::Open();
  }
  SDL_GL_SetSwapInterval(0);  // The main loop keeps the pace.
  KeepFreedMemory();
  FitDisplay();
  // Comes last, so a constructor that throws leaves no dangling pointer behind.
  s_Current = this;
}

Window::~Window() {
  s_Current = nullptr;
  Mixer::Close();
}

DrawStats Window::Draw(const OverlayList& overlay) {
  DrawStats stats = m_Renderer->Draw(overlay);
  if (m_IsOffscreen) {
    // When the wait reports true the frame is drawn again, and the statistics are those of the
    // second drawing.
    if (m_Renderer->AwaitSharpPictures()) stats = m_Renderer->Draw(overlay);
    m_Renderer->Finish();
  } else {
    m_Renderer->Present(m_Margin);
    SDL_GL_SwapWindow(m_Surface->Native());
  }
  return stats;
}

Bitmap Window::Capture() const { return m_Renderer->Capture(); }

void Window::PollEvents(float patience) {
  FollowRequests();
  // Given null, SDL leaves the event in the queue, and the loop below still handles it.
  if (patience > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(patience * 1000));
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void Window::Handle(const SDL_Event& event) {
  // Mouse positions come in points and are divided into fractions of the window; finger positions
  // already are fractions.
  const auto mouse = [&](int x, int y) { return ToDisplay(glm::vec2(x, y) / m_Points); };
  const auto finger = [&] { return ToDisplay({event.tfinger.x, event.tfinger.y}); };
  // SDL's finger ids have 64 bits. The mask keeps the low 31, so the result is not negative.
  const auto fingerId = [&] { return static_cast<int>(event.tfinger.fingerId & SDL_MAX_SINT32); };
  switch (event.type) {
    case SDL_QUIT:
      m_WasAskedToClose = true;
      return;
    case SDL_WINDOWEVENT:
      return HandleWindowEvent(event.window.event);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return (event.button.state == SDL_PRESSED ? Input::PressPointer : Input::ReleasePointer)(
          Input::kMousePointer, mouse(event.button.x, event.button.y));
    case SDL_MOUSEMOTION:
      return Input::MovePointer(Input::kMousePointer, mouse(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL:
      return Input::TurnWheel(event.wheel.preciseY);
    case SDL_FINGERDOWN:
      return Input::PressPointer(fingerId(), finger());
    case SDL_FINGERMOTION:
      return Input::MovePointer(fingerId(), finger());
    case SDL_FINGERUP:
      return Input::ReleasePointer(fingerId(), finger());
    case SDL_KEYDOWN:
      // A held key's repeats arrive here too.
      return Input::PressKey(SDL_GetKeyName(event.key.keysym.sym));
    case SDL_KEYUP:
      return Input::ReleaseKey(SDL_GetKeyName(event.key.keysym.sym));
    case SDL_TEXTINPUT:
      return Input::TypeText(event.text.text);
    case SDL_TEXTEDITING:
      return Input::SetComposition(event.edit.text);
  }
}

void Window::HandleWindowEvent(int kind) {
  switch (kind) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      return FitDisplay();
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // Releases that happen while another window has the focus may not be reported here.
      return Input::Cancel();
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      m_IsMinimised = true;
      return;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      m_IsMinimised = false;
      return;
  }
}

// Trims the side that makes the window too wide or too tall and centres the rest. 1920 by 1080
// pixels give an area of 608 by 1080 with a margin of 656 at the left; 900 by 2400 give 900 by
// 2100 with a margin of 150 at the top.
void Window::FitDisplay() {
  glm::ivec2 points;
  SDL_GetWindowSize(m_Surface->Native(), &points.x, &points.y);
  m_Points = points;
  SDL_GL_GetDrawableSize(m_Surface->Native(), &m_Pixels.x, &m_Pixels.y);

  glm::ivec2 area = m_Pixels;
  if (!m_IsOffscreen) {
    area.x = std::clamp(static_cast<int>(std::ceil(m_Pixels.y * kWidestShape)), 1, m_Pixels.x);
    area.y = std::clamp(static_cast<int>(std::ceil(m_Pixels.x / kNarrowestShape)), 1, m_Pixels.y);
  }
  m_Margin = (m_Pixels - area) / 2;
  Display::SetSize(area.x, area.y);
}

void Window::FollowRequests() {
  (Loop::KeepScreenAwake ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();

  const std::optional<TextEntryArea>& entry = Input::TextEntryArea();
  if (entry) {
    const glm::vec2 pointsPerPixel = m_Points / glm::vec2(m_Pixels);
    // The reverse of ToDisplay: the entry's y counts up from the display's bottom, SDL's down from
    // the window's top, so Max.y becomes the upper edge.
    const glm::vec2 topLeft(m_Margin.x + entry->Min.x, m_Pixels.y - m_Margin.y - entry->Max.y);
    const glm::ivec2 corner = topLeft * pointsPerPixel;
    const glm::ivec2 size = (entry->Max - entry->Min) * pointsPerPixel;
    const SDL_Rect rect{corner.x, corner.y, size.x, size.y};
    SDL_SetTextInputRect(&rect);
  }
  const bool isTyping = SDL_IsTextInputActive();
  // Switches only on a change, and after the rectangle is set, so that an input method starts in
  // the right place.
  if (entry && !isTyping) SDL_StartTextInput();
  if (!entry && isTyping) SDL_StopTextInput();
}

// Flips y and moves the origin to the display's corner. With 1920 by 1080 pixels and a margin of
// 656, (0.5, 0.25) becomes (304, 810). Points in the margin come out negative or beyond the
// display's size; they are not clamped.
glm::vec2 Window::ToDisplay(glm::vec2 fraction) const {
  return glm::vec2(fraction.x, 1 - fraction.y) * glm::vec2(m_Pixels) - glm::vec2(m_Margin);
}

}  // namespace engine

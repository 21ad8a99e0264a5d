/// Drives the frames in real time.
#pragma once

#include <functional>

namespace engine {

class OverlayList;
class Window;

/// Steps and draws at `Loop::TargetFrameRate`, sleeping in between, until the window is closed or the game asks to
/// quit; then quits. A minimised window is the application's pause. `drawInterface` fills an empty list each frame.
void RunMainLoop(Window& window, const std::function<void(OverlayList&)>& drawInterface);

}  // namespace engine

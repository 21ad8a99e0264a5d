/// The words that draw: `shot` and `measure`.
#include "playtest/picture_words.h"

#include <algorithm>
#include <chrono>

#include "engine/platform/window.h"
#include "engine/ui/canvas.h"
#include "playtest/playtest.h"

namespace playtest {
namespace {

using namespace engine;

/// Opened by the first word that needs it. Never closed: the graphics driver may be unloaded first at exit.
Window& OffscreenWindow() {
  static Window& window = *new Window({.Title = "playtest", .Offscreen = true});
  return window;
}

void Shot(const Arguments& arguments) {
  DrawFrame();
  OffscreenWindow().Capture().SavePng(arguments.From(0));
}

template <class T>
T Percentile(std::vector<T> samples, int percent) {
  std::ranges::sort(samples);
  return samples[(samples.size() - 1) * percent / 100];
}

void Measure(const Arguments& arguments) {
  using Clock = std::chrono::steady_clock;
  std::vector<double> milliseconds;
  std::vector<int> triangles, drawCalls;
  DrawFrame();  // The first one compiles the shaders.
  for (int left = std::max(1L, std::lround(arguments.Number(0) / Time::kFixedDelta)); left > 0; --left) {
    const Clock::time_point start = Clock::now();
    RunFrames(1);
    const DrawStats stats = DrawFrame();
    milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    triangles.push_back(stats.Triangles);
    drawCalls.push_back(stats.DrawCalls);
  }
  Print("frame_ms", ToText(Percentile(milliseconds, 50), "F2"));
  Print("frame_ms_p99", ToText(Percentile(milliseconds, 99), "F2"));
  Print("triangles", ToText(Percentile(triangles, 50)));
  Print("draw_calls", ToText(Percentile(drawCalls, 50)));
}

const Word kShot("shot", "FILE...", &Shot);
const Word kMeasure("measure", "SECONDS", &Measure);

}  // namespace

DrawStats DrawFrame() {
  static OverlayList overlay;
  Window& window = OffscreenWindow();
  Canvas::DrawAll(overlay);
  return window.Draw(overlay);
}

}  // namespace playtest

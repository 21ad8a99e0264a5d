/// A real window on a virtual X server, worked by real X input.
#include "engine/platform/window.h"

#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <future>

#include "engine/platform/desktop.h"
#include "engine/platform/main_loop.h"
#include "engine/scene/loop.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "support/support.h"
#include "support/virtual_display.h"

namespace engine {
namespace {

// Keeps the hooks in the order they arrive, so that a test can compare the whole sequence.
struct LifeRecorder : Component {
  std::vector<std::string> Events;

  void OnApplicationPause(bool paused) override { Events.push_back(paused ? "pause" : "resume"); }
  void OnApplicationQuit() override { Events.push_back("quit"); }
};

/// Runs the main loop while xdotool works, then ends it as the system would.
void RunUnder(Window& window, const std::string& xdotoolCommands, int signal = SIGTERM) {
  // The main loop blocks the calling thread, so the input comes from a second one. The first sleep
  // gives the loop time to start, and the last lets it handle the final input before the signal.
  // The future must be kept in a variable: a discarded one would wait for the thread right here,
  // before the loop had begun.
  const auto user = std::async(std::launch::async, [&] {
    EXPECT_EQ(std::system(Format("xdotool sleep 0.5 {0} && sleep 1", xdotoolCommands).c_str()), 0);
    // A failed expectation does not leave the function, so the signal goes out even when xdotool
    // fails, and the loop still ends.
    kill(getpid(), signal);
  });
  RunMainLoop(window, &Canvas::DrawAll);
}

TEST(Window, TakesAClickADragAndTypedTextWhileItStandsCentred) {
  const support::VirtualDisplay desktop(900, 640);
  Window window({.Title = "Test", .Width = 900, .Height = 640});
  // The mouse positions below rest on this width: 360 centred in 900 pixels spans 270 to 630.
  ASSERT_EQ(Display::Width(), 360);
  const auto screen = support::Spawn(R"(
    anchor: stretch
    Canvas: {}
    Raycaster: {}
    children:
      - {name: Ok, anchor: top-left, size: [180, 180], image: plain, touch: true, Button: {}}
      - name: List
        size: [900, 600]
        touch: true
        ScrollView: {Content: Rows}
        children: [{name: Rows, anchor: top-stretch, height: 3000}]
      - name: Code
        anchor: bottom-stretch
        height: 180
        touch: true
        InputField: {TextLabel: Text}
        children: [{name: Text, anchor: stretch, Label: {}}])");
  int clicks = 0;
  screen->GetComponentInChildren<Button>()->Clicked.Add([&] { ++clicks; });

  // The click at x = 30 falls in the left margin, so only the one at 300 counts. The drag moves up
  // in steps with the button held, and the click near the lower edge gives the field the focus
  // before the typing starts.
  RunUnder(window,
           "mousemove 30 30 click 1 sleep 0.2 mousemove 300 30 click 1 sleep 0.2 "
           "mousemove 450 400 mousedown 1 sleep 0.2 mousemove 450 350 sleep 0.2 mousemove 450 250 sleep 0.2 mouseup 1 "
           "sleep 0.2 mousemove 450 610 click 1 sleep 1 type Gift42");
  EXPECT_EQ(clicks, 1);
  EXPECT_LT(screen->GetComponentInChildren<ScrollView>()->NormalizedPosition().y, 0.95f);
  EXPECT_EQ(screen->GetComponentInChildren<InputField>()->Text(), "Gift42");
}

TEST(Window, HidingItPausesAndASignalQuits) {
  const support::VirtualDisplay desktop(900, 640);
  Window window({.Title = "Hidden"});
  EXPECT_LT(Display::Width(), Display::Height());
  const auto recorder = SceneObject::Create("Recorder")->AddComponent<LifeRecorder>();
  RunUnder(window, "search --name Hidden windowunmap sleep 1 windowmap", SIGINT);
  // The signal pauses the application before it quits, hence the second pause.
  EXPECT_THAT(recorder->Events, testing::ElementsAre("pause", "resume", "pause", "quit"));
}

TEST(Window, SaysSoWhenThereIsNoDisplay) {
  if (std::filesystem::exists("/dev/dri")) GTEST_SKIP() << "a window could open on the graphics card itself";
  // The variables stay unset for the rest of the process, not just for this test.
  for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"}) unsetenv(name);
  testing::internal::CaptureStderr();
  EXPECT_THAT([] { Window({}); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no display")));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "the game's own line is the only one";
}

TEST(Desktop, OpensOnlyWebAddresses) {
  const Log::Capture log;
  EXPECT_TRUE(Desktop::OpenAddress("https://example.com/a?b=c"));
  for (const char* address : {"file:///etc/passwd", "--help", "javascript:1", ""}) {
    EXPECT_FALSE(Desktop::OpenAddress(address)) << address;
  }
}

}  // namespace
}  // namespace engine

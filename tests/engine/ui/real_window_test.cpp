/// A real window on an X server of its own, worked with real X input.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include "engine/platform/window.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/screen_fixture.h"

namespace engine {
namespace {

pid_t Launch(std::vector<std::string> words) {
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) {
    throw std::runtime_error(words[0] + " is not installed");
  }
  return child;
}

/// As large as the window, so that the two have the same coordinates.
class VirtualScreen {
 public:
  VirtualScreen() {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("no pipe");
    m_Server = Launch({"Xvfb", "-displayfd", ToText(ends[1]), "-screen", "0", "360x640x24", "-nolisten", "tcp"});
    close(ends[1]);
    std::string display = ":";
    for (char digit; read(ends[0], &digit, 1) == 1 && digit != '\n';) display += digit;
    close(ends[0]);
    setenv("DISPLAY", display.c_str(), /*replace=*/1);
    setenv("SDL_VIDEODRIVER", "x11", /*replace=*/1);
    setenv("SDL_AUDIODRIVER", "dummy", /*replace=*/1);
  }

  ~VirtualScreen() {
    kill(m_Server, SIGTERM);
    waitpid(m_Server, nullptr, 0);
  }

 private:
  pid_t m_Server;
};

class RealWindowTest : public ScreenFixture {
 protected:
  /// Runs frames during the command, and then until the outcome holds or the patience ends.
  bool Perform(const std::string& command, const std::function<bool()>& outcome) {
    const pid_t tool = Launch(Split("xdotool " + command, ' '));
    while (waitpid(tool, nullptr, WNOHANG) == 0) RunFrame();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!outcome() && std::chrono::steady_clock::now() < deadline) RunFrame();
    return outcome();
  }

  std::string MoveTo(std::string_view path) const {
    return Format("mousemove {} {}", ToInt(CentreOf(path).x), ToInt(Display::Height() - CentreOf(path).y));
  }

  void RunFrame() {
    m_Window.PollEvents();
    Loop::RunFrames(1);
    Canvas::DrawAll(m_Overlay);
    m_Window.Draw(m_Overlay);
  }

  VirtualScreen m_Desktop;
  Window m_Window{{.Title = "Test", .Width = 360, .Height = 640}};
  OverlayList m_Overlay;
};

TEST_F(RealWindowTest, ClicksScrollsAndTypes) {
  Show(R"(
  - {name: Ok, use: PrimaryButton, at: [200, 700]}
  - {use: List, children: [{find: Content, children: [{use: Panel, height: 3000}]}]}
  - {use: InputField, at: [0, -700]}
)");
  RunFrame();
  int clicks = 0;
  Get<Button>("Ok").Clicked.Add([&] { ++clicks; });
  EXPECT_TRUE(Perform(MoveTo("Ok") + " click 1", [&] { return clicks == 1; }));

  EXPECT_TRUE(
      Perform(MoveTo("List") + " mousedown 1 mousemove_relative -- 0 -50 mousemove_relative -- 0 -50 mouseup 1",
              [&] { return Get<RectTransform>("Content").AnchoredPosition().y >= 300 && Input::Touches().empty(); }));

  const InputField& field = Get<InputField>("InputField");
  ASSERT_TRUE(Perform(MoveTo("InputField") + " click 1", [&] { return field.IsFocused(); }));
  for (int frame = 0; frame < 3; ++frame) RunFrame();  // The window turns text input on.
  EXPECT_TRUE(Perform("type Spire42", [&] { return field.Text() == "Spire42"; })) << field.Text();
  EXPECT_TRUE(Perform("key BackSpace Return", [&] { return !field.IsFocused(); }));
  EXPECT_EQ(field.Text(), "Spire4");
}

}  // namespace
}  // namespace engine

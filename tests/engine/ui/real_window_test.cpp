/// A real window on an X server of its own, worked with real X input.
#include <sys/wait.h>

#include <chrono>

#include "engine/platform/window.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/screen_fixture.h"
#include "support/virtual_display.h"

namespace engine {
namespace {

class RealWindowTest : public ScreenFixture {
 protected:
  /// Runs frames during the command, and then until the outcome holds or the patience ends.
  bool Perform(const std::string& command, const std::function<bool()>& outcome) {
    const pid_t tool = support::Launch(Split("xdotool " + command, ' '));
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

  /// As large as the window, so that the two have the same coordinates.
  support::VirtualDisplay m_Desktop{360, 640};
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

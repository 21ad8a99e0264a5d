/*
 * Works the interface controls with simulated touches, wheel turns and keys, and checks what they
 * report. Each test shows a small screen written in YAML, finds its parts by name and sends input
 * through the fixture, running frames where a control needs time. Clicks on watched buttons are
 * collected in one list, which also proves that a click did not happen or came after something
 * else.
 */
#include "engine/platform/desktop.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/screen_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;

class ControlsTest : public ScreenFixture {
 protected:
  void Watch(const std::string& button) {
    Get<Button>(button).Clicked.Add([this, button] { m_Heard.push_back(button); });
  }

  // Keeps the order of the hits, topmost first, since the tests compare it.
  std::vector<std::string> HitsAtCentre() const {
    std::vector<std::string> names;
    for (const SceneObject* hit : Canvas::HitAll({540, 960})) names.push_back(hit->Name());
    return names;
  }

  // The row is as tall as the view, so a press at the centre lands on its button. The content is
  // 2400 high in a view of 400, which leaves 2000 to scroll.
  void ShowList() {
    Show(R"(
  - use: List
    spacing: 0
    size: [400, 400]
    children: [{find: Content, children: [{name: Row, use: PrimaryButton, height: 400}, {name: Rest, height: 2000}]}]
)");
    Watch("Row");
  }

  std::vector<std::string> m_Heard;
};

TEST_F(ControlsTest, HitsComeTopmostFirstAndOnlyFromWhatShowsAndListens) {
  Show(R"(
  - {name: Front, Canvas: {Depth: 1, Camera: Eye}, Raycaster: {}, touch: true, children: [{name: Eye, InterfaceCamera: {}}]}
  - {name: Back, touch: true}
  - {name: Mirrored, touch: true, scale: [-1, 1, 1]}
  - {name: Flat, scale: 0, children: [{touch: true}]}
  - {name: Words, style: body}
  - {name: Window, at: [300, 0], ClipArea: {}, children: [{touch: true, size: 2000}]}
  - {name: Page, Raycaster: {enabled: false}, touch: true, children: [{name: Inner, Raycaster: {}, touch: true}]}
)");
  // A mirrored object is hit, one of zero size is not. The window's child would reach the centre
  // but is cut off by the clip area. Inner answers through its own raycaster although its parent's
  // is disabled.
  EXPECT_THAT(HitsAtCentre(), ElementsAre("Front", "Inner", "Mirrored", "Back"));
  Named("Eye").SetActive(false);
  Get<Raycaster>("Page").SetEnabled(true);
  EXPECT_THAT(HitsAtCentre(), ElementsAre("Inner", "Page", "Mirrored", "Back"));
}

TEST_F(ControlsTest, AClickNeedsItsPressAndReleaseOnOneLiveButton) {
  Show("  - {name: Ok, use: PrimaryButton, children: [{name: Picture, image: plain, size: 20}]}");
  Watch("Ok");
  // A tap on a child counts as a click on the button that holds it.
  Tap("Picture");
  EXPECT_EQ(m_Heard.size(), 1u);

  // Four ways that must not click: release away from the button, a cancelled press, a button that
  // is not interactable, and a click delivered straight to its child.
  Press(CentreOf("Ok"));
  MoveBy({0, 300});
  Release();
  Press(CentreOf("Ok"));
  Input::Cancel();
  Loop::RunFrames(1);
  Get<Button>("Ok").Interactable = false;
  Tap("Ok");
  Pointer::DeliverClick(&Named("Picture"), {});
  EXPECT_EQ(m_Heard.size(), 1u);
}

TEST_F(ControlsTest, AButtonMayDieAndThrowInsideItsOwnClick) {
  Show("  - {name: Next, use: PrimaryButton}\n  - {name: Doomed, use: PrimaryButton}");
  Watch("Next");
  Get<Button>("Doomed").Clicked.Add([this] {
    // The button is destroyed while its own event is still calling this handler, and the exception
    // then leaves it. The next tap shows that input goes on working.
    Named("Doomed").DestroyNow();
    throw std::runtime_error("refused");
  });
  const Log::Capture log;
  Tap("Doomed");
  Tap("Next");
  EXPECT_TRUE(log.Contains("refused"));
  EXPECT_THAT(m_Heard, ElementsAre("Next"));
}

TEST_F(ControlsTest, ADragScrollsInsteadOfClickingThenGlidesAndRests) {
  ShowList();
  const RectTransform* content = Get<ScrollView>("List").Content;
  const float start = content->Owner()->LocalPosition().y;
  const auto scrolled = [&] { return content->Owner()->LocalPosition().y - start; };
  Press(CentreOf("List"));
  MoveBy({0, 150});
  // While held, the content follows the finger exactly. The further way to over 350 is the glide
  // after release.
  EXPECT_EQ(scrolled(), 150);
  Release();
  Loop::RunSeconds(4);
  const float rest = scrolled();
  EXPECT_GT(rest, 350);
  Loop::RunSeconds(1);
  // Compared exactly, because the glide must come to a full stop and not creep on.
  EXPECT_EQ(scrolled(), rest);
  EXPECT_TRUE(m_Heard.empty());
}

TEST_F(ControlsTest, AListSpringsBackAndReportsMovesMadeByCode) {
  ShowList();
  ScrollView& list = Get<ScrollView>("List");
  Press(CentreOf("List"));
  MoveBy({0, -150});
  // Above 1 means pulled past the top, and release brings it back to exactly 1.
  EXPECT_GT(list.NormalizedPosition().y, 1);
  Release();
  Loop::RunSeconds(1);
  EXPECT_EQ(list.NormalizedPosition().y, 1);

  std::vector<float> reports;
  list.Scrolled.Add([&](Vector2 position) { reports.push_back(position.y); });
  list.SetVerticalPosition(0.25f);
  Loop::RunFrames(3);
  // A position of 0.25 leaves three quarters of the 2000 units above the view: 1500.
  EXPECT_EQ(list.Content->AnchoredPosition().y, 1500);
  list.Content->SetOffsetMax({0, 0});
  Loop::RunFrames(3);
  Input::TurnWheel(-100);
  Loop::RunFrames(3);
  // One report for each move, though several frames pass after it, and the wheel's long turn stops
  // at the bottom.
  EXPECT_THAT(reports, ElementsAre(0.25f, 1, 0));
}

TEST_F(ControlsTest, AFieldEditsByCharactersAndEndsBeforeTheNextClick) {
  Show(R"(
  - {name: Field, use: InputField, InputField: {CharacterLimit: 5}}
  - {name: Ok, use: PrimaryButton, at: [0, -300]}
)");
  InputField& field = Get<InputField>("Field");
  // Changes the text from inside its own change event, which must neither repeat without end nor
  // move the caret.
  field.ValueChanged.Add([&](const std::string& text) { field.SetText(ToUpper(text)); });
  field.EditEnded.Add([&](const std::string& text) { m_Heard.push_back(text); });
  Watch("Ok");
  Tap("Field");
  Input::TypeText("a塔b");
  // The caret goes between the second and third characters, so Backspace removes the whole middle
  // one, though it takes several bytes, and leaves AB.
  Input::PressKey("Left");
  Input::PressKey("Backspace");
  Loop::RunFrames(1);
  Input::SetComposition("tie");
  // While a composition is open this key belongs to it, so the A before the caret stays.
  Input::PressKey("Backspace");
  Loop::RunFrames(1);
  EXPECT_EQ(field.TextLabel->Text(), "AtieB");
  EXPECT_EQ(field.Text(), "AB");
  EXPECT_TRUE(Input::TextEntryArea());

  // The pasted line break is dropped, and the limit of five characters leaves no room for the z.
  Desktop::SetClipboard("x\nyz");
  Input::TypeText("铁");
  Input::PressKey("Left Ctrl");
  Input::PressKey("V");
  Input::ReleaseKey("Left Ctrl");
  Loop::RunFrames(1);
  Tap("Ok");
  // The tap on the button ends the editing first, so its handler would already find the final
  // text.
  EXPECT_THAT(m_Heard, ElementsAre("A铁XYB", "Ok"));
  EXPECT_FALSE(Input::TextEntryArea());
}

TEST_F(ControlsTest, ASliderAndAToggleFollowTheFinger) {
  Show("  - {use: Slider, width: 456, Slider: {Max: 8, WholeNumbers: true}}\n  - {use: Toggle, at: [0, 300]}");
  // A step is 50 units wide, so 110 left of the middle value 4 means 1.8, which rounds to 2. The
  // knob then snaps to 540 - 100 = 440.
  Press(CentreOf("Slider") + Vector2(-110, 0));
  EXPECT_EQ(Get<Slider>("Slider").Value(), 2);
  EXPECT_EQ(CentreOf("Slider/Track/Knob").x, 440);
  MoveBy({900, 0});
  Release();
  EXPECT_EQ(Get<Image>("Fill").FillAmount(), 1);

  Tap("Toggle");
  EXPECT_TRUE(Get<Toggle>("Toggle").IsOn());
  EXPECT_TRUE(Named("WhenOn").IsActive());
  EXPECT_FALSE(Named("WhenOff").IsActive());
}

TEST_F(ControlsTest, ADropdownOpensOverLaterSiblingsAndClosesOnATapOutside) {
  // The button comes later and is large enough to lie over the opened list, so the tap on option 1
  // succeeds only if the list is lifted above it.
  Show("  - {use: Dropdown, options: [a, b, c]}\n  - {name: Below, use: PrimaryButton, at: [0, -400], size: 600}");
  Watch("Below");
  Tap("Dropdown");
  Tap("1");
  EXPECT_EQ(Get<Dropdown>("Dropdown").Value(), 1);
  EXPECT_EQ(Get<Label>("Dropdown/Caption").Text(), "b");

  Tap("Dropdown");
  // The tap only closes the list and does not reach the button under it.
  Tap("Below");
  EXPECT_FALSE(m_Screen->FindChild("OpenDropdown"));
  EXPECT_TRUE(m_Heard.empty());
}

}  // namespace
}  // namespace engine

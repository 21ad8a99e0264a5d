/*
 * Checks how widgets described in template text are tied to the properties, lists and methods of a
 * view's control. A small crew screen serves as the subject: its types publish their members by
 * name, and the Bindings fixture spawns a screen from text and keeps the control as its model.
 * Tests then write to the model and read the widgets, or work the widgets and read the model after
 * some frames, with a captured log to show whether errors were reported. The later tests take
 * single parts without that screen: the static check of paths, properties, collections, number and
 * colour conversion, and tweens.
 */
#include <gmock/gmock.h>

#include "engine/assets/template.h"
#include "engine/scene/loop.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/common_define.h"
#include "game/ui/framework/binding/binding_check.h"
#include "game/ui/framework/binding/picture_bindings.h"
#include "game/ui/framework/binding/wid_utils.h"
#include "game/ui/framework/screen.h"
#include "game/ui/framework/tween/tweens.h"
#include "game/ui/framework/tween/ui_play_tween.h"
#include "support/support.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The data behind one row of the list. Dismiss runs whatever a test has put into Dismissed, which
// lets the test act in the middle of a click.
struct CrewItem : ViewBind::Context {
  Property<std::string> NameProperty;
  Callback<void()> Dismissed;

  explicit CrewItem(std::string name) : NameProperty(std::move(name)) {}
  void Dismiss() { Dismissed(); }
  static void Describe(Type<CrewItem>& type) {
    // Templates write this path as Name, without the ending Property. A field without that ending,
    // such as Crew, is written as it stands.
    type.Field("NameProperty", &CrewItem::NameProperty);
    type.Method("Dismiss", &CrewItem::Dismiss);
  }
};

// Declared ahead because the view and the control name each other in their base classes.
class CrewControl;
class CrewView : public ViewOf<CrewView, CrewControl> {};

class CrewControl : public ControlOf<CrewView> {
 public:
  Property<int> PayProperty;
  Property<bool> OuterProperty;
  Property<bool> InnerProperty;
  Collection<CrewItem> Crew;

  using ControlOf::ControlOf;
  static void Describe(Type<CrewControl>& type) {
    type.Base<UIBaseControl>();
    type.Field("PayProperty", &CrewControl::PayProperty);
    type.Field("OuterProperty", &CrewControl::OuterProperty);
    type.Field("InnerProperty", &CrewControl::InnerProperty);
    type.Field("Crew", &CrewControl::Crew);
  }
};

// Registers the types when the file's constants are set up, so templates can name CrewView and its
// paths can be resolved before any test opens a screen.
const Registered<CrewItem, CrewView, CrewControl> kTypes;

// Ends with an open list of children, so the text that a test appends must consist of indented
// list entries.
constexpr std::string_view kScreen = "use: Screen\nCrewView: {}\nchildren:\n";
// Row is an inactive pattern. Rows makes one copy of it for each item in Crew and names the copy
// after the item's index, hence paths such as Rows/0/Caption.
constexpr std::string_view kList = R"(
  - {name: Row, active: false, use: PrimaryButton, children: [
      {name: Caption, WidTextBinding: Name},
      {name: Mark, WidVisibilityBinding: {CheckType: IS_LIST_SELECTION}},
      {name: Dismiss, use: DangerButton, WidOnClickBinding: Dismiss}]}
  - {name: Rows, WidItemsSourceBinding: Crew, WidListItemTemplate: Row}
)";

class Bindings : public testing::Test {
 protected:
  void Open(std::string_view children) {
    CommonDefine::IsFXSoundOpen = false;
    // The children are passed as an argument and not as part of the format, so braces inside them,
    // as in {0:N0}, come through unchanged.
    root = support::Spawn(Format("{0}{1}", kScreen, children));
    model = root->GetComponent<CrewView>()->ViewModel();
    Loop::RunFrames(1);
  }

  // A position of -1 appends the item.
  std::shared_ptr<CrewItem> Hire(std::string name, int position = -1) {
    const auto item = std::make_shared<CrewItem>(std::move(name));
    model->Crew.Insert(position, item);
    return item;
  }

  template <class T>
  Handle<T> At(std::string_view path) {
    return root->FindChild(path)->GetComponent<T>();
  }
  std::string TextAt(std::string_view path) { return At<Label>(path)->Text(); }
  // A visibility binding hides an object through its scale. World scale includes the parents, so
  // this is also false when something above the object is hidden.
  bool Shows(std::string_view path) { return root->FindChild(path)->WorldScale() == kOne; }
  void Click(std::string_view path) { Pointer::DeliverClick(root->FindChild(path), {}); }

  // Declared before root and so destroyed after it, which keeps the capture open while the screen
  // is taken down.
  Log::Capture log;
  Handle<SceneObject> root;
  CrewControl* model = nullptr;
};

TEST_F(Bindings, ValuesTravelBothWays) {
  // The doubled dollar sign gives a single one in the shown text, since a lone one opens a
  // localization key.
  Open(R"(
  - {name: Pay, use: Label, WidTextBinding: {Format: "$$ {0:N0}"}}
  - {name: Typed, use: InputField, WidTextBinding: Pay}
  - {name: Slid, use: Slider, WidSliderBinding: {Path: Pay, Max: 2000}}
)");
  model->PayProperty = 1500;
  EXPECT_EQ(TextAt("Pay"), "$ 1,500");
  EXPECT_EQ(At<InputField>("Typed")->Text(), "1500");
  // 1500 of a maximum of 2000 is 0.75. Setting the slider to 0.5 below gives 1000 in the same way.
  EXPECT_EQ(At<Slider>("Slid")->Value(), 0.75f);

  At<InputField>("Typed")->SetText("0500");
  Loop::RunFrames(2);
  EXPECT_EQ(model->PayProperty, 500);
  EXPECT_EQ(At<InputField>("Typed")->Text(), "0500") << "the field being edited is not rewritten";

  At<Slider>("Slid")->SetValue(0.5f);
  Loop::RunFrames(2);
  EXPECT_EQ(TextAt("Pay"), "$ 1,000");
  // Too large for an int. The property keeps its 1000, and nothing is logged.
  At<InputField>("Typed")->SetText("99999999999");
  Loop::RunFrames(2);
  EXPECT_EQ(model->PayProperty, 1000);
  EXPECT_EQ(log.Text, "");
}

TEST_F(Bindings, PathsThroughAListFollowItsSelectionAndItsIndices) {
  Open(std::string(kList) + R"(
  - {name: Chosen, use: Label, WidTextBinding: Crew.SelectedItem.Name}
  - {name: Third, WidMasterPath: Crew.2, children: [{name: Name, use: Label, WidTextBinding: {}}]}
  - {name: List, WidMasterPath: Crew, children: [{name: First, WidMasterPath: 0, children: [
      {name: Name, use: Label, WidTextBinding: {}}]}]}
)");
  const auto ada = Hire("Ada");
  Hire("Cy");
  // The list has two items, so the path Crew.2 leads nowhere yet and shows an empty text without
  // an error.
  EXPECT_EQ(TextAt("Third/Name"), "");
  // Inserting at 1 moves Cy from index 1 to 2, and the label bound to Crew.2 must pick that up.
  const auto bo = Hire("Bo", 1);
  EXPECT_EQ(TextAt("Third/Name"), "Cy");
  EXPECT_EQ(TextAt("List/First/Name"), "Ada") << "nested master paths join";
  EXPECT_EQ(root->FindChild("Rows")->Child(2)->Name(), "1") << "a new row is always the last child";
  Loop::RunFrames(1);

  Click("Rows/0");
  Click("Rows/1");
  // The selection has moved from Ada to Bo, so the label must have dropped its subscription to
  // Ada's name.
  ada->NameProperty = "Not followed any more";
  EXPECT_EQ(TextAt("Chosen"), "Bo");
  EXPECT_TRUE(Shows("Rows/1/Mark") && !Shows("Rows/0/Mark"));

  // Index 1 was Bo in Ada, Bo, Cy and is Cy in Bo, Cy.
  model->Crew.Remove(0);
  EXPECT_EQ(TextAt("Chosen"), "Cy") << "the index stays selected, not the item";
  EXPECT_EQ(TextAt("Rows/0/Caption"), "Bo");
  EXPECT_EQ(log.Text, "");
}

TEST_F(Bindings, ARowMayDieInsideItsOwnClick) {
  Open(kList);
  // Held weakly, so that the test itself does not keep the item alive.
  const std::weak_ptr<CrewItem> doomed = Hire("Ada");
  doomed.lock()->Dismissed = [&] {
    // Drops the list's hold on the item while its own button is still being handled. The click has
    // to keep the item alive until it returns, or the lock on the next line would give null.
    model->Crew.Clear();
    doomed.lock()->NameProperty = "Still safe to write";
    Hire("Bo");
  };
  Click("Rows/0/Dismiss");
  Loop::RunFrames(1);
  // Once the click is over and a frame has run, nothing may hold the item any longer.
  EXPECT_TRUE(doomed.expired());
  EXPECT_EQ(root->FindChild("Rows")->ChildCount(), 1);
  EXPECT_EQ(TextAt("Rows/0/Caption"), "Bo");
  EXPECT_EQ(log.Text, "");
}

TEST_F(Bindings, AnObjectShowsOnlyWhenEveryBindingAboveItAgrees) {
  Open("  - {name: Outer, WidVisibilityBinding: Outer, children: [{name: Inner, WidVisibilityBinding: Inner}]}");
  // The outer one alone is visible twice, reached once by hiding the inner one and once by showing
  // the outer one, so neither change may bring the inner object up.
  for (const auto& [outer, inner] :
       {std::pair{false, true}, {true, true}, {true, false}, {false, false}, {true, false}}) {
    model->OuterProperty = outer;
    model->InnerProperty = inner;
    EXPECT_EQ(Shows("Outer/Inner"), outer && inner);
  }
}

TEST_F(Bindings, AMalformedFormatIsLoggedAndShownAsItStands) {
  Open(R"(  - {name: Pay, use: Label, WidTextBinding: {Format: "{0} of {1}"}})");
  // The binding supplies one value, so {1} cannot be filled. The whole format is shown unchanged,
  // and one error is logged.
  EXPECT_EQ(TextAt("Pay"), "{0} of {1}");
  EXPECT_EQ(log.Errors, 1);
}

TEST(BindingCheck, NamesEachPathThatCannotWork) {
  // Inspects the template's prototype, with no screen spawned and no model behind it, so paths are
  // judged by the registered types.
  const auto check = [](std::string_view children) {
    return CheckBindings(*Template("Crew", Format("{0}{1}", kScreen, children)).Prototype());
  };
  EXPECT_THAT(check(kList), ElementsAre());
  // The row's path is looked up in the item type of the list that uses the row as its template, so
  // the misspelt name is reported for CrewItem.
  EXPECT_THAT(check(ReplaceAll(kList, "Binding: Name", "Binding: Nmae")),
              ElementsAre(HasSubstr("CrewItem has no Nmae")));
  EXPECT_THAT(check("  - {name: A, WidOnClickBinding: Crew.SelectedItem.Fire}"), ElementsAre(HasSubstr("has no Fire")));
  EXPECT_THAT(check("  - {name: A, WidVisibilityBinding: Pay}"), ElementsAre(HasSubstr("cannot use a int")));
}

TEST(Property, DropsAStoreDuringItsAnnouncementAndSurvivesAFailingSubscriber) {
  Property<float> value;
  int announcements = 0;
  value.OnChange.Add([&] {
    // A store made while the property is announcing is dropped, which also keeps this subscriber
    // from calling itself without end.
    value = 7;
    if (++announcements == 1) throw std::runtime_error("subscriber");
  });
  // The exception reaches the writer, but the new value is already in place and the property must
  // accept stores again afterwards.
  EXPECT_THROW(value = 1, std::runtime_error);
  EXPECT_EQ(value, 1);
  value = NAN;
  // NaN is unequal to itself, yet storing it again must not count as a change. The two
  // announcements are those for 1 and for the first NaN.
  value = NAN;
  EXPECT_EQ(announcements, 2);
}

TEST(Collection, AnAutoSelectingListKeepsASelection) {
  const Log::Capture log;
  Collection<CrewItem> list(true);
  // A null item is refused with one logged error and does not take up a place.
  list.Add(nullptr);
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(log.Errors, 1);
  for (const char* name : {"a", "b", "c"}) list.Add(std::make_shared<CrewItem>(name));
  EXPECT_EQ(list.SelectedIndex(), 0);
  list.SelectItem(2);
  // The first item cannot move further up, so the order stays a, b, c. Removing a then leaves b, c
  // with c still selected, now at index 1.
  list.MoveItem(0, -1);
  list.Remove(0);
  EXPECT_EQ(list.SelectedItem()->NameProperty.GetValue(), "c");
  EXPECT_TRUE(list.LastItemSelected());
  // The selected item was the last one, so the selection falls back to the one before it, b.
  list.Remove(list.SelectedItem());
  EXPECT_EQ(list.SelectedItem()->NameProperty.GetValue(), "b");
}

TEST(BindingTexts, NumbersWrittenFromAWidgetFitTheirType) {
  Property<int> whole;
  Property<std::uint8_t> small;
  Property<float> real;
  const ViewBind::FoundProperty targets[] = {ViewBind::FoundProperty(&whole), ViewBind::FoundProperty(&small),
                                             ViewBind::FoundProperty(&real)};
  // Fractions are cut towards zero, and values out of range stop at the nearest limit, so 300
  // becomes 255 in a byte. The targets are shared by all rows, so the NaN row expects what the row
  // before it left behind and has to stay after it.
  for (const auto& [written, asInt, asByte] : {std::tuple{-2.7, -2, 0},
                                               {3.9, 3, 3},
                                               {300.0, 300, 255},
                                               {1e12, INT_MAX, 255},
                                               {-1e12, INT_MIN, 0},
                                               {NAN, INT_MIN, 0}}) {  // NaN leaves an integer as it was.
    for (const auto& target : targets) SetNumericValue(target, written);
    EXPECT_EQ(whole, asInt) << written;
    EXPECT_EQ(small, asByte) << written;
    EXPECT_TRUE(real == static_cast<float>(written) || (std::isnan(written) && std::isnan(real))) << written;
  }
}

TEST(BindingTexts, FormatsAndColours) {
  // Text between two dollar signs is a key, which yields nothing here, and a doubled sign is a
  // plain dollar. A sign that is never closed drops the rest of the text.
  for (const auto& [format, cleaned] :
       {std::pair{"Lv.{0}", "Lv.{0}"}, {"$$ {0}", "$ {0}"}, {"A$key$B", "AB"}, {"A$B", "A"}}) {
    EXPECT_EQ(WidUtils::LocalizeFormat(format), cleaned);
  }
  // Brackets and the hash sign are optional, and eight digits carry alpha. Short input is filled
  // up with zeros, so F reads as f00000, while a digit that is not hexadecimal gives white.
  for (const auto& [hex, read] : {std::pair{"FF8000", "[ff8000]"},
                                  {"#FF800080", "[ff800080]"},
                                  {"[FF8000]", "[ff8000]"},
                                  {"F", "[f00000]"},
                                  {"", "[000000]"},
                                  {"GG0000", "[ffffff]"}}) {
    Color color;
    WidColorBinding::HexToColor(hex, color);
    EXPECT_EQ(WidColorBinding::ColorToHex(color), read);
  }
}

TEST(Tweens, APlayerFinishesOnceWhenItsWholeGroupHasEvenWhileTimeStandsStill) {
  // The position tween ends after 0.5 + 1 = 1.5 seconds and Quick after 0.2. Other is in group 1,
  // which the player does not play, so its scale must stay at 1.
  const auto object = support::Spawn(R"(
UIPlayTween: {includeChildren: true, resetOnPlay: true}
TweenPosition: {to: [30, 0, 0], duration: 1, delay: 0.5, enabled: false}
children:
  - {name: Quick, TweenScale: {to: 2, duration: 0.2, method: BounceOut, enabled: false}}
  - {name: Other, TweenScale: {to: 2, tweenGroup: 1, enabled: false}}
)");
  const auto player = object->GetComponent<UIPlayTween>();
  int finishes = 0;
  EventDelegate::Add(player->onFinished, Callback<void()>([&] { ++finishes; }));
  Time::SetScale(0);
  player->Play(true);
  // Playing again while the tweens run must not lead to a second finish.
  player->Play(true);
  Loop::RunSeconds(1);
  // After one second the tween is 0.5 seconds past its delay, halfway to 30. The tolerance allows
  // for about a thirtieth of a second of travel.
  EXPECT_NEAR(object->LocalPosition().x, 15, 1.1);
  // Quick is done by now, but the player waits for the slowest tween of its group.
  EXPECT_EQ(finishes, 0);
  Loop::RunSeconds(1);
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(object->Child(0)->LocalScale().x, 2);
  EXPECT_EQ(object->Child(1)->LocalScale().x, 1);

  player->Play(false);
  player->SetSpeed(5);
  // Long enough even if the delay is not sped up: 0.5 + 1 / 5 = 0.7 seconds.
  Loop::RunSeconds(0.8f);
  EXPECT_EQ(finishes, 2);
  EXPECT_EQ(object->LocalPosition().x, 0);
}

}  // namespace
}  // namespace game

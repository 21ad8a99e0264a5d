/*
 * Drives the UI manager with four small screens of its own and checks which one is current, which
 * are visible and what each was shown with. A test enters screens in two ways: through a request
 * with a note, which makes the pop-ups listed in the PopView table wait their turn, or directly by
 * type, which passes that queue by. Screens load over some frames, so the state is mostly read
 * after running two of them. Each control writes the note it receives to one shared list, whose
 * order tells which requests were served. The fixture starts in the hall, the screen that all
 * others lead back to.
 */
#include "game/ui/framework/ui_manager.h"

#include <gmock/gmock.h>

#include "engine/assets/template.h"
#include "engine/scene/loop.h"
#include "game/core/messenger.h"
#include "game/ui/framework/dialog.h"
#include "game/ui/framework/view_manager.h"
#include "game/ui/framework/warning.h"
#include "support/player.h"
#include "support/support.h"

namespace game {
namespace {

using testing::ElementsAre;

// Carries a text through Enter to Show, so that a test can tell two requests for the same screen
// apart.
struct Note : UIBaseShowParameter {
  explicit Note(std::string text) : Text(std::move(text)) {}
  std::string Text;
};

// The texts in the order in which they were shown; a screen shown without a note adds nothing.
std::vector<std::string> g_Shown;

class NotingControl : public UIBaseControl {
 public:
  explicit NotingControl(UIBaseView* view) : UIBaseControl(view) {}
  // The base class does its work first; the text is noted afterwards, and only if the parameter
  // really is a Note.
  void Show(ShowParameter parameter) override {
    UIBaseControl::Show(parameter);
    if (const auto note = ParameterAs<Note>(parameter)) g_Shown.push_back(note->Text);
  }
};

struct HallControl : NotingControl {
  using NotingControl::NotingControl;
};
struct GiftControl : NotingControl {
  using NotingControl::NotingControl;
};
struct PrizeControl : NotingControl {
  using NotingControl::NotingControl;
};
// It has neither a view nor a template, though the PopView table names it, so loading it fails.
struct LostControl : NotingControl {
  using NotingControl::NotingControl;
};
struct YardControl : NotingControl {
  using NotingControl::NotingControl;
};
struct HallView : ViewOf<HallView, HallControl> {};
struct GiftView : ViewOf<GiftView, GiftControl> {};
struct PrizeView : ViewOf<PrizeView, PrizeControl> {};
struct YardView : ViewOf<YardView, YardControl> {};

// Registration happens while statics are built, before any test runs, because the templates below
// name the views by class.
const Registered<HallView, HallControl, GiftView, GiftControl, PrizeView, PrizeControl, LostControl, YardView,
                 YardControl>
    kTypes;

class Screens : public testing::Test {
 protected:
  Screens() {
    // The assets must be in place before the manager is created and the first screen entered. Hall
    // and Yard give no show type and act as full screens; Gift and Prize are pop-ups on different
    // layers.
    support::AddAsset("screens/Hall.yaml", "{use: Screen, HallView: {}}");
    support::AddAsset("screens/Gift.yaml", "{use: Screen, GiftView: {UIShowType: Pop, UILayer: Middle}}");
    support::AddAsset("screens/Yard.yaml", "{use: Screen, YardView: {}}");
    support::AddAsset("screens/Prize.yaml", "{use: Screen, PrizeView: {UIShowType: Pop, UILayer: Top}}");
    support::AddAsset("tables/PopView.json",
                      R"([{"Sid":1,"Name":"Gift"},{"Sid":2,"Name":"Prize"},{"Sid":3,"Name":"Lost"}])");
    ui = Instantiate("UIManager")->GetComponent<UIManager>();
    support::StartPlayer();
    ui->Enter<HallControl>();
    // Lets the hall finish loading, so that each test starts with a current screen.
    Loop::RunFrames(2);
  }

  template <class T>
  void Request(std::string text) {
    ui->Enter<T>(std::make_shared<Note>(std::move(text)));
  }
  // This is more than a read: it runs two frames first, so that loads and queued pop-ups can
  // settle. A test that cares about the state right after a call reads CurrentUIType itself.
  std::string Current() {
    Loop::RunFrames(2);
    return ui->CurrentUIType->Name();
  }

  Handle<UIManager> ui;
};

TEST_F(Screens, QueuedPopUpsEachShowOnceWithTheirOwnArgument) {
  for (int round = 0; round < 2; ++round) {  // Loaded the first time, cached the second.
    g_Shown.clear();
    // All three requests are made before a frame runs, so two of them have to wait, one even for
    // the screen that is already on its way.
    Request<GiftControl>("first");
    Request<GiftControl>("second");
    Request<PrizeControl>("third");
    for (const char* expected : {"GiftControl", "GiftControl", "PrizeControl"}) {
      EXPECT_EQ(Current(), expected);
      EXPECT_TRUE(ui->CurrentUIControl->IsShow());
      // Closing the current pop-up is what lets the next one out; after the last, the hall is
      // current again.
      ui->Back();
    }
    EXPECT_EQ(Current(), "HallControl");
    EXPECT_THAT(g_Shown, ElementsAre("first", "second", "third"));
    EXPECT_TRUE(ViewManager::Instance()->CanPop);
  }
}

TEST_F(Screens, NoRequestIsLostToAFailedLoadOrToAPopUpThatPassedTheQueueBy) {
  const Log::Capture log;
  // The failed load must release the queue, or the request behind it would wait forever.
  Request<LostControl>("never");
  Request<GiftControl>("after the failure");
  Loop::RunFrames(2);
  EXPECT_EQ(Current(), "GiftControl");
  ui->Back();

  // Entered directly, Gift gets no note. The request that follows names the screen that is already
  // current and must still be served by the time Back returns, as no frame runs in between.
  ui->Enter(&TypeOf<GiftControl>());
  Request<GiftControl>("while current");
  ui->Back();
  EXPECT_THAT(g_Shown, ElementsAre("after the failure", "while current"));
}

TEST_F(Screens, PopScreensStackOverTheScreenBelowWithTheirLayersCameraAndInput) {
  ui->Enter(&TypeOf<GiftControl>());
  ui->Enter(&TypeOf<PrizeControl>());
  EXPECT_EQ(Current(), "PrizeControl");
  // The parent in the path follows from the template's UILayer: Prize asks for Top.
  EXPECT_EQ(ui->CurrentUIControl->View->Owner()->Path(), "UIManager/UI2D/Top/Prize");
  const auto isLit = [&](const char* camera) { return ui->Owner()->FindDescendant(camera)->IsActive(); };
  // Only cameras of layers in use are lit; the bottom one is dark although the hall is still
  // below.
  EXPECT_TRUE(isLit("TopCamera") && isLit("MiddleCamera") && !isLit("BottomCamera"));

  ui->Back();
  EXPECT_EQ(Current(), "GiftControl");
  EXPECT_FALSE(isLit("TopCamera"));
  ui->Back();
  EXPECT_EQ(Current(), "HallControl");
  EXPECT_TRUE(ui->CurrentUIControl->IsShow());
}

TEST_F(Screens, BackRetracesTheHistory) {
  const auto hall = ui->GetUIControl<HallControl>();
  int announced = 0;
  Messenger::AddListener(EGameEvent::E_UIShow, [&](const TypeInfo*) { ++announced; });
  Request<YardControl>("yard");
  EXPECT_EQ(Current(), "YardControl");
  EXPECT_FALSE(hall->IsShow()) << "a full screen hides the one it replaces";
  // Unlike a queued pop-up, a full screen that is already current drops a second request, note and
  // all.
  Request<YardControl>("ignored while current");
  ui->Enter(&TypeOf<GiftControl>());
  EXPECT_EQ(Current(), "GiftControl");

  // The count starts over here, so that it covers the return from the pop-up alone.
  announced = 0;
  ui->Back();
  // Read without running a frame: Back must have switched already when it returns.
  EXPECT_EQ(ui->CurrentUIType->Name(), "YardControl");
  EXPECT_EQ(announced, 1) << "the screen below a pop-up is refreshed, not shown again";
  EXPECT_FALSE(ui->GetUIControl<GiftControl>()->IsShow());
  ui->Back();
  EXPECT_EQ(Current(), "HallControl");
  EXPECT_TRUE(hall->IsShow() && !ui->GetUIControl<YardControl>()->IsShow());
  EXPECT_THAT(g_Shown, ElementsAre("yard")) << "a screen that comes back gets no argument";
}

TEST_F(Screens, APopScreenOpensInFrontOfTheOneThatItCoversWhateverTheirLayers) {
  ui->Enter(&TypeOf<PrizeControl>());
  ui->Enter(&TypeOf<GiftControl>());
  ASSERT_EQ(Current(), "GiftControl");
  const SceneObject* gift = ui->CurrentUIControl->View->Owner();
  // Gift belongs to the lower layer Middle but covers Prize from Top, so it is moved to the last
  // parent, as its last child, to be drawn in front.
  EXPECT_EQ(ui->UIParents.back()->Children().back(), gift);

  ui->Back();
  ui->Back();
  // With nothing above Middle to cover, it goes back to its own layer. The pointer from before is
  // still used, so closing a screen must keep its object.
  ui->Enter(&TypeOf<GiftControl>());
  EXPECT_EQ(gift->Parent()->Name(), "Middle");
}

TEST_F(Screens, OneToastShowsAtATimeAndTheDialogRunsItsAction) {
  ui->PopWarningView("first");
  // The second text comes while the first still shows and is dropped, not queued.
  ui->PopWarningView("dropped");
  Loop::RunFrames(2);
  const auto toast = ui->GetUIControl<WarningControl>();
  EXPECT_EQ(toast->MsgProperty.GetValue(), "first");
  Loop::RunSeconds(1.3f);
  EXPECT_FALSE(toast->IsShow());
  // The toast is loaded by now, so its text changes at once, without a frame.
  ui->PopWarningView("third");
  EXPECT_EQ(toast->MsgProperty.GetValue(), "third");

  int confirmed = 0;
  // The action opens another dialog while it runs, which replaces the very parameter that owns it.
  // Since step is stored inside the lambda, the manager has to keep the action alive until it
  // returns; only then is reading step valid.
  ui->PopDialogView(std::make_shared<UIDialogShowParameter>("Title", "Text", nullptr, [&, step = 1] {
    ui->PopDialogView(std::make_shared<UIDialogShowParameter>("Replaces the running action"));
    confirmed += step;
  }));
  // A dialog lies over the screens without becoming the current one.
  EXPECT_EQ(Current(), "HallControl");
  ui->GetUIControl<DialogControl>()->OnClickConfirm();
  EXPECT_EQ(confirmed, 1);
}

}  // namespace
}  // namespace game

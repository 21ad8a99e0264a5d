/// The minor-protection check, and the real-name and policy screens.
#include "game/ui/screens/account/real_name.h"

#include "engine/ui/controls/input_field.h"
#include "engine/ui/link_label.h"
#include "game/app/online_fixture.h"
#include "game/ui/screens/account/policy.h"

namespace game {
namespace {

class MinorProtection : public ScriptedServerTest {
 protected:
  // The loading screen is entered first, so that admission shows as its replacement by the main
  // screen.
  MinorProtection() { UIManager::Instance()->Enter<GameLoadingControl>(); }

  // In these tests "5" holds the player until verified, "1" admits and "3" bars. The reply is
  // scripted anew at each call, so a later check may decide differently.
  void Check(const std::string& status) {
    Script("/AdultCheck", Texts({{"Notice", "n"}, {"Status", status}}));
    Root()->SendTeenagerCheck();
    Settle();
  }
};

TEST_F(MinorProtection, AMinorIsHeldUntilVerifiedAndThenAdmittedByTheSecondCheck) {
  Check("5");
  Dialog().OnClickConfirm();
  Settle();
  const auto screen = Shown<RealNameControl>();
  ASSERT_TRUE(screen);
  // While the player is held, closing has no effect. The same click does close the screen for an
  // admitted player in the next test.
  screen->OnClickClose();
  EXPECT_TRUE(screen->IsShow());

  const auto view = screen->View.As<RealNameView>();
  view->RealName->SetText("李四");
  // With only the name filled in, submitting must not get as far as the confirming dialog.
  screen->OnClickSubmit();
  EXPECT_FALSE(Shown<DialogControl>());
  view->IDCardNo->SetText("110101201503020011");
  screen->OnClickSubmit();
  // Nothing is sent until the dialog is confirmed, so the answers can still be set here. This one
  // says isAdult "0", yet the player gets in, because the second check returns status "1".
  Script("/idCardCheck", Texts({{"Result", "true"}, {"isAdult", "0"}}));
  Script("/AdultCheck", Texts({{"Notice", ""}, {"Status", "1"}}));
  Dialog().OnClickConfirm();
  Settle();

  // Request 0 was the first check and request 1 carries the form. The name is not ASCII, so this
  // also shows that it survives the encoding of the query.
  EXPECT_EQ(Requests()[1].get_param_value("name"), "李四");
  EXPECT_TRUE(Player::Instance()->IsRealNameValid);
  EXPECT_TRUE(IsShown<MainScreenControl>());
  EXPECT_FALSE(IsShown<GameLoadingControl>());
  EXPECT_FALSE(screen->IsShow());
}

TEST_F(MinorProtection, AnAdmittedPlayerMayCloseTheRealNameScreenUnverified) {
  Check("1");
  Root()->ToRealNameVerified();
  Settle();
  Require(Shown<RealNameControl>(), "the screen").OnClickClose();
  EXPECT_FALSE(Shown<RealNameControl>());
  EXPECT_TRUE(IsShown<MainScreenControl>());
}

TEST_F(MinorProtection, ABarredPlayerCanOnlyQuit) {
  Check("3");
  Dialog().OnClickCancel();
  EXPECT_TRUE(Loop::IsQuitRequested());
  EXPECT_FALSE(IsShown<MainScreenControl>());
}

using Policy = ScriptedServerTest;

TEST_F(Policy, TheGuidelinesLinkBothDocumentsAndOnlyAgreeingGoesOn) {
  // The first call passes because the agreement counts as given at the start. Deleting its key
  // brings the screen up.
  EXPECT_TRUE(Root()->CheckPolicy());
  m_Store.DeleteKey("UserAgree");
  EXPECT_FALSE(Root()->CheckPolicy());
  // Gives the screen time to open before positions are read from its label.
  Loop::RunSeconds(1);
  const auto screen = Shown<PolicyControl>();
  ASSERT_TRUE(screen);

  const Handle<LinkLabel> label = screen->View.As<PolicyView>()->LinkText;
  const auto tap = [&](std::u32string_view words) {
    PointerEvent event;
    // The text is decoded first, because boxes are counted in characters while the UTF-8 text
    // takes several bytes for each of these. The tap lands in the middle of the first character
    // found.
    const Rect box = label->CharacterBox(DecodeUtf8(label->Text()).find(words));
    event.Position = label->Transform().LocalToScreen((box.Min + box.Max) / 2.0f);
    label->OnPointerClick(event);
  };
  // These words are no link and the next ones are, so only the privacy address may turn up in the
  // log.
  tap(U"感谢");
  tap(U"隐私政策");
  EXPECT_TRUE(m_Log.Contains(AppSettings::Get().PrivacyPolicyURL));
  EXPECT_FALSE(m_Log.Contains(AppSettings::Get().UserAgreementURL));

  // Confirming after declining must leave the screen up. Agreeing afterwards is enough by itself
  // to go on.
  screen->DisAgree();
  screen->Confirm();
  EXPECT_TRUE(screen->IsShow());
  screen->Agree();
  Settle();
  EXPECT_EQ(m_Store.GetInt("UserAgree"), 1);
  // Being the very first request, it shows that nothing was sent before the player agreed.
  EXPECT_EQ(Requests().at(0).path, "/UserIdCheck");
}

}  // namespace
}  // namespace game

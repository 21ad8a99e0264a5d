/// Getting an id, logging in, and choosing between the two copies of the save.
#include "game/app/gm/zv_gm_tools.h"
#include "game/app/native_bridge.h"
#include "game/app/online_fixture.h"
#include "game/core/setting.h"

namespace game {
namespace {

using FirstStart = RealServerTest;

// Plays a first start with a binding already waiting in the store: the game gets itself an id,
// then logs in, and the binding is settled along the way.
TEST_F(FirstStart, GetsAnIdLogsInAndSendsThePendingBinding) {
  m_Store.SetString("key_bind_platform", "19");
  m_Store.SetString("key_bind_openid", "86-13800000000");
  Root()->EnterGame();
  // After three frames the id must be set and stored while the loading screen is still up. The
  // outcome of the login is read only after Finish, so the test sees both stages apart.
  Loop::RunFrames(3);
  ASSERT_FALSE(Player::Instance()->UserID.empty());
  EXPECT_EQ(m_Store.GetString("key_open_id"), Player::Instance()->UserID);
  EXPECT_TRUE(IsShown<GameLoadingControl>());

  HttpClient::Instance()->Finish();
  EXPECT_TRUE(Player::Instance()->IsLoginAccepted);
  EXPECT_TRUE(Setting::Instance()->FunctionLockEnabled);
  EXPECT_EQ(Root()->CurUserBind, 19);
  // The pending id has to leave the store once the binding is taken, while CurUserBind keeps the
  // platform, 19.
  EXPECT_FALSE(m_Store.HasKey("key_bind_openid"));
}

/// The stamp of the local save, or 0 for none, and that of the save to be chosen. The server's is 20.
class LaterStart : public RealServerTest, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(LaterStart, TakesTheNewerSave) {
  const auto [local, chosen] = GetParam();
  // The post goes out before EnterGame, so the login already finds a save of stamp 20 on the
  // server.
  HttpClient::Instance()->Post(m_Server.Url() + "/SaveHttpMessageProcessor", SaveOf("u7", 20), HttpResponseType::None);
  m_Store.SetString("key_open_id", "u7");
  // For 0 no key is written at all, so that case is a missing local save and not one with stamp 0.
  if (local != 0) m_Store.SetString("u7", SaveOf("u7", local));
  Root()->EnterGame();
  HttpClient::Instance()->Finish();
  EXPECT_EQ(Player::Instance()->UserID, "u7");
  EXPECT_EQ(Login()->CacheSaveData().OfflineTimeStamp, chosen);
}

// Without a local save the server's 20 is taken, 20 also beats a local 10, and a local 30 beats
// the server's 20.
INSTANTIATE_TEST_SUITE_P(Saves, LaterStart, testing::Values(std::pair(0, 20), std::pair(10, 20), std::pair(30, 30)));

using Account = ScriptedServerTest;

// The first move starts at u1, which has no save, so the text stored for u2 must survive. The
// second starts at u2, which has one, so u3 receives that text.
TEST_F(Account, ANewIdTakesTheSaveAlongOnlyWhenThereIsOne) {
  // The reply has no Result field, so the move of the account is tested apart from the outcome of
  // a binding.
  const auto moveTo = [this](const char* id) {
    Deliver(HttpResponseType::Bind, Texts({{"CoverData", "true"}, {"UserID", id}}));
  };
  // Called by hand because this test skips EnterGame, and the delete request at the end goes to an
  // address that the manager picks itself.
  Login()->SetServerURL();
  m_Store.SetString("key_open_id", "u1");
  m_Store.SetString("u2", "its own save");
  moveTo("u2");
  EXPECT_EQ(m_Store.GetString("u2"), "its own save");
  moveTo("u3");
  EXPECT_EQ(m_Store.GetString("u3"), "its own save");
  EXPECT_EQ(m_Store.GetString("key_open_id"), "u3");

  Login()->DeletPlayerSaveData();
  Settle();
  // The id has to be new in outgoing requests too, not just in the store.
  EXPECT_EQ(Requests().back().get_param_value("UserID"), "u3");
}

// The binding follows Platform as long as a Result is present, even a refusing one. The pending id
// is forgotten only when the binding succeeds.
TEST_F(Account, ABindReplyBindsByItsPlatformEvenWhenItRefuses) {
  struct Case {
    std::map<std::string, std::string> Reply;
    int Binding;
    bool ForgetsThePendingOne;
  };
  // The last three rows all end at 0: a success without a platform, a platform that is no number,
  // and a platform without a Result.
  const Case kCases[] = {
      {{{"Result", "true"}, {"Platform", "19"}}, 19, true},
      {{{"Result", "false"}, {"Notice", "n"}, {"Platform", "19"}}, 19, false},
      {{{"Result", "true"}}, 0, false},
      {{{"Result", "true"}, {"Platform", "phone"}}, 0, false},
      {{{"Platform", "19"}}, 0, false},
  };
  for (const Case& test : kCases) {
    // Put back for each case, since a successful one removes the pending id.
    m_Store.SetString("key_bind_platform", "19");
    m_Store.SetString("key_bind_openid", "o");
    Root()->CurUserBind = static_cast<int>(BindPlatform::Binding);
    Deliver(HttpResponseType::Bind, Texts(test.Reply));
    EXPECT_EQ(Root()->CurUserBind, test.Binding) << Root()->CurUserBind;
    EXPECT_EQ(m_Store.HasKey("key_bind_openid"), !test.ForgetsThePendingOne);
  }
}

// One reply carries both the result of a binding and a move to another id, and both parts must
// take effect.
TEST_F(Account, ABindThatMovesTheAccountTakesTheNewIdWithoutLoggingInAgain) {
  m_Store.SetString("key_open_id", "u1");
  m_Store.SetString("u1", SaveOf("u1", 5));
  Deliver(HttpResponseType::Bind,
          Texts({{"Result", "true"}, {"Platform", "19"}, {"CoverData", "true"}, {"UserID", "u9"}}));
  EXPECT_EQ(Root()->CurUserBind, 19);
  EXPECT_EQ(Player::Instance()->UserID, "u9");
  EXPECT_EQ(m_Store.GetString("key_open_id"), "u9");
  // The save is copied to the new id and stays under the old one, so the two texts can be
  // compared.
  EXPECT_EQ(m_Store.GetString("u9"), m_Store.GetString("u1"));
  for (const httplib::Request& request : Requests()) EXPECT_NE(request.path, "/LoginHttpMessageProcessor");
}

TEST_F(Account, LoginFlagsDoNotOverruleTheNativeSwitch) {
  // An assertion, because the check of IsActive below means nothing if the switch never arrived.
  // The message finds its receiver by the name of the root object.
  ASSERT_TRUE(NativeBridge::SendMessage(Root()->Owner()->Name(), "SetGMEnable", "True"));
  // GMAccount is false here, yet the native switch stays on. The value "no" does not turn the
  // function lock on, and "TRUE" counts as true despite its capitals.
  Deliver(HttpResponseType::Login,
          Texts({{"Result", "true"}, {"GMAccount", "false"}, {"AllFuncOpen", "no"}, {"GiftUse", "TRUE"}}));
  EXPECT_TRUE(ZVGMTools::Instance()->IsActive);
  EXPECT_FALSE(Setting::Instance()->FunctionLockEnabled);
  EXPECT_TRUE(Login()->GiftUse);
}

// The order of the replies matters: the first sets 9, the second belongs to u2 and is ignored, and
// the third names no amount and so leaves the 9 alone.
TEST_F(Account, AnUploadReplyCountsOnlyForThisUser) {
  for (const char* certified :
       {R"({"UserId":"u1","Diamond":9})", R"({"UserId":"u2","Diamond":1})", R"({"UserId":"u1"})"}) {
    Deliver(HttpResponseType::Save, Texts({{"Result", "true"}, {"ServerCertifyData", certified}}));
    EXPECT_EQ(Player::Instance()->Diamond(), 9);
  }
}

TEST_F(Account, ARefusalReplacesTheSaveOnlyWithOneOfThisUser) {
  const auto refuseWith = [this](const std::string& save) {
    Deliver(HttpResponseType::Save, Texts({{"Result", "false"}, {"Notice", "n"}, {"Player", save}}));
  };
  m_Store.SetString("u1", SaveOf("u1", 5));
  // An empty text, an object without a user and a save of u2 are all unusable, even though the
  // last has the later stamp, 9 against 5.
  for (const std::string& save : {std::string(), std::string("{}"), SaveOf("u2", 9)}) refuseWith(save);
  EXPECT_EQ(m_Store.GetString("u1"), SaveOf("u1", 5));

  refuseWith(SaveOf("u1", 9));
  Dialog().OnClickCancel();
  EXPECT_TRUE(Loop::IsQuitRequested());
  // With the flag still set, the game could write its own state over the save it has just taken.
  EXPECT_FALSE(Player::Instance()->IsNeedSaveData);
  EXPECT_EQ(m_Store.GetString("u1"), SaveOf("u1", 9));
}

// Confirming drops the current id but keeps the pending one and quits. The next start then has no
// id and a binding to send, which is where the first test of this file begins.
TEST_F(Account, ASwitchToAnUnknownLoginLeavesAPendingBinding) {
  m_Store.SetString("key_open_id", "u1");
  Deliver(HttpResponseType::SwitchAccount,
          Texts({{"Result", "false"}, {"Notice", "n"}, {"Platform", "19"}, {"OpenID", "o"}}));
  Dialog().OnClickConfirm();
  EXPECT_FALSE(m_Store.HasKey("key_open_id"));
  EXPECT_EQ(m_Store.GetString("key_bind_openid"), "o");
  EXPECT_TRUE(Loop::IsQuitRequested());
}

}  // namespace
}  // namespace game

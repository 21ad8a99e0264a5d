/// The channel: what goes on the wire, and what a faulty server can and cannot do to the game.
#include <set>

#include "engine/platform/digest.h"
#include "game/app/gm/zv_gm_tools.h"
#include "game/app/online_fixture.h"
#include "game/player/services/store_manager.h"
#include "game/ui/screens/home/mail_detail.h"

namespace game {
namespace {

using testing::HasSubstr;
using testing::Not;
using Channel = ScriptedServerTest;

TEST_F(Channel, SendsInOrderWithTheLatestToken) {
  // Three and a half hours behind. TimeArea becomes -3, so the half hour is cut towards zero;
  // rounding down would give -4.
  WallClock::Set(WallClock::UniversalMs(), -(3 * 3600 + 1800));
  Script("/first", Texts({{"Token", "t1"}}));
  HttpClient* channel = HttpClient::Instance();
  channel->Get(m_Server.Url() + "/first?a=1", HttpResponseType::None);
  // Queued before the first reply has come, yet it carries t1: the common parameters are added
  // when a request is sent, not when it is queued.
  channel->Get(m_Server.Url() + "/second?a=2", HttpResponseType::None);
  channel->Post(m_Server.Url() + "/third", R"({"a":"铁塔"})", HttpResponseType::None);
  Settle();

  const auto requests = Requests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_THAT(requests[0].target, HasSubstr("&Token=&"));
  EXPECT_EQ(requests[1].target,
            "/second?a=2&ID=u1&Token=t1&Platform_N=android&Channel_N=taptap&Version_N=1.1.70&Language=CN&TimeArea=-3"
            "&Platform=android&Channel=taptap&Version=1.1.70");
  EXPECT_EQ(requests[2].target, "/third");
  // A post gets no common parameters in its address. Its JSON is scrambled first and
  // percent-encoded after that, so the scrambled bytes survive the trip.
  EXPECT_EQ(requests[2].body, PercentEncode(ToolKit::XOREncrypt(R"({"a":"铁塔"})")));
  EXPECT_EQ(requests[2].get_header_value("Content-Type"), "application/json;charset=utf-8");
}

TEST_F(Channel, TextsFromTheServerGoBackAsWholeValues) {
  // Each text here holds an ampersand and a parameter name. Pasted in unescaped, it would end its
  // own value and add or override another parameter.
  Script("/first", Texts({{"Token", "t&ID=x"}}));
  HttpClient::Instance()->Get(m_Server.Url() + "/first?a=1", HttpResponseType::None);
  Settle();
  Exchange()->LocalPlayer = std::make_shared<ChampPlayer>(ChampPlayer{.ChampionGroupId = "g&Real=True"});
  Exchange()->GetRankListFromServer(false);
  Root()->BindAccount("o&Platform=1", 19);
  const auto mail = std::make_shared<Mail>(Mail{"m&Type=2", "t", "", 0, 0, "", Mail::kUnread});
  // Opening an unread mail sends a request by itself, the fourth one.
  UIManager::Instance()->Enter<MailDetailControl>(std::make_shared<MailDetailShowParameter>(mail));
  Settle();

  const auto requests = Requests();
  ASSERT_EQ(requests.size(), 4u);
  const std::vector<std::pair<const char*, const char*>> values[] = {
      {{"Token", "t&ID=x"}, {"ID", "u1"}, {"GroupId", "g&Real=True"}, {"Real", "False"}},
      {{"OpenID", "o&Platform=1"}, {"Platform", "19"}},
      {{"MailID", "m&Type=2"}, {"Type", "1"}}};
  for (int i = 0; i < 3; ++i) {
    for (const auto& [key, value] : values[i]) {
      // Request 0 merely fetched the token, so row i belongs to request i + 1.
      EXPECT_EQ(requests[i + 1].get_param_value(key), value) << requests[i + 1].path << " " << key;
    }
  }
}

TEST_F(Channel, GoesOfflineAfterThreeFailuresUntilATokenComes) {
  const Answer failure{"", 500};
  Deliver(HttpResponseType::None, failure);
  EXPECT_EQ(Toast(), Localization::Get("NetworkError"));
  Deliver(HttpResponseType::None, failure);
  // A reply that arrives but makes no sense is not a failure, and it does not clear the count
  // either: two failures so far, and still online.
  Deliver(HttpResponseType::None, {"unreadable, which is no failure"});
  Deliver(HttpResponseType::Mail, Scrambled(R"({"MailList":5})"));
  EXPECT_TRUE(HttpClient::CheckNetworkReachability());

  Deliver(HttpResponseType::None, failure);
  Deliver(HttpResponseType::None, Scrambled("{}"));
  // The third failure takes the game offline, and an ordinary reply does not bring it back.
  EXPECT_FALSE(HttpClient::CheckNetworkReachability());
  Deliver(HttpResponseType::None, Texts({{"Token", "t"}}));
  EXPECT_TRUE(HttpClient::CheckNetworkReachability());
  // The token restored the connection but not the allowance, so a single failure is now enough.
  Deliver(HttpResponseType::None, failure);
  EXPECT_FALSE(HttpClient::CheckNetworkReachability());
}

TEST_F(Channel, KeepsEveryDiamondChangeWhoseReplyIsUnusable) {
  StoreManager* store = GeneralManager::GetManager<StoreManager>();
  const Answer faults[] = {{"", 500},
                           {""},
                           {"<html>"},
                           Scrambled(R"({"Result":"true","Diam)"),
                           Scrambled("[]"),
                           Scrambled(R"({"Diamond":"0"})"),
                           Scrambled(R"({"Result":"true","Diamond":{}})")};
  int total = 0;
  // The changes double from 1 to 64, so their sum, 127 at the end, would betray which one was lost
  // or counted twice.
  for (int change = 1; const Answer& fault : faults) {
    Script("/DiamondChange", fault);
    store->SendDiamondChange(change, DiamondChangeReason::Level, 0);
    Settle();
    EXPECT_EQ(Player::Instance()->Diamond(), total += change) << fault.Body;
    change *= 2;
  }
  EXPECT_EQ(store->DiamondRecordList.size(), std::size(faults));
  EXPECT_TRUE(store->CacheDiamondRecords.empty());

  // Each kept change names its report, which the server may have booked after all; the clock stood still meanwhile.
  std::set<std::string> times;
  for (const httplib::Request& request : Requests()) {
    if (request.path == "/DiamondChange") times.insert(request.get_param_value("AddTime"));
  }
  for (const ZV::DiamondRecord& kept : store->DiamondRecordList) EXPECT_EQ(times.count(ToText(kept.AddTime)), 1u);
  // A set merges equal values, so seven entries mean that every report had a time of its own
  // although the clock did not move.
  EXPECT_EQ(times.size(), std::size(faults));
}

TEST_F(Channel, FinishingGivesUpAfterOneFailureButLosesNoDiamond) {
  Script("/DiamondChange", {"", 500});
  StoreManager* store = GeneralManager::GetManager<StoreManager>();
  for (int change : {1, 2, 4}) store->SendDiamondChange(change, DiamondChangeReason::Level, 0);
  // One frame puts the first request on its way while the other two still wait.
  Loop::RunFrames(1);
  HttpClient::Instance()->Finish();
  // The first failure ends the sending, but all three changes reach the balance: 1 + 2 + 4 = 7.
  EXPECT_EQ(Requests().size(), 1u);
  EXPECT_EQ(Player::Instance()->Diamond(), 7);
}

TEST_F(Channel, KeepsAMissionsClaimThatTheServerFailedOn) {
  Deliver(HttpResponseType::Activity, {"", 500});
  // The request is kept under the user's id and the reply type, one line for each claim.
  EXPECT_EQ(m_Store.GetString("u1.claims.Activity"), "/any?a=b\n");
}

TEST_F(Channel, SurvivesAnyReplyToAnyHandlerWithTheSaveIntact) {
  support::LoadTables();
  Exchange()->LocalPlayer = std::make_shared<ChampPlayer>();
  m_Store.SetString("u1", SaveOf("u1", 5));
  // Well-formed outside, wrong inside: values of the wrong type, nested JSON that breaks off, and
  // nulls where objects or lists belong.
  const char* replies[] = {
      "{}", R"({"Result":true,"Diamond":"x","Player":7,"ServerCertifyData":"[","BoxData":"{","MailID":1,"Status":"x"})",
      R"({"Result":"false","Notice":"n","Player":"{\"UserID\":","TaskList":",x","DiamondRecordSendData":"null"})",
      R"({"Result":null,"Token":{},"TotalQuit":[],"MailList":[null,3],"GroupRankList":{}})"};
  for (const char* reply : replies) {
    // Casts every number from 0 to Teenager, so an enumerator added after that one is not covered
    // until this bound moves.
    for (int type = 0; type <= static_cast<int>(HttpResponseType::Teenager); ++type) {
      Deliver(static_cast<HttpResponseType>(type), Scrambled(reply));
    }
  }
  // Neither the stored save nor the wish to keep saving may change, whatever the handlers made of
  // the replies.
  EXPECT_EQ(m_Store.GetString("u1"), SaveOf("u1", 5));
  EXPECT_TRUE(Player::Instance()->IsNeedSaveData);
}

TEST_F(Channel, KeepsSecretsOutOfTheLogAndTheToasts) {
  ZVGMTools::Instance()->IsActive = true;
  Deliver(HttpResponseType::Buy, Texts({{"Result", "false"}, {"Token", "SECRET"}}));
  EXPECT_THAT(Toast(), testing::AllOf(HasSubstr("false"), Not(HasSubstr("SECRET"))));
  Deliver(HttpResponseType::Login, Texts({{"Result", "true"}, {"Token", "SECRET"}}));
  // The JSON breaks off inside the token, so hiding it cannot depend on the reply being parsed.
  Deliver(HttpResponseType::Login, Scrambled(R"({"Token":"SECRET)"));
  Root()->SendRealNameVerified("x&SECRET", "SECRET");
  Root()->SwitchPhone("13800000000", "SECRET", "86");
  Settle();
  // The server still receives the full name; the log alone shows the parameters empty. Index 3,
  // because three deliveries came first.
  EXPECT_EQ(Requests()[3].get_param_value("name"), "x&SECRET");
  EXPECT_THAT(m_Log.Text, HasSubstr("/idCardCheck?name=&idNum=&userID=u1"));
  EXPECT_THAT(m_Log.Text, Not(HasSubstr("SECRET")));
}

TEST_F(Channel, AnyReplyMayForceAQuit) {
  // This one fails on the lower-case true and the next for want of an address, so neither opens
  // the dialog.
  Deliver(HttpResponseType::None, Texts({{"TotalQuit", "true"}, {"Warning", "w"}, {"OfficialUrl", "http://a"}}));
  Deliver(HttpResponseType::None, Texts({{"TotalQuit", "True"}, {"Warning", "w"}}));
  EXPECT_FALSE(Shown<DialogControl>());
  // With the exact word, a warning and an address, the dialog opens although the request expected
  // no particular reply; confirming it asks the loop to quit.
  Deliver(HttpResponseType::None, Texts({{"TotalQuit", "True"}, {"Warning", "w"}, {"OfficialUrl", "file:///x"}}));
  EXPECT_EQ(Dialog().ContentProperty.GetValue(), "w");
  Dialog().OnClickConfirm();
  EXPECT_TRUE(Loop::IsQuitRequested());
}

}  // namespace
}  // namespace game

/// No reply of the server's, however damaged, crashes or hangs the running game or costs it its save.
#include <unistd.h>

#include <mutex>

#include "engine/platform/http.h"
#include "engine/scene/loop.h"
#include "game/app/online/login_manager.h"
#include "game/app/online_fixture.h"
#include "game/core/tool_kit.h"
#include "game/faults/faults.h"
#include "game/player/save/zv_save_data.h"
#include "game/player/user_request.h"
#include "game/ui/screens/home/championship.h"
#include "game/ui/screens/home/mail.h"
#include "support/booted_game.h"
#include "support/scripted_server.h"

namespace game {
namespace {

using enum HttpResponseType;

// One request that the server is asked for a sound reply. Endpoint and Query make up its address,
// and Type tells the client later how to handle the damaged reply.
struct Exchange {
  HttpResponseType Type;
  const char* Endpoint;
  const char* Query = "";
};

/// In an order in which the local server grants them; a repeated one gets its refusal.
constexpr Exchange kExchanges[] = {
    {Login, "LoginHttpMessageProcessor"},
    {Save, "ServerData"},
    {Diamond, "DiamondChange", "&ChangeNum=500"},
    {DiamondRecord, "DiamondChange", "&ChangeNum=5"},
    {Buy, "ShopBuy", "&BoxSid=101&ResultSid=0"},
    {Buy, "ShopBuy"},
    {RefreshGoods, "FreshBoxCount"},
    {HttpResponseType::Mail, "GetDataInfo"},
    {MailOperate, "OperMail", "&MailID=welcome&Type=2"},
    {MailOperate, "OperMail", "&MailID=welcome&Type=2"},
    {Change, "GetGiftCode", "&GiftCode=HOLDTHELINE"},
    {Activity, "GetActivityReward", "&MissionSid=101"},
    {Activity, "GetActivityReward"},
    {TimeCheck, "CheckTimeStamp"},
    {Championship, "ChangeName", "&PlayerName=Ada"},
    {Championship, "JoinGroupRank"},
    {Championship, "GetGroupRankList"},
    {Championship, "GetGroupRankState"},
    {Bind, "PhoneBind", "&PhoneNum=13800000000&Platform=19"},
    {SwitchAccount, "SwitchAccount", "&OpenID=unknown&Platform=4"},
    {RealName, "idCardCheck", "&name=A&idNum=110101199001011234&userID=10000001"},
    {Teenager, "AdultCheck"},
    {MoreWonderFul, "GetMoreGame"},
};

// A sound reply to each exchange is fetched from the local server and decrypted. Its mutants are
// then encrypted again and served by m_Server, so that they reach the game by its usual way
// through HttpClient.
class MutatedReplies : public faults::ShardedTest {
 protected:
  static std::string SoundReplyTo(const Exchange& exchange) {
    // Query is appended as it stands, which is why the entries of the table begin it with "&".
    const auto response = http::Send({.Url = UserRequest(exchange.Endpoint) + exchange.Query});
    // The body is read only after the transfer has ended and Poll has run.
    http::WaitForTransfers();
    http::Poll();
    // Mutate needs plain JSON. Names under .invalid are reserved and never resolve, so addresses
    // in the reply no longer lead to the local server.
    return ReplaceAll(ToolKit::XORDecrypt(response->Body), HttpClient::ServerURL, "http://pictures.invalid");
  }

  /// Through the channel, and for a frame onto whatever screen shows it.
  void Deliver(HttpResponseType type, const std::string& json) {
    // The handler of m_Server reads m_Body on a thread of the server's. The lock is given up
    // before the request goes out, because the handler needs it to answer.
    std::unique_lock lock(m_Lock);
    m_Body = ToolKit::XOREncrypt(json);
    lock.unlock();
    UIManager& screens = *UIManager::Instance();
    // Replies for mail and championship arrive while their screens are open.
    if (type == HttpResponseType::Mail) screens.Enter<MailControl>();
    if (type == Championship) screens.Enter<ChampionshipControl>();
    HttpClient::Instance()->Get(m_Server.Url() + "/any?a=b", type);
    HttpClient::Instance()->Finish();
    Loop::RunFrames(1);
    // Goes back only from another screen than the main one, so that the rounds do not pile up
    // screens.
    if (screens.CurrentUIType != &TypeOf<MainScreenControl>()) screens.Back();
  }

  support::BootedGame m_Game;
  std::mutex m_Lock;
  std::string m_Body;
  // The server is declared after the lock and the body that its handler uses, and so is destroyed
  // before them.
  ScriptedServer m_Server{[this](const httplib::Request&, httplib::Response& response) {
    const std::lock_guard lock(m_Lock);
    response.body = m_Body;
  }};
};

// The replies are taken in turn, each round with a new mutant, while one and the same game keeps
// running. Damage done by one reply can therefore show in a later round.
TEST_P(MutatedReplies, LeaveTheGameRunningAndSaving) {
  constexpr unsigned kPatienceSeconds = 60;
  // No mangled picture address may lead off this machine.
  for (const char* proxy : {"http_proxy", "https_proxy"}) setenv(proxy, "http://127.0.0.1:1", 1);
  HttpClient::Instance()->Finish();
  std::vector<std::string> replies;
  // All sound replies are recorded before the first mutant reaches the game.
  for (const Exchange& exchange : kExchanges) replies.push_back(SoundReplyTo(exchange));

  Player& player = *Player::Instance();
  for (int round = 0; round < Rounds(10'000); ++round) {
    // With the 23 exchanges of the table, round 25 takes index 2, the first DiamondChange. The
    // same index picks the type, so a reply is always handled as its own kind.
    const std::size_t index = round % replies.size();
    const faults::Mutant mutant = faults::Mutate(replies[index], m_Chance);
    const Log::Capture log;
    alarm(kPatienceSeconds);
    Deliver(kExchanges[index].Type, mutant.Text);
    ASSERT_TRUE(player.IsNeedSaveData) << mutant.Text;
  }
  alarm(0);

  // The old save is deleted first, so that what is parsed below can only come from this last
  // saving.
  ToolKit::DeleteKey(player.UserID);
  player.SavePlayerData(false);
  EXPECT_TRUE(ZV::ZVSaveData::Parse(ToolKit::GetString(player.UserID)));
}

INSTANTIATE_TEST_SUITE_P(Faults, MutatedReplies, MutatedReplies::Shards());

/// The one reply that a running game never gets.
using StartUpFaults = ScriptedServerTest;

// The sound reply names u2 while the store holds u1, so a mutant may or may not switch the
// account. In either case the save of u1 must stay as it was.
TEST_F(StartUpFaults, NoUserIdReplyCostsTheSave) {
  RandomStream chance;
  for (int round = 0; round < faults::ShardedTest::Rounds(4'000); ++round) {
    // Both keys are written anew in each round, since the reply before may have changed them.
    m_Store.SetString("key_open_id", "u1");
    m_Store.SetString("u1", SaveOf("u1", 5));
    const faults::Mutant mutant = faults::Mutate(R"({"Result":"true","UserID":"u2","CoverData":"true"})", chance);
    Deliver(GetUserID, Scrambled(mutant.Text));
    ASSERT_EQ(m_Store.GetString("u1"), SaveOf("u1", 5)) << mutant.Text;
    // The id may have become another one, but an empty one would leave no account to resume.
    ASSERT_NE(m_Store.GetString("key_open_id"), "") << mutant.Text;
  }
}

}  // namespace
}  // namespace game

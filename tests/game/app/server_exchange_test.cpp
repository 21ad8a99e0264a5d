/// Mail, activity windows and the championship.
#include "game/app/online_fixture.h"
#include "game/core/messenger.h"
#include "game/core/red_point_type.h"
#include "game/player/services/activity_manager.h"

namespace game {
namespace {

using testing::ElementsAre;

const std::vector<int>& Running() { return GeneralManager::GetManager<ActivityManager>()->CurrentActivities; }

class Exchanges : public RealServerTest {
 protected:
  // The id and the addresses are set before the save is handed over, since the upload depends on
  // both.
  Exchanges() {
    support::LoadTables();
    Player::Instance()->SetUserID("u1", false);
    Login()->SetServerURL();
    Login()->Save(SaveOf("u1", 1));
  }

  // The target must already contain a query, because the user is appended with an ampersand.
  void Ask(const std::string& target, HttpResponseType type) {
    HttpClient::Instance()->Get(m_Server.Url() + target + "&UserID=u1", type);
    HttpClient::Instance()->Finish();
  }
};

TEST_F(Exchanges, ThePollBringsMailThatPaysOnce) {
  // The bare call creates the manager, and its polling is timed from here: no mail after 59
  // seconds, but mail by second 61.
  Exchange();
  Loop::RunSeconds(59);
  EXPECT_TRUE(Exchange()->LocalMails().empty());
  Loop::RunSeconds(2);
  EXPECT_THAT(Running(), ElementsAre(1));

  int grants = 0;
  Messenger::AddListener(EGameEvent::E_MailAwardGot, [&] { ++grants; });
  const std::shared_ptr<Mail> mail = Exchange()->LocalMailsDic.At("welcome");
  // Type 2 is requested twice in a row, and the repeat must bring neither a second event nor more
  // diamonds.
  for (const char* type : {"1", "2", "2"}) {
    Ask(Format("/OperMail?MailID=welcome&Type={0}", type), HttpResponseType::MailOperate);
  }
  EXPECT_EQ(grants, 1);
  EXPECT_EQ(mail->Status, Mail::kAwardsTaken);
  EXPECT_EQ(Player::Instance()->Diamond(), 100);
}

TEST_F(Exchanges, AChampionshipGoesFromNamingToItsEnd) {
  // The test keeps the same object as the manager, so the effect of each reply can be read from
  // `self`.
  const auto self = Exchange()->LocalPlayer = std::make_shared<ChampPlayer>();
  Ask("/ChangeName?PlayerName=Ada", HttpResponseType::Championship);
  EXPECT_EQ(self->PlayerState, ChampPlayerState::NotPartIn);
  Ask("/JoinGroupRank?PlayerName=Ada", HttpResponseType::Championship);
  EXPECT_EQ(self->PlayerState, ChampPlayerState::PartIn);
  EXPECT_EQ(Exchange()->LocalChampMembers.back().UserName, "Ada");

  Loop::RunFrames(1);
  Exchange()->GetRankStateFromServer();
  Settle();
  // Moves the clock on by exactly the time the server has just reported as remaining, so the next
  // question finds the championship over.
  WallClock::Move(self->RankRemainTime);
  Exchange()->GetRankStateFromServer();
  Settle();
  EXPECT_EQ(self->PlayerState, ChampPlayerState::NotPartIn);
}

using MailReply = ScriptedServerTest;

TEST_F(MailReply, ActivitiesRunStrictlyInsideTheirWindowAndStopAtAnUnknownOne) {
  support::LoadTables();
  // Activity 1 with the window from 10 to 20 is in every reply. `first` goes in front of it and so
  // has to bring its own comma.
  const auto deliver = [this](const char* result, int now, const char* first) {
    Deliver(HttpResponseType::Mail,
            Scrambled(Format(R"({{"Result":"{0}","LastCheckTime":{1},"ActivityList":[{2}{3}]}})", result, now, first,
                             R"({"Sid":1,"ShowTime":10,"EndShowTime":20})")));
  };
  // A time of 10 equals the start of the window and is still outside. At 11 the activity runs, and
  // the extra entry without times does not list it twice.
  deliver("true", 10, "");
  EXPECT_THAT(Running(), ElementsAre());
  deliver("true", 11, R"({"Sid":1},)");
  EXPECT_THAT(Running(), ElementsAre(1));
  // At 99 the window would be over, but a reply that failed changes nothing, so 1 keeps running.
  deliver("false", 99, "");
  EXPECT_THAT(Running(), ElementsAre(1));
  // Activity 999 is not in the tables and ends the walk, so 1 is not reached although 11 lies
  // inside its window.
  deliver("true", 11, R"({"Sid":999},)");
  EXPECT_THAT(Running(), ElementsAre());
  EXPECT_THAT(Exchange()->LocalActivities, ElementsAre(999));
}

TEST_F(MailReply, TheBadgeCountsTheLastFiftyAndFaultyRepliesAreCaught) {
  // Starts at -1, so a missing event cannot pass for a count of zero.
  int badge = -1;
  Messenger::AddListener(EGameEvent::E_MailRedPoint, [&](RedPointTypeEnum, int count) { badge = count; });
  std::string mails = R"({"ID":"read","Status":1})";
  // Each mail is put in front, giving 58 down to 0 and then "read", 60 in all. The last fifty are
  // 48 down to 0 plus the read one, hence a badge of 49.
  for (int i = 0; i < 59; ++i) mails = Format(R"({{"ID":"{0}"}},{1})", i, mails);
  Deliver(HttpResponseType::Mail, Scrambled(R"({"Result":"true","MailList":[)" + mails + "]}"));
  EXPECT_EQ(badge, 49);

  Deliver(HttpResponseType::MailOperate, Texts({{"Result", "true"}, {"MailID", "0"}, {"Items", ""}, {"Status", "3"}}));
  EXPECT_FALSE(Exchange()->LocalMailsDic.Contains("0"));
  EXPECT_EQ(m_Log.Errors, 0);
  // The log holds no errors up to here. This reply lacks a Status and the next repeats an ID, and
  // both end up as logged errors while the game carries on.
  Deliver(HttpResponseType::MailOperate, Texts({{"Result", "true"}, {"MailID", "1"}, {"Items", ""}}));
  Deliver(HttpResponseType::Mail, Scrambled(R"({"Result":"true","MailList":[{"ID":"a"},{"ID":"a"}]})"));
  EXPECT_EQ(m_Log.Errors, 2);
}

}  // namespace
}  // namespace game

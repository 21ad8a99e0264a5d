/// Taking a mission's award: the state that it leaves, and what the server hears.
#include "game/app/online/http_client.h"
#include "game/config/fixture.h"
#include "support/scripted_server.h"

namespace game {
namespace {

using testing::HasSubstr;

class MissionAward : public testing::Test {
 protected:
  // Awards row 30001 stands behind both missions, 501 of Type 0 with a second award in ADAwards
  // and 502 of Type 3 without one.
  void SetUp() override {
    LoadOnly({{"Awards", "[{Sid: 30001, Type: 8}]"}, {"Mission", R"(
                - {Sid: 501, Type: 0, Needs: 1, Awards: '30001,1', ADAwards: '30001,2'}
                - {Sid: 502, Type: 3, Needs: 1, Awards: '30001,1'})"}});
    Player::Instance()->UserID = "u1";
    HttpClient::ServerURL = m_Server.Url();
  }

  /// Does what the pop-up does as it closes.
  static void ClosePopUp() {
    Messenger::Broadcast(EGameEvent::E_MissionAwardToServer);
    Loop::RunFrames(5);
  }

  std::vector<std::string> m_Requests;
  // Declared after m_Requests, so it is destroyed first and its handler cannot touch a dead
  // vector. The request's path leaves out the query while target keeps it, which is why one is
  // compared and the other stored.
  ScriptedServer m_Server{[this](const httplib::Request& request, httplib::Response&) {
    if (request.path == "/GetActivityReward") m_Requests.push_back(request.target);
  }};
};

TEST_F(MissionAward, EachTakingIsReportedOnce) {
  JsonClass::Mission& daily = Tables::MissionSampleFactory.At(501);
  daily.GetAward(false);
  EXPECT_EQ(daily.MissionState(), MissionFinishType::GotAward);
  ClosePopUp();
  daily.GetAward(true);
  EXPECT_EQ(daily.MissionState(), MissionFinishType::GotADAward);
  ClosePopUp();
  // Nothing was taken since the last closing, so this broadcast must add no third request.
  ClosePopUp();
  EXPECT_THAT(m_Requests, testing::ElementsAre(HasSubstr("?UserID=u1&MissionSid=501&ReSign=False&OldGot=False"),
                                               HasSubstr("?UserID=u1&MissionSid=501&ReSign=True&OldGot=False")));
}

TEST_F(MissionAward, AMainTaskIsDoneAtOnceButNotWhileOffline) {
  JsonClass::Mission& task = Tables::MissionSampleFactory.At(502);
  HttpClient::NetWorking = false;
  task.GetAward();
  // The refused call must leave the state untouched, or the retry below would find the mission
  // already taken.
  EXPECT_EQ(task.MissionState(), MissionFinishType::NotActive);

  HttpClient::NetWorking = true;
  task.GetAward();
  // A Type 3 mission goes straight to the final state, without a second call for the other award
  // as 501 needs.
  EXPECT_EQ(task.MissionState(), MissionFinishType::GotADAward);
}

}  // namespace
}  // namespace game

/// The mail poll, and the replies about mail, gifts, activities, the clock and the championship.
#include "game/app/online/server_exchange_manager.h"

#include <algorithm>
#include <ranges>

#include "engine/platform/digest.h"
#include "game/app/online/http_client.h"
#include "game/app/online/server_reply.h"
#include "game/config/progress/award_pop_ups.h"
#include "game/config/records.h"
#include "game/core/messenger.h"
#include "game/core/red_point_type.h"
#include "game/core/tool_kit.h"
#include "game/player/services/activity_manager.h"
#include "game/player/awards/award_base.h"
#include "game/player/services/mission_manager.h"
#include "game/player/player.h"
#include "game/player/services/pve_manager.h"
#include "game/player/user_request.h"
#include "game/ui/framework/ui_manager.h"

namespace game {

/// Universal milliseconds.
struct ServerExchangeManager::ActivityTime {
  // ShowTime and EndShowTime span the outer period, which alone decides whether an activity is
  // running; BeginTime and EndTime are just handed on to the activity.
  int Sid = 0;
  std::int64_t ShowTime = 0;
  std::int64_t BeginTime = 0;
  std::int64_t EndTime = 0;
  std::int64_t EndShowTime = 0;

  static void Describe(Type<ActivityTime>& type) {
    type.Field("Sid", &ActivityTime::Sid);
    type.Field("ShowTime", &ActivityTime::ShowTime);
    type.Field("BeginTime", &ActivityTime::BeginTime);
    type.Field("EndTime", &ActivityTime::EndTime);
    type.Field("EndShowTime", &ActivityTime::EndShowTime);
  }
};

// The reply to the poll. It brings mails, activity windows and the server's time together, so one
// request refreshes all three.
struct ServerExchangeManager::ServerExchage {
  std::vector<ActivityTime> ActivityList;
  std::int64_t LastCheckTime = 0;
  std::vector<Mail> MailList;
  std::string Result;

  static void Describe(Type<ServerExchage>& type) {
    type.Field("ActivityList", &ServerExchage::ActivityList);
    type.Field("LastCheckTime", &ServerExchage::LastCheckTime);
    type.Field("MailList", &ServerExchage::MailList);
    type.Field("Result", &ServerExchage::Result);
  }
};

// One record for the replies to several championship requests. Status tells which fields
// TakeChampionData reads.
struct ServerExchangeManager::ServerChampionData {
  // Optional, so that a reply without a list keeps the members already shown.
  std::optional<std::vector<ChampMember>> GroupRankList;
  std::string Result;
  int MyPassNum = 0;
  std::string PlayerName;
  std::int64_t RankRemainTime = 0;
  std::string GroupId;
  std::string Notice;
  std::string Status;  ///< The name of the request that it answers.
  std::optional<int> Diamond;

  static void Describe(Type<ServerChampionData>& type) {
    type.Field("GroupRankList", &ServerChampionData::GroupRankList);
    type.Field("Result", &ServerChampionData::Result);
    type.Field("MyPassNum", &ServerChampionData::MyPassNum);
    type.Field("PlayerName", &ServerChampionData::PlayerName);
    type.Field("RankRemainTime", &ServerChampionData::RankRemainTime);
    type.Field("GroupId", &ServerChampionData::GroupId);
    type.Field("Notice", &ServerChampionData::Notice);
    type.Field("Status", &ServerChampionData::Status);
    type.Field("Diamond", &ServerChampionData::Diamond);
  }
};

namespace {

const Registered<ServerExchangeManager> kTypes;

// The extra query is appended as it is: it must be empty or begin with "&", and the caller encodes
// any free text in it.
void Request(std::string_view endpoint, const std::string& moreQuery, HttpResponseType responseType) {
  HttpClient::Instance()->Get(UserRequest(endpoint) + moreQuery, responseType);
}

void SaveLocally() { Player::Instance()->SavePlayerData(false); }

// Used where the status is about to be stored in a mail; a missing or unreadable one is an error,
// not kUnread.
int StatusOf(const ServerReply& reply) { return Require(reply.FindInt("Status"), "the mail reply's Status"); }

}  // namespace

void ServerExchangeManager::Init() {
  // The user id is looked at once, here. If it is still empty, no polling starts.
  if (!Player::Instance()->UserID.empty()) Start(SendGetMails());
}

Routine ServerExchangeManager::SendGetMails() {
  for (;;) {
    // Waits first, so the first poll goes out one DeltaTime after the start.
    co_await Seconds(DeltaTime);
    SendRefreshNormalInfo();
  }
}

void ServerExchangeManager::SendRefreshNormalInfo() {
  // Sends 0 and not the stored LastCheckTime, which fits ReceiveMails: it treats the reply as the
  // complete list and replaces all local mails.
  Request("GetDataInfo", "&LastCheckTime=0", HttpResponseType::Mail);
}

void ServerExchangeManager::SendCheckLocalTime() {
  Request("CheckTimeStamp", Format("&ClientTime={0}", ToolKit::GetCurretTimeMilliStamp()),
          HttpResponseType::TimeCheck);
}

void ServerExchangeManager::GetRankStateFromServer() {
  Request("GetGroupRankState", "", HttpResponseType::Championship);
}

void ServerExchangeManager::GetRankListFromServer(bool real) {
  // Needs LocalPlayer and its group id, so callers that have just joined a group must store the id
  // first.
  const std::string& group = Require(LocalPlayer, "the championship player").ChampionGroupId;
  Request("GetGroupRankList", Format("&GroupId={0}&Real={1}", PercentEncode(group), real), HttpResponseType::Championship);
}

void ServerExchangeManager::PutPveLevelToServer() {
  // Levels count for the ranking only while the player takes part; otherwise the call does
  // nothing.
  if (!LocalPlayer || LocalPlayer->PlayerState != ChampPlayerState::PartIn) return;
  const int level = Require(GeneralManager::GetManager<PVEManager>()->CurrentPVE, "the current level").Sid;
  Request("UpGroupRank", Format("&PveLevel={0}", level), HttpResponseType::Championship);
}

// The list is a snapshot, but its mails are shared with the dictionary, so a status changed later
// shows in both.
std::vector<std::shared_ptr<Mail>> ServerExchangeManager::LocalMails() const {
  const auto mails = LocalMailsDic | std::views::values;
  return {mails.begin(), mails.end()};
}

void ServerExchangeManager::RefreshMailRedPoint() {
  // Takes the last MaxVolume mails in dictionary order. With five mails and a MaxVolume of 3, an
  // unread mail among the first two does not light the red point.
  const auto shown = LocalMailsDic | std::views::values | std::views::reverse | std::views::take(MaxVolume);
  const auto unread = static_cast<int>(std::ranges::count(shown, Mail::kUnread, &Mail::Status));
  Messenger::Broadcast(EGameEvent::E_MailRedPoint, unread > 0 ? RedPointTypeEnum::Count : RedPointTypeEnum::None,
                       unread);
}

// A refused poll keeps the mails, windows and time of the previous one; the running activities and
// the red point are still worked out again from them.
void ServerExchangeManager::ReceiveMails(const std::string& data) {
  const auto reply = FromJson<ServerExchage>(data);
  if (reply.Result == "true") {
    LocalMailsDic.clear();
    // Every poll creates new Mail objects, so a pointer kept from before no longer belongs to the
    // dictionary.
    for (const Mail& mail : reply.MailList) LocalMailsDic.Add(mail.ID, std::make_shared<Mail>(mail));
    // Must be stored before RefreshRunningActivities, which measures the windows against it.
    LastCheckTime = reply.LastCheckTime;
    TakeActivityWindows(reply.ActivityList);
  }
  RefreshRunningActivities();
  RefreshMailRedPoint();
}

void ServerExchangeManager::TakeActivityWindows(const std::vector<ActivityTime>& windows) {
  LocalActivities.clear();
  for (const ActivityTime& window : windows) {
    LocalActivities.push_back(window.Sid);
    const auto activity = SampleFactory::ActivitySampleFactory.Get(window.Sid);
    if (!activity) return;
    // Written to the activity that the factory returns; RefreshRunningActivities reads the times
    // back through the same lookup.
    activity->PreStartTime = window.ShowTime;
    activity->StartTime = window.BeginTime;
    activity->EndTime = window.EndTime;
    activity->EndShowTime = window.EndShowTime;
  }
}

void ServerExchangeManager::RefreshRunningActivities() {
  std::vector<int>& running = GeneralManager::GetManager<ActivityManager>()->CurrentActivities;
  running.clear();
  for (int sid : LocalActivities) {
    const auto activity = SampleFactory::ActivitySampleFactory.Get(sid);
    if (!activity) return;
    // Uses the server's time, not the device clock, and excludes both ends. For a window from 1000
    // to 5000, a check at 3000 is running, while 1000 and 5000 are not.
    const bool isRunning = activity->PreStartTime < LastCheckTime && LastCheckTime < activity->EndShowTime;
    // A Sid listed twice is entered once.
    if (isRunning && std::ranges::count(running, sid) == 0) running.push_back(sid);
  }
}

void ServerExchangeManager::ReceiveMailItem(const std::string& data) {
  const ServerReply reply(data);
  if (const auto id = reply.Find("MailID")) {
    // May be null, since a poll can have replaced the mails while the request was under way. The
    // diamond total is taken even then.
    const std::shared_ptr<Mail> mail = LocalMailsDic.ValueOr(*id);
    if (reply.Succeeded()) {
      TakeDiamondTotal(reply);
      if (mail) TakeMailOperation(mail, reply);
    } else if (mail && reply.Is("Result", "false") && reply.Has("Status")) {
      // A refusal can still carry the mail's real state, for example when its awards were taken
      // earlier, so it is adopted before the notice appears.
      mail->Status = StatusOf(reply);
      ToastFrom(reply, "Notice");
    }
  }
  SaveLocally();
}

void ServerExchangeManager::TakeMailOperation(const std::shared_ptr<Mail>& mail, const ServerReply& reply) {
  const std::optional<std::string> items = reply.Find("Items");
  // The server's items win over the local ones. Views hear of the change here, before the status
  // is updated, and once more when the awards are taken.
  if (items && mail->Items != items) {
    mail->Items = items;
    Messenger::Broadcast(EGameEvent::E_RefreshMailItem, mail);
  }
  mail->Status = StatusOf(reply);
  // Without "Items" only the status is adopted: no pop-up opens, and a deleted mail stays in the
  // dictionary.
  if (!items) return;

  if (mail->Status == Mail::kAwardsTaken) {
    Messenger::Broadcast(EGameEvent::E_MailAwardGot);
    Messenger::Broadcast(EGameEvent::E_RefreshMailItem, mail);
    // The awards come from this reply, not from the mail as it was listed.
    OpenRewardPopUp(ToolKit::GetAwards(*items), DiamondChangeReason::Mail);
  } else if (mail->Status == Mail::kDeleted) {
    // The caller holds its own pointer to the mail, so the object and its ID outlive the removal.
    LocalMailsDic.Remove(mail->ID);
  }
}

void ServerExchangeManager::ReceiveChange(const std::string& data) {
  const ServerReply reply(data);
  if (reply.Succeeded()) {
    if (const auto items = reply.Find("Items")) OpenRewardPopUp(ToolKit::GetAwards(*items), DiamondChangeReason::Gift);
    TakeDiamondTotal(reply);
  } else if (reply.Is("Result", "false")) {
    ToastFrom(reply, "Notice");
  }
  SaveLocally();
}

void ServerExchangeManager::ReceiveActivity(const std::string& data) {
  const ServerReply reply(data);
  if (reply.Succeeded()) {
    SaveLocally();
    TakeDiamondTotal(reply);
  } else if (reply.Is("Result", "false")) {
    // A refusal may name missions whose state differs on the server; they are corrected before the
    // player sees the reason.
    for (int sid : ToolKit::SplitStringToIntArray(reply.Find("TaskList").value_or(""))) {
      MissionManager::Instance()->SetTrueMissionState(sid);
    }
    ShowRefusal(reply);
  }
  SaveLocally();
}

void ServerExchangeManager::ReceiveCheckLocalTime(const std::string& data) {
  const ServerReply reply(data);
  // An accepted clock needs no reaction, so success passes silently.
  if (reply.IsRefusal()) ShowRefusal(reply);
}

void ServerExchangeManager::ReceiveChampionShip(const std::string& data) {
  // Checked before parsing, because both outcomes below write to the player.
  if (!LocalPlayer) return;
  const auto reply = FromJson<ServerChampionData>(data);
  if (reply.Result == "true") {
    TakeChampionData(reply);
    Messenger::Broadcast(EGameEvent::E_RefreshChampionView);
  } else {
    UIManager::Instance()->PopWarningView(reply.Notice);
    // 0 stands for a refusal without a remaining time, so the known one is kept.
    if (reply.RankRemainTime != 0) LocalPlayer->RankRemainTime = reply.RankRemainTime;
    Messenger::Broadcast(EGameEvent::E_MissionRefresh);
  }
  SaveLocally();
}

// Status picks the branch, and a name not listed here changes nothing. The caller sends the view
// refresh afterwards, when the player record is up to date.
void ServerExchangeManager::TakeChampionData(const ServerChampionData& reply) {
  using enum ChampPlayerState;
  ChampPlayer& self = *LocalPlayer;
  if (reply.Status == "ChangeName") {
    // Only a player without a name moves on to NotPartIn. One who already takes part keeps that
    // state when renaming.
    if (self.PlayerState == NotNamed) self.PlayerState = NotPartIn;
    self.PlayerName = reply.PlayerName;
    if (reply.Diamond) Player::Instance()->SetTotalDiamond(*reply.Diamond);
    // The list holds player names, so a participant's group is fetched again after the rename.
    if (self.PlayerState == PartIn) GetRankListFromServer(true);
    Player::Instance()->SavePlayerData(true);
  } else if (reply.Status == "JoinGroupRank") {
    self.PlayerState = PartIn;
    self.ChampionGroupId = reply.GroupId;
    self.RankRemainTime = reply.RankRemainTime;
    // Comes after the group id is stored, since the request reads it from LocalPlayer.
    GetRankListFromServer(true);
  } else if (reply.Status == "GetGroupRankList") {
    if (reply.GroupRankList) LocalChampMembers = *reply.GroupRankList;
    self.MyPassNum = reply.MyPassNum;
    self.RankRemainTime = reply.RankRemainTime;
  } else if (reply.Status == "UpGroupRank") {
    self.RankRemainTime = reply.RankRemainTime;
  } else if (reply.Status == "GetGroupRankState") {
    self.RankRemainTime = reply.RankRemainTime;
    self.ChampionGroupId = reply.GroupId;
    const ChampPlayerState outsideGroup = self.PlayerName.empty() ? NotNamed : NotPartIn;
    // Time left means that the player is in a group. With 0 left, a stored name gives NotPartIn
    // and an empty one NotNamed.
    self.PlayerState = self.RankRemainTime > 0 ? PartIn : outsideGroup;
  }
}

}  // namespace game

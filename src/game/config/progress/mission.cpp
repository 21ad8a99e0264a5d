/// A mission's states, its hand-in, and the taking of its award.
#include "game/config/progress/mission.h"

#include <numeric>

#include "engine/platform/digest.h"
#include "game/app/online/http_client.h"
#include "game/app/online/unsent_claims.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/config/progress/award_pop_ups.h"
#include "game/config/records.h"
#include "game/core/brevik_debug.h"
#include "game/core/messenger.h"
#include "game/core/tool_kit.h"
#include "game/player/awards/award_base.h"
#include "game/player/player.h"
#include "game/player/services/pve_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/view_manager.h"

namespace game::JsonClass {
namespace {

// Reads a mission row into maps and numbers, moves it through its states, and pays its award in
// two halves. GetAward starts listening for E_MissionAwardToServer, opens the pop-up and sets the
// new state. When that event comes, GotAwardToServer hands in the needs, uses up one exchange,
// sends the claim and stops listening. The two halves share m_Resign, so it must be set before the
// pop-up opens.
bool AnyUnfinished(MissionType family) {
  return nullptr != SampleFactory::MissionSampleFactory.Find([=](const Mission& mission) {
    return mission.MissionType == family && mission.MissionState() == MissionFinishType::NotFinish;
  });
}

// A chip that the player's dictionary lacks is skipped; nothing here stops the count at zero.
void TakeChips(const std::shared_ptr<Chip>& chip, int count) {
  if (chip) chip->PlayerOwnCount -= count;
}

void HandIn(Awards& item, int count) {
  Player& player = *Player::Instance();
  switch (item.ResourceType) {
    // Without this case diamonds would fall to the default branch and be lowered here as well.
    case AwardType::Diamond:
      break;
    case AwardType::SkillChip:
      TakeChips(player.SkillChipDic.ValueOr(item.AwardSid), count);
      break;
    case AwardType::HeroChip:
      TakeChips(player.HeroChipDic.ValueOr(item.AwardSid), count);
      break;
    case AwardType::TalentPoint:
      player.SetTalentPoint(-count);
      break;
    default:
      item.SetPlayerOwnCount(item.PlayerOwnCount() - count);
  }
}

/// The tier of a box that suits a level. A tier lasts until the level of the table's next row, whatever its kind.
const Box& TierFor(const Box& awarded, int level) {
  const auto& boxes = SampleFactory::BoxSampleFactory;
  for (int i = 0; i < boxes.Count(); ++i) {
    const auto box = boxes[i];
    const auto next = boxes[i + 1];
    // The upper bound is inclusive and the first match wins. With rows of one kind at levels 1 and
    // 10, level 10 still gets the first row and level 11 the second. The last row has no next one
    // and so no upper bound.
    if (box->Kind == awarded.Kind && box->Level <= level && (!next || next->Level >= level)) return *box;
  }
  // Reached when no row fits, for instance at a level below the lowest tier.
  return awarded;
}

void OpenAwardedBox(int boxSid) {
  const auto awarded = SampleFactory::BoxSampleFactory.Get(boxSid);
  // A Sid without a row still opens the pop-up, with nothing in it.
  if (!awarded) return OpenBoxPopUp({}, true, AwardSource::Activity, 0);
  // The tier follows the level being fought, so CurPVEData must be set before a box is opened.
  const int level = Require(BattleSceneBehaviour::Instance()->CurPVEData, "the level being fought").Level;
  const Box& box = TierFor(*awarded, level);
  OpenBoxPopUp(AwardPool().Draw(box.Sid, box.AwardStr), true, AwardSource::Activity, box.Index);
}

/// A box takes the place of every other award.
void OpenAwardPopUp(const AwardCounts& counts, DiamondChangeReason reason) {
  std::vector<AwardBase> awards = ToolKit::GetAwards(counts);
  // Only the front entry decides; a box further back goes to the ordinary pop-up with the rest.
  if (!awards.empty() && awards.front().Type == AwardType::Box) {
    OpenAwardedBox(awards.front().Sid);
  } else {
    OpenRewardPopUp(std::move(awards), reason);
  }
}

}  // namespace

void Mission::Describe(engine::Type<Mission>& type) {
  type.Base<JsonBase>();
  type.Field("Des", &Mission::Des);
  type.Field("Needs", &Mission::Needs);
  type.Field("Awards", &Mission::Awards);
  type.Field("CardBg", &Mission::CardBg);
  type.Field("MaxTime", &Mission::MaxTime);
  type.Field("Type", &Mission::Type);
  type.Field("OpenDay", &Mission::OpenDay);
  type.Field("TargetType", &Mission::TargetType);
  type.Field("ADAwards", &Mission::ADAwards);
  type.Field("GoTo", &Mission::GoTo);
  type.Field("LimitTime", &Mission::LimitTime);
  type.Field("LastSid", &Mission::LastSid);
  type.Field("NeedTypeName", &Mission::NeedTypeName);
}

// Loading.

void Mission::Init() {
  InitAwardDic();
  InitDic(ADAwardDic, ADAwards);
  // The switch below depends on this cast: the family decides how the Needs text is read.
  MissionType = static_cast<game::MissionType>(Type);
  switch (MissionType) {
    case game::MissionType::Daily:
    case game::MissionType::Achievement:
    case game::MissionType::Main:
      InitMissionNeeds(Needs);
      break;
    case game::MissionType::ActivityMission:
      InitDic(NeedDic, Needs);
      break;
    default:
      break;  // A family this version does not know reads no needs.
  }
  RemainTime = MaxTime;
  // A plain pointer that owns nothing; it relies on the factory to keep the row alive.
  Last = SampleFactory::MissionSampleFactory.Get(LastSid).get();
}

// Adds to the map without clearing it, so a caller that reads again must empty it first.
// "101,5;102,3" gives 101 five and 102 three. A group that is not two numbers is logged and
// skipped, and the others still count.
void Mission::InitDic(AwardCounts& map, const std::string& text) const {
  for (const std::string& group : Split(text, ';')) {
    const std::vector<int> numbers = ToolKit::SplitStringToIntArray(group);
    if (numbers.size() == 2) {
      map.Set(numbers[0], numbers[1]);
    } else if (!group.empty()) {
      BrevikDebug::Log(Format("任务配置出错 Sid:{0} {1}", Sid, text));
    }
  }
}

// The last number is the amount and the ones before it are filters: "2,5,10" gives NeedNum 10 and
// NeedType {2, 5}, while "10" alone leaves no filters.
void Mission::InitMissionNeeds(const std::string& text) {
  NeedType = ToolKit::SplitStringToIntArray(text);
  // Must come before back(), which is undefined on an empty vector.
  if (NeedType.empty()) throw std::invalid_argument("the mission has no Needs");
  NeedNum = NeedType.back();
  NeedType.pop_back();
}

// Clears first because ReInitAward runs it again on a map that is already filled. FirstAwardSid
// keeps its old value when no award is read.
void Mission::InitAwardDic() {
  AwardDic.clear();
  InitDic(AwardDic, Awards);
  if (!AwardDic.empty()) FirstAwardSid = AwardDic.begin()->first;
}

// Reads the ordinary award again and leaves the advert's award and the needs alone. The OldGot
// mark later travels with the claim.
void Mission::ReInitAward() {
  InitAwardDic();
  OldGot = kAwardRenewed;
}

// State.

void Mission::SetMissionState(MissionFinishType state) {
  // Stored before any broadcast, so that listeners and AnyUnfinished see the new state. Otherwise
  // a mission that just finished would still count itself as unfinished.
  m_MissionState = state;
  switch (state) {
    case MissionFinishType::NotFinish:
      // A level already recorded is kept, so setting NotFinish again does not move the starting
      // point.
      if (InitLevel != 0) break;
      InitLevel = Require(GeneralManager::GetManager<PVEManager>()->CurrentPVE, "the current level").Sid;
      break;
    case MissionFinishType::Finish:
      Messenger::Broadcast(EGameEvent::E_OpenMissionCount, MissionTarget(), MissionType, AnyUnfinished(MissionType));
      Messenger::Broadcast(EGameEvent::E_MissionRedPoint);
      break;
    case MissionFinishType::GotAward:
      Messenger::Broadcast(EGameEvent::E_RefreshMissions);
      Messenger::Broadcast(EGameEvent::E_MissionRedPoint);
      Player::Instance()->SavePlayerData();
      break;
    case MissionFinishType::GotADAward:
      Messenger::Broadcast(EGameEvent::E_RefreshMissions);
      Player::Instance()->SavePlayerData();
      break;
    default:
      break;
  }
}

// Multiplies each part by its unit and adds them up: "1,2,0,30" is 86,400,000 + 7,200,000 + 0 +
// 30,000 = 93,630,000.
std::int64_t Mission::LimitMilliSeconds() const {
  constexpr std::int64_t kUnits[] = {DateTime::kMillisecondsPerDay, DateTime::kMillisecondsPerHour,
                                     DateTime::kMillisecondsPerMinute, DateTime::kMillisecondsPerSecond};
  std::vector<int> parts = ToolKit::SplitStringToIntArray(LimitTime);
  // Missing parts become 0 and extra ones are dropped, which keeps the sum within kUnits.
  parts.resize(std::size(kUnits));
  // The type of the starting zero is the type of the sum; a 32-bit one would overflow from 25 days
  // on.
  return std::inner_product(parts.begin(), parts.end(), kUnits, std::int64_t{0});
}

const TypeInfo* Mission::GoToType() const { return TypeInfo::Find(GoTo); }

void Mission::Goto() const { ViewManager::Instance()->GoToView(GoToType()); }

// An event's exchanges.

bool Mission::CheckFinish(int currentDay) const {
  const auto isHeld = [](const auto& need) { return ToolKit::CheckAward(need.first, need.second); };
  // With no needs all_of is true, so an open mission that asks for nothing can be finished at
  // once.
  return IsOpenOn(currentDay) && std::ranges::all_of(NeedDic, isHeld);
}

// Works the state out afresh and does not touch m_MissionState. The order matters: a used-up
// mission reports GotAward even on a day when it is not open.
MissionFinishType Mission::GetFinishType(int currentDay, bool /*isSign*/) const {
  if (HasGot) return MissionFinishType::GotAward;
  if (!IsOpenOn(currentDay)) return MissionFinishType::NotOpen;
  return CheckFinish(currentDay) ? MissionFinishType::Finish : MissionFinishType::NotFinish;
}

// Init fills NeedDic for event missions alone, so for the other families there is nothing to take.
// What the player holds is not checked again here; CheckFinish does that.
void Mission::CostNeed() const {
  for (const auto& [sid, count] : NeedDic) {
    const auto item = SampleFactory::AwardsSampleFactory.Get(sid);
    if (!item) return;
    HandIn(*item, count);
  }
}

void Mission::RefreshRemain() {
  CostNeed();
  // With MaxTime 3 the count goes 2, 1, 0, and the third exchange sets HasGot, which GetFinishType
  // reads first.
  if (--RemainTime <= 0) HasGot = true;
  Messenger::Broadcast(EGameEvent::E_ActivityAwardGot);
}

void Mission::SetRemain() {
  RemainTime = 0;
  HasGot = true;
  Messenger::Broadcast(EGameEvent::E_ActivityAwardGot);
}

// The award.

void Mission::GetAward(bool resign) {
  // Kept in a member because GotAwardToServer runs later and takes no argument.
  m_Resign = resign;
  // Stands before the subscription and the state change, so being offline leaves the mission ready
  // for another try.
  if (!HttpClient::CheckNetworkReachability()) return UIManager::Instance()->PopWarningView("NetworkError");
  // Listening starts before the pop-up opens, so that its event cannot be missed.
  Messenger::AddListener(EGameEvent::E_MissionAwardToServer, this, &Mission::GotAwardToServer);

  Player& player = *Player::Instance();
  const bool isExchange = MissionType == game::MissionType::ActivityMission;
  const auto reason = isExchange ? DiamondChangeReason::ActivityExchange : DiamondChangeReason::Mission;
  // Read before the pop-up opens, so that the difference is what was granted meanwhile: 100 before
  // and 150 after reports 50.
  const int diamondsBefore = player.Diamond();
  OpenAwardPopUp(resign && !ADAwardDic.empty() ? ADAwardDic : AwardDic, reason);
  player.SendDiamondReason(player.Diamond() - diamondsBefore, reason, 0);

  // The advert's award closes the mission, and so does the first award of a main task that has no
  // ADAwards. Otherwise GotAward leaves the advert's award to be taken.
  const bool nothingLeft = resign || (MissionType == game::MissionType::Main && ADAwards.empty());
  SetMissionState(nothingLeft ? MissionFinishType::GotADAward : MissionFinishType::GotAward);
}

void Mission::GotAwardToServer() {
  RefreshRemain();
  // UserID is encoded so that a character such as & cannot split the query.
  const std::string url =
      Format("{0}/GetActivityReward?UserID={1}&MissionSid={2}&ReSign={3}&OldGot={4}", HttpClient::ServerURL,
             PercentEncode(Player::Instance()->UserID), Sid, m_Resign, OldGot == kAwardRenewed);
  SendClaim(url, HttpResponseType::Activity);
  // Without this, the event of the next mission's pop-up would run this mission's claim again.
  Messenger::RemoveListener(EGameEvent::E_MissionAwardToServer, this, &Mission::GotAwardToServer);
}

}  // namespace game::JsonClass

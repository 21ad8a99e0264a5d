/*
 * Looks up running activities, pays for their monsters, and replaces mission presents that the
 * player already owns. The lookups and the payout go by CurrentActivities, so an activity outside
 * that list counts as not running. A payout goes from the cap check through the draw and the
 * grants to the pop-up and the diamond report. The check of presents is separate: it runs once per
 * manager and leaves its mark in OldGot, which the save carries.
 */
#include "game/player/services/activity_manager.h"

#include <algorithm>
#include <map>

#include "game/app/online/server_exchange_manager.h"
#include "game/config/records.h"
#include "game/player/awards/create_award.h"
#include "game/player/player.h"
#include "game/player/saturate.h"
#include "game/tutorial/guide_behaviour.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/screens/home/event/get_new_year_award.h"

namespace game {
namespace {

const GeneralManager::Registration<ActivityManager> kManager;

constexpr int kBigPresentSids[] = {40001, 50001};
constexpr char kBigPresentSubstitute[] = "20002,500";
/// The `OldGot` of a mission whose present has been looked at.
constexpr int kPresentChecked = 2;

// True only for a listed award whose skin or main turret is already unlocked. An unknown Sid or
// another resource type answers false.
bool OwnsBigPresent(int awardSid) {
  const auto award = SampleFactory::AwardsSampleFactory.Get(awardSid);
  if (!award || std::ranges::count(kBigPresentSids, awardSid) == 0) return false;
  if (award->ResourceType == AwardType::BaseSkin) {
    const auto skin = SampleFactory::BaseSkinFactory.Get(award->AwardSid);
    return skin && skin->IsUnlocked;
  }
  const auto turret = SampleFactory::TurretSampleFactory.Get(award->AwardSid);
  return award->ResourceType == AwardType::Mainturret && turret && turret->IsUnlocked();
}

/// By Sid, with a count of 0 for what is shown although it was not drawn.
std::map<int, int> DrawMonsterAward(const JsonClass::Activity& activity) {
  const AwardCounts drawn = ToolKit::CreateAward(ToolKit::GetAwardList(activity.Sid, activity.AwardStr));
  std::map<int, int> counts(drawn.begin(), drawn.end());
  if (activity.AllShow && activity.VisibleAward.size() > 1) {
    // emplace leaves existing keys alone, so a drawn count is not reset: drawing 3 of Sid 7 with 7
    // and 8 visible gives 7 with 3 and 8 with 0.
    for (const int sid : activity.VisibleAward) counts.emplace(sid, 0);
  }
  return counts;
}

}  // namespace

std::shared_ptr<JsonClass::Activity> ActivityManager::GetActivityByType(ActivityType type) const {
  if (!GuideBehaviour::CheckFunctionUnlocked(FunctionEnum::Activity)) return nullptr;
  for (const int sid : CurrentActivities) {
    const auto activity = SampleFactory::ActivitySampleFactory.Get(sid);
    if (activity && activity->ActivityType == type) return activity;
  }
  return nullptr;
}

std::int64_t ActivityManager::FindFinalEndDay(ActivityType type) const {
  const auto activity = GetActivityByType(type);
  // 0 stands for no running activity of this type, or for the Activity function still being
  // locked.
  return activity ? activity->EndShowTime : 0;
}

bool ActivityManager::IsBeforeLastEndDay(ActivityType type) const {
  const auto activity = GetActivityByType(type);
  return activity && ServerExchangeManager::Instance()->LastCheckTime < activity->EndShowTime;
}

void ActivityManager::GetActivityMonsterAward(int activitySid) {
  const auto activity = SampleFactory::ActivitySampleFactory.Get(activitySid);
  const bool isRunning = activity && std::ranges::count(CurrentActivities, activitySid) > 0;
  if (!isRunning || activity->CurrentMonsterCount >= activity->MaxMonsterCount) return;
  activity->SetMonsterBorn();

  const auto shown = std::make_shared<GetNewYearAwardShowParameter>();
  int diamonds = 0;
  for (const auto& [sid, count] : DrawMonsterAward(*activity)) {
    const auto award = SampleFactory::AwardsSampleFactory.Get(sid);
    if (!award) continue;
    award->GetAward(count);
    shown->FuziList.emplace_back(award->Path, count);
    // Several awards may be diamonds; they are summed so that the server gets one report after the
    // loop.
    if (award->ResourceType == AwardType::Diamond) AddTo(diamonds, count);
  }
  UIManager::Instance()->Enter<GetNewYearAwardControl>(shown);
  Player::Instance()->SendDiamondReason(diamonds, DiamondChangeReason::ActivityMonster);
}

void ActivityManager::CheckBigPresentGot() {
  // exchange sets the flag and returns its old value, so later calls stop here.
  if (std::exchange(m_HaveCheck, true)) return;
  for (const auto& mission : SampleFactory::MissionSampleFactory) {
    if (mission->OldGot != 0) continue;
    // Marked before ownership is tested, so missions that keep their present are not examined
    // again either.
    mission->OldGot = kPresentChecked;
    if (mission->MissionType == MissionType::ActivityMission && OwnsBigPresent(mission->FirstAwardSid)) {
      ReplaceBigPresent(*mission);
    }
  }
}

void ActivityManager::ReplaceBigPresent(JsonClass::Mission& mission) {
  // Must precede ReInitAward, which gets no argument and has to find the new text in the mission.
  mission.Awards = kBigPresentSubstitute;
  mission.ReInitAward();
}

}  // namespace game

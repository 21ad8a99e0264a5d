/// Opening a box, and the hours at which the shop restocks it.
#include "game/config/progress/box.h"

#include <ranges>

#include "game/config/progress/award_pop_ups.h"
#include "game/config/records.h"
#include "game/core/text/localization.h"
#include "game/core/tool_kit.h"
#include "game/player/save/zv_save_data.h"
#include "game/player/services/store_manager.h"

namespace game::JsonClass {

void Box::Describe(engine::Type<Box>& type) {
  type.Base<JsonBase>();
  type.Field("Name", &Box::Name);
  type.Field("AwardStr", &Box::AwardStr);
  type.Field("Type", &Box::Type);
  type.Field("Times", &Box::Times);
  type.Field("Time", &Box::Time);
  type.Field("Price", &Box::Price);
  type.Field("NeedShow", &Box::NeedShow);
  type.Field("DetailStr", &Box::DetailStr);
  type.Field("Level", &Box::Level);
  type.Field("Kind", &Box::Kind);
  type.Field("IsRandom", &Box::IsRandom);
  type.Field("HourIntervalStr", &Box::HourIntervalStr);
  type.Field("DiamondLimit", &Box::DiamondLimit);
  type.Field("Index", &Box::Index);
  type.Field("RemainCount", &Box::RemainCount);
}

void Box::Init() {
  if (RemainCount == 0) RemainCount = std::numeric_limits<int>::max();
  HourIntervalList = ToolKit::SplitStringToIntArray(HourIntervalStr);
  // The hours 6, 18, 12 become 18, 12, 6. FirstHourOfTomorrow relies on the earliest being last,
  // and FirstHourOfTodayAfter walks the list backwards to go forward in time.
  std::ranges::sort(HourIntervalList, std::greater());
}

// The rows of a kind differ by level, so the state goes to all of them and is there whichever row
// applies. The saved IsRandom replaces the table's value.
void Box::InitFormSaveData(const ZV::StoreBoxSaveData& data) {
  for (const auto& box : SampleFactory::BoxSampleFactory) {
    if (box->Kind != data.Kind) continue;
    box->RemainCount = data.RemainCount;
    box->LastBuyTime = data.LastBuyTime;
    box->LastRefreshTime = data.LastRefreshTime;
    box->IsRandom = data.IsRandom;
    box->AwardSid = data.AwardSid;
    box->Count = data.Count;
  }
}

// Buying.

void Box::OnClick() { GeneralManager::GetManager<StoreManager>()->BuyBox(engine::Share(this)); }

void Box::Send() {
  GeneralManager::GetManager<StoreManager>()->SendBuy(Sid, AwardSid);
  GetAward();
}

// A goods slot hands over exactly what its last restock drew. An AwardSid of 0 means that nothing
// was drawn ahead, so the contents are drawn now.
void Box::GetAward() {
  const AwardCounts awards = AwardSid == 0 ? CreateAward() : AwardCounts{{AwardSid, Count}};
  OpenBoxPopUp(awards, NeedShow, AwardSource::Shop, Index);
}

AwardCounts Box::CreateAward() {
  // A box is parsed for each opening, so that chip balancing follows what the player owns by then.
  if (!IsRandom) m_AwardGroupList.Parse(Sid, AwardStr);
  return m_AwardGroupList.Draw(Sid, AwardStr);
}

std::shared_ptr<Awards> Box::GetCurrentItem() const { return SampleFactory::AwardsSampleFactory.Get(AwardSid); }

// Restocking.

bool Box::Restock() {
  // Only the first award drawn is kept, as a slot sells one. An empty draw returns before any
  // field changes, which leaves the old goods on sale and keeps begin() from being read on an
  // empty map.
  const AwardCounts drawn = CreateAward();
  if (drawn.empty()) return false;
  std::tie(AwardSid, Count) = *drawn.begin();
  RemainCount = Times;
  return true;
}

// Leaves LastRefreshTime alone, so this extra restock does not use up a scheduled one.
void Box::Refresh() {
  if (IsRandom) Restock();
}

void Box::Refresh(bool& needSave) {
  needSave = false;
  std::int64_t refreshTime = 0;
  // Without refresh hours, CheckNeedRefresh answers true with a time of 0, which is below any
  // earlier refresh stamp. Such a box therefore gets its first refresh and no later ones.
  if (!CheckNeedRefresh(refreshTime) || refreshTime < LastRefreshTime) return;
  if (IsRandom) {
    needSave = Restock();
    // The stamp moves only after a successful draw, so a failed restock stays due and is tried
    // again on the next call.
    if (needSave) LastRefreshTime = refreshTime;
  } else if (BoxType() == game::BoxType::Free) {
    LastRefreshTime = refreshTime;
    RemainCount = Times;
  }
}

// The comparison is strict, so a moment exactly on an hour moves on to the next. With the hours 6,
// 12 and 18, 12:30 today gives 18:00, and a moment from an earlier day gives 6:00 today.
std::optional<DateTime> Box::FirstHourOfTodayAfter(DateTime moment) const {
  const DateTime midnight = DateTime::Now().Date();
  for (const int hour : std::views::reverse(HourIntervalList)) {
    if (midnight.AddHours(hour) > moment) return midnight.AddHours(hour);
  }
  return std::nullopt;
}

// Needs a list that is not empty, for back() to be valid; both callers return earlier when it is
// empty.
DateTime Box::FirstHourOfTomorrow() const {
  return DateTime::Now().Date().AddDays(1).AddHours(HourIntervalList.back());
}

// A box that was never refreshed is due at once, with the present as its target.
bool Box::CheckNeedRefresh(std::int64_t& refreshTime) const {
  refreshTime = 0;
  const DateTime now = DateTime::Now();
  DateTime target = now;
  if (LastRefreshTime != 0) {
    if (HourIntervalList.empty()) return true;
    const auto missed = FirstHourOfTodayAfter(ToolKit::GetDateTimeWithKind(LastRefreshTime));
    // With the hours 6, 12 and 18, a last refresh yesterday and the time now 13:00, the first call
    // targets 6:00 and the next one 12:00. The third finds 18:00 still ahead and takes tomorrow's
    // first hour, which only serves to make the answer false.
    target = missed && *missed <= now ? *missed : FirstHourOfTomorrow();
  }
  // The added second puts the stamp past the hour it stands for, so the next search starts beyond
  // it: 6:00:01 leads to 12:00.
  refreshTime = ToolKit::GetTimeSpanWithKind(target.AddSeconds(1));
  return now >= target;
}

// Starts from the later of now and the last refresh, so hours already missed are passed over: at
// 13:00 the answer is 18:00, and at 19:00 it is 6:00 tomorrow.
std::int64_t Box::GetNextRefreshTime() const {
  const DateTime now = DateTime::Now();
  if (LastRefreshTime == 0) return ToolKit::GetTimeSpanWithKind(now);
  if (HourIntervalList.empty()) return 0;
  const auto today = FirstHourOfTodayAfter(std::max(now, ToolKit::GetDateTimeWithKind(LastRefreshTime)));
  return ToolKit::GetTimeSpanWithKind(today.value_or(FirstHourOfTomorrow()));
}

// The cooldown.

DateTime Box::TargetTime() const { return ToolKit::GetDateTimeWithKind(LastBuyTime).AddSeconds(Time); }

int Box::RemainTime() const {
  // A box that was never bought has been ready since 1970, which will outgrow an int.
  const std::int64_t seconds = (TargetTime() - DateTime::Now()) / DateTime::kMillisecondsPerSecond;
  // Limiting the value before the cast keeps a long-past cooldown negative, so GetTip's test for
  // more than 0 still holds.
  return static_cast<int>(std::max<std::int64_t>(seconds, std::numeric_limits<int>::min()));
}

// A timed box shows its cooldown only while it runs, a free one its openings left; otherwise the
// tip is empty.
std::string Box::GetTip() const {
  if (BoxType() == game::BoxType::Time && RemainTime() > 0) {
    return Localization::Format("Tip_BoxRemainTime", ToolKit::GetTime(RemainTime()));
  }
  return BoxType() == game::BoxType::Free ? Localization::Format("Tip_BoxRemainTimes", RemainCount, Times) : "";
}

}  // namespace game::JsonClass

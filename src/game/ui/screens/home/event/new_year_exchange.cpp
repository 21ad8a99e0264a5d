/*
 * Fills a list of offers, each with its price in items, its award, the times it can still be taken
 * and a button. The page passes the missions' Sids and the current day down to the offers, and an
 * offer passes its needs down to rows of its own. Exchange claims the mission's award and redraws
 * that offer from the mission, which holds the state; the rows keep no counts of their own. An
 * offer's Refresh must have found its mission before the redraw can run.
 */
#include "game/ui/screens/home/event/new_year_exchange.h"

#include "game/config/records.h"
#include "game/core/text/localization.h"
#include "game/ui/framework/model/refill.h"
#include "game/ui/screens/home/chip_look.h"
#include "game/ui/screens/home/tasks/mission_row.h"

namespace game {
namespace {

const Registered<ExchangeNeedListItem, ExchangeListItem, NewYearExchangeView, NewYearExchangeControl> kTypes;

}  // namespace

void ExchangeNeedListItem::Describe(Type<ExchangeNeedListItem>& type) {
  type.Field("HanziIconProperty", &ExchangeNeedListItem::HanziIconProperty);
  type.Field("NameProperty", &ExchangeNeedListItem::NameProperty);
  type.Field("IconProperty", &ExchangeNeedListItem::IconProperty);
  type.Field("ConditionStrProperty", &ExchangeNeedListItem::ConditionStrProperty);
}

void ExchangeNeedListItem::Refresh(int sid, int needCount) {
  const auto item = SampleFactory::AwardsSampleFactory.Get(sid);
  // The row keeps its former text and icons, or stays blank if it is new.
  if (!item) return Log::Error("没有找到对应的Awards sid:{0}", sid);
  // Owning 3 where 5 are needed reads "3/5".
  ConditionStrProperty = Format("{0}/{1}", item->PlayerOwnCount(), needCount);
  NameProperty = Localization::Get(item->Name);
  IconProperty = item->Path;
  HanziIconProperty = item->Path;
}

void ExchangeListItem::Describe(Type<ExchangeListItem>& type) {
  type.Field("AwardIconProperty", &ExchangeListItem::AwardIconProperty);
  type.Field("AwardNameProperty", &ExchangeListItem::AwardNameProperty);
  type.Field("RemainCountProperty", &ExchangeListItem::RemainCountProperty);
  type.Field("ButtonShowTextProperty", &ExchangeListItem::ButtonShowTextProperty);
  type.Field("CanGetAwardProperty", &ExchangeListItem::CanGetAwardProperty);
  type.Field("TypeProperty", &ExchangeListItem::TypeProperty);
  type.Field("NotHeroProperty", &ExchangeListItem::NotHeroProperty);
  type.Field("SkillBgProperty", &ExchangeListItem::SkillBgProperty);
  type.Field("NeedList", &ExchangeListItem::NeedList);
  type.Method("Exchange", &ExchangeListItem::Exchange);
}

void ExchangeListItem::Refresh(int sid, int curDay) {
  // Stored first, since RefreshNeedList asks for the mission's state on this day.
  m_CurDay = curDay;
  const auto offer = SampleFactory::MissionSampleFactory.Get(sid);
  if (!offer) return Log::Error("没有找到对应的任务sid:{0}", sid);
  Mission = offer;
  RefreshNeedList();
}

void ExchangeListItem::Exchange() {
  // Tested again on the click, so an offer that is unaffordable, used up or without a mission does
  // nothing, whatever the button shows.
  if (!Mission || Mission->GetFinishType(m_CurDay) != MissionFinishType::Finish) return;
  // False marks an ordinary claim; the sign-in page passes true for a day that is made up.
  Mission->GetAward(false);
  // The claim can change the owned counts, the remaining times and the state, so the whole offer
  // is drawn again.
  RefreshNeedList();
}

// Needs a Mission: both callers make sure of it. The state is read once, so the button and the
// count agree with each other.
void ExchangeListItem::RefreshNeedList() {
  Refill(NeedList, Mission->NeedDic,
         [](ExchangeNeedListItem& row, const auto& need) { row.Refresh(need.first, need.second); });

  const MissionFinishType state = Mission->GetFinishType(m_CurDay);
  const bool isUsedUp = state == MissionFinishType::GotAward;
  CanGetAwardProperty = state == MissionFinishType::Finish;
  ButtonShowTextProperty = Localization::Get(isUsedUp ? "Redeemed" : "Exchange");
  // The label comes first, then the remaining and the greatest number of times: 2 left of 5 ends
  // in "2/5".
  RemainCountProperty = Format(isUsedUp ? "<color=FF8E8A>{0}{1}/{2}</color>" : "{0}{1}/{2}",
                               Localization::Get("RemainExchangeCount"), Mission->RemainTime, Mission->MaxTime);
  RefreshAward();
}

void ExchangeListItem::RefreshAward() {
  const auto row = SampleFactory::AwardsSampleFactory.Get(Mission->FirstAwardSid);
  // The Awards row gives the name and the chip's Sid, FirstAwardOf the icon, type and count. If
  // either is missing, the award's properties stay as they were.
  const std::optional<AwardBase> award = row ? FirstAwardOf(*Mission) : std::nullopt;
  if (!award) return;
  AwardIconProperty = award->IconPath;
  AwardNameProperty = NameAndCount(*row, award->Count);
  TypeProperty = static_cast<int>(award->Type);
  if (award->Type == AwardType::HeroChip) NotHeroProperty = true;
  if (award->Type == AwardType::SkillChip)
    SkillBgProperty = CardColorOfSkillChip(row->AwardSid).value_or(SkillBgProperty);
}

void NewYearExchangeControl::Describe(Type<NewYearExchangeControl>& type) {
  type.Base<EventPageControl>();
  type.Field("ExchangeList", &NewYearExchangeControl::ExchangeList);
}

void NewYearExchangeControl::RefreshPage() {
  DesProperty = Localization::Get(m_SubActivity->Des);
  RefreshExchangeList();
}

// The heading is blanked by the base class, so just the text and the offers are left to clear.
void NewYearExchangeControl::ClearPage() {
  DesProperty = "";
  ExchangeList.Clear();
}

void NewYearExchangeControl::RefreshExchangeList() {
  // Read once, so that all offers are judged by the same day.
  const int curDay = m_SubActivity->CurDay();
  Refill(ExchangeList, m_SubActivity->MissionSids, [=](ExchangeListItem& row, int sid) { row.Refresh(sid, curDay); });
}

}  // namespace game

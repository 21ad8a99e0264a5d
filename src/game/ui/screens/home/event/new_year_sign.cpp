/*
 * Shows one row per day of the event and, for the selected day, its awards and what the button may
 * do. A refresh updates the day rows in place and then redraws the selected day; Enter picks
 * today's row once the rows exist. Selecting another row moves m_CurSignDayListItem, from which
 * the awards, the state and Sign all take their mission. Sign acts on the state last shown: it
 * claims a day freely or makes it up for diamonds, then works the state out again.
 */
#include "game/ui/screens/home/event/new_year_sign.h"

#include "game/app/online/http_client.h"
#include "game/config/records.h"
#include "game/core/brevik_debug.h"
#include "game/core/resource_define.h"
#include "game/core/setting.h"
#include "game/core/text/localization.h"
#include "game/player/player.h"
#include "game/ui/framework/model/refill.h"

namespace game {
namespace {

const Registered<SignDayListItem, CommonAwardListItem, NewYearSignView, NewYearSignControl> kTypes;

/// Later days show the turret in place of a number.
constexpr int kNumberedDays = 6;

// Finish means the award is still there to take, so a claimed day is not missed. On day 4, an
// unclaimed day 2 was missed, while day 4 itself was not.
bool WasMissed(const JsonClass::Mission& day, int curDay) {
  return day.OpenDay < curDay && day.GetFinishType(curDay) == MissionFinishType::Finish;
}

/// The server takes the price when the claim is reported.
void MakeUp(JsonClass::Mission& day) {
  Player& player = *Player::Instance();
  const int price = Setting::Instance()->ReSignDiamondCost;
  // Too few diamonds end it here, before anything is reported or claimed.
  if (!player.CheckResource(static_cast<float>(price), AwardType::Diamond)) return;
  // A claim that is about to be refused spends nothing, so it must not count towards the tasks.
  if (HttpClient::CheckNetworkReachability()) player.SendDiamondReason(-price, DiamondChangeReason::Reissue);
  // True marks the claim as a made-up day. It is made even without a network, where it is refused.
  day.GetAward(true);
}

}  // namespace

SignDayListItem::SignDayListItem(int index) : ShowTurretIconProperty(index >= kNumberedDays) {
  // Index 0 reads "01" and index 5 "06"; index 6 gets the turret and no name. The fixed zero suits
  // one digit, so kNumberedDays must stay below 10.
  if (!ShowTurretIconProperty) NameProperty = Format("0{0}", index + 1);
}

void SignDayListItem::Describe(Type<SignDayListItem>& type) {
  type.Field("NameProperty", &SignDayListItem::NameProperty);
  type.Field("BeSelectedProperty", &SignDayListItem::BeSelectedProperty);
  type.Field("ShowTurretIconProperty", &SignDayListItem::ShowTurretIconProperty);
  type.Field("CanReissueProperty", &SignDayListItem::CanReissueProperty);
}

void SignDayListItem::Refresh(int sid, int curDay) {
  const auto mission = SampleFactory::MissionSampleFactory.Get(sid);
  // The row keeps its former mission, or none if it is new; a selected row without one shows no
  // awards.
  if (!mission) return BrevikDebug::LogError(Format("没有找到对应的任务sid：{0}", sid));
  Mission = mission;
  CanReissueProperty = WasMissed(*mission, curDay);
}

void CommonAwardListItem::Describe(Type<CommonAwardListItem>& type) {
  type.Field("TypeProperty", &CommonAwardListItem::TypeProperty);
  type.Field("HeroBgProperty", &CommonAwardListItem::HeroBgProperty);
  type.Field("HeroIconProperty", &CommonAwardListItem::HeroIconProperty);
  type.Field("CardBGProperty", &CommonAwardListItem::CardBGProperty);
  type.Field("SkillBgColorProperty", &CommonAwardListItem::SkillBgColorProperty);
  type.Field("CountProperty", &CommonAwardListItem::CountProperty);
  type.Field("IconProperty", &CommonAwardListItem::IconProperty);
}

void CommonAwardListItem::Refresh(int sid, int count, const std::string& cardBg) {
  const auto award = SampleFactory::AwardsSampleFactory.Get(sid);
  // A missing Awards row blanks the type, icon and count, so that a card does not go on showing
  // another award.
  TypeProperty = award ? award->Type : 0;
  IconProperty = award ? award->GetIconPath() : "";
  CountProperty = award ? NameAndCount(*award, count) : "";
  CardBGProperty = cardBg;
  if (!award || award->ResourceType != AwardType::HeroChip) return;
  // GetValue takes the path itself, which the lines above have just set.
  HeroIconProperty = IconProperty.GetValue();
  if (const auto hero = SampleFactory::HeroSampleFactory.Get(sid)) {
    HeroBgProperty = ResourceDefine::GetHeroBgSprite(hero->Quality);
  }
}

NewYearSignControl::NewYearSignControl(NewYearSignView* view) : EventPageControl(view) {
  // Subscribed before any row exists, so that the selection made by Enter already reaches the
  // handler.
  SignDayList.OnSelectionChange.Add(this, &NewYearSignControl::OnSignDayListSelectionChange);
}

void NewYearSignControl::Describe(Type<NewYearSignControl>& type) {
  type.Base<EventPageControl>();
  type.Field("SignTipProperty", &NewYearSignControl::SignTipProperty);
  type.Field("DiamondProperty", &NewYearSignControl::DiamondProperty);
  type.Field("FinishTypeProperty", &NewYearSignControl::FinishTypeProperty);
  type.Field("TurretNameProperty", &NewYearSignControl::TurretNameProperty);
  type.Field("TurretIconProperty", &NewYearSignControl::TurretIconProperty);
  type.Field("SignDayList", &NewYearSignControl::SignDayList);
  type.Field("AwardList", &NewYearSignControl::AwardList);
  type.Method("Sign", &NewYearSignControl::Sign);
}

void NewYearSignControl::RefreshPage() {
  SignTipProperty = Localization::Get(m_SubActivity->Des);
  RefreshSignDayList();
  // An award taken changes the day's state but not the selection, so the selection handler would
  // not run to show it.
  RefreshSelectedDay();
}

void NewYearSignControl::Enter() {
  // Day 3 of 7 selects index 2, and day 9 of 7 the last row, index 6. The size is unsigned, hence
  // the int given to min.
  SignDayList.SelectItem(std::min<int>(m_SubActivity->CurDay(), m_SubActivity->MissionSids.size()) - 1);
  DiamondProperty = Setting::Instance()->ReSignDiamondCost;
}

void NewYearSignControl::ClearPage() {
  // Dropped first, so that RefreshSelectedDay below finds no mission, empties the awards and sets
  // NotFinish.
  m_CurSignDayListItem = nullptr;
  SignDayList.Clear();
  RefreshSelectedDay();
  SignTipProperty = "";
  TurretNameProperty = "";
  // Empty also tells the next RefreshSignDayList to load the headline anew.
  TurretIconProperty = "";
}

void NewYearSignControl::RefreshSignDayList() {
  int index = 0;
  for (const int sid : m_SubActivity->MissionSids) {
    // A row is made only where none stands at this index. The others are reused, which keeps the
    // selected row the same object across refreshes.
    if (index == SignDayList.Count()) SignDayList.Add(std::make_shared<SignDayListItem>(index));
    SignDayList.GetItem(index++)->Refresh(sid, m_SubActivity->CurDay());
  }
  // The headline is loaded once; later refreshes find the icon set and skip it.
  if (TurretIconProperty.GetValue().empty()) RefreshHeadline();
}

// Takes the name from the last day's awards but the icon from the page itself. With several
// awards, the last one that has a row gives the name. With none, the icon stays empty and the next
// refresh tries again.
void NewYearSignControl::RefreshHeadline() {
  // back() needs a mission, which Show has made sure of.
  const auto lastDay = SampleFactory::MissionSampleFactory.Get(m_SubActivity->MissionSids.back());
  if (!lastDay) return;
  for (const auto& [sid, count] : lastDay->AwardDic) {
    TurretIconProperty = m_SubActivity->Path;
    if (const auto award = SampleFactory::AwardsSampleFactory.Get(sid))
      TurretNameProperty = Localization::Get(award->Name);
  }
}

void NewYearSignControl::OnSignDayListSelectionChange() {
  const auto day = SignDayList.SelectedItem();
  // With nothing selected the former day stays current. The same day needs no redraw, since
  // RefreshPage does that.
  if (!day || day == m_CurSignDayListItem) return;
  if (m_CurSignDayListItem) m_CurSignDayListItem->BeSelectedProperty = false;
  m_CurSignDayListItem = day;
  day->BeSelectedProperty = true;
  RefreshSelectedDay();
}

void NewYearSignControl::RefreshSelectedDay() {
  if (const auto mission = m_CurSignDayListItem ? m_CurSignDayListItem->Mission : nullptr) {
    RefreshAwardList(*mission);
    RefreshSignType(*mission);
  } else {
    AwardList.Clear();
    FinishTypeProperty = static_cast<int>(SignFinishTypeEnum::NotFinish);
  }
}

void NewYearSignControl::RefreshAwardList(const JsonClass::Mission& mission) {
  Refill(AwardList, mission.AwardDic, [&](CommonAwardListItem& card, const auto& award) {
    // The background belongs to the day, so its cards share it.
    card.Refresh(award.first, award.second, mission.CardBg);
  });
}

void NewYearSignControl::RefreshSignType(const JsonClass::Mission& mission) {
  const int curDay = m_SubActivity->CurDay();
  const MissionFinishType state =
      WasMissed(mission, curDay) ? MissionFinishType::Reissue : mission.GetFinishType(curDay);
  FinishTypeProperty = static_cast<int>(state);
}

void NewYearSignControl::Sign() {
  const auto mission = m_CurSignDayListItem ? m_CurSignDayListItem->Mission : nullptr;
  if (!mission) return;
  // Copied before the claim, so that a state changed by the first branch cannot set off the second
  // in the same click.
  const auto state = static_cast<SignFinishTypeEnum>(FinishTypeProperty.GetValue());
  if (state == SignFinishTypeEnum::Finish) mission->GetAward(false);
  if (state == SignFinishTypeEnum::Reissue) MakeUp(*mission);
  // The page may not have been refreshed by the claim, so the button's state is brought up to date
  // here.
  RefreshSignType(*mission);
}

}  // namespace game

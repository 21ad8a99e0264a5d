/*
 * Runs the daily sign-in: it shows the week's days, decides whether today may be signed and pays
 * the award. Show copies the saved state into Now, LastSignDay and SignNum, which RefreshView and
 * OnClickSign then work from. Signing updates these copies first, then the player, and only then
 * grants the award and saves. The rows cover the days before the last, whose state is
 * SundayRecProperty.
 */
#include "game/ui/screens/home/tasks/sign_in.h"

#include "engine/ui/controls/button.h"
#include "game/config/common_manager.h"
#include "game/config/progress/award_pop_ups.h"
#include "game/config/records.h"
#include "game/core/text/localization.h"
#include "game/core/tool_kit.h"
#include "game/player/awards/award_base.h"
#include "game/player/awards/award_manager.h"
#include "game/player/player.h"
#include "game/player/save/saved_time.h"
#include "game/player/services/mission_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/screens/battle/rewards/award_list_item.h"
#include "game/ui/screens/home/chip_look.h"

namespace game {
namespace {

const Registered<SignInBaseListItem, SignInView, SignInControl> kTypes;

std::shared_ptr<JsonClass::Sign> RecordOf(int day) { return GeneralManager::GetManager<CommonManager>()->GetSign(day); }

std::vector<AwardBase> AwardsOf(const JsonClass::Sign& day) { return ToolKit::GetAwards(day.AwardStr, day.AwardCount); }

}  // namespace

void SignInBaseListItem::Describe(Type<SignInBaseListItem>& type) {
  type.Field("IndexProperty", &SignInBaseListItem::IndexProperty);
  type.Field("IconReceivedProperty", &SignInBaseListItem::IconReceivedProperty);
  type.Field("IconProperty", &SignInBaseListItem::IconProperty);
  type.Field("HeroIconProperty", &SignInBaseListItem::HeroIconProperty);
  type.Field("ChipBgProperty", &SignInBaseListItem::ChipBgProperty);
  type.Field("SkillBgColorProperty", &SignInBaseListItem::SkillBgColorProperty);
  type.Field("IconRewardProperty", &SignInBaseListItem::IconRewardProperty);
}

void SignInBaseListItem::ShowAward(const AwardBase& award) {
  const bool isChip = award.Type == AwardType::SkillChip || award.Type == AwardType::HeroChip;
  const auto chip = isChip ? SampleFactory::ChipSampleFactory.Get(award.Sid) : nullptr;
  // This is set first because the lines below read it. Only a chip that has a record and is not a
  // skill chip uses HeroIconProperty; a chip without a record falls back to IconProperty.
  ChipBgProperty = chip && chip->ChipType() == ChipType::Skill;
  (chip && !ChipBgProperty ? HeroIconProperty : IconProperty) = award.IconPath;
  if (ChipBgProperty) SkillBgColorProperty = CardColorOfSkillChip(award.Sid).value_or(SkillBgColorProperty);
  IconRewardProperty = Localization::Format("SignIn_Reward", award.CountStr, award.Name);
}

void SignInView::Describe(Type<SignInView>& type) {
  type.Base<UIBaseView>();
  type.Field("SignButton", &SignInView::SignButton);
  type.Field("CloseButton", &SignInView::CloseButton);
  type.Field("BackGround", &SignInView::BackGround);
}

void SignInControl::Describe(Type<SignInControl>& type) {
  type.Base<UIBaseControl>();
  type.Field("IconList", &SignInControl::IconList);
  type.Field("CloseButtonProperty", &SignInControl::CloseButtonProperty);
  type.Field("SundayRecProperty", &SignInControl::SundayRecProperty);
  type.Method("OnClickSign", &SignInControl::OnClickSign);
  type.Method("OnClickClose", &SignInControl::OnClickClose);
}

bool SignInControl::CanSign(DateTime now, DateTime last) {
  // Signing opens if the last one was before today's reset and the reset has passed, or if a full
  // day has gone by. With a reset at 5, a signature at 04:00 allows another at 06:00 the same day,
  // while one at 06:00 does not allow 04:00 the next day, only 22 hours later.
  const DateTime reset = now.Date().AddHours(RefreashTime);
  return (last < reset && now >= reset) || now - last >= DateTime::kMillisecondsPerDay;
}

void SignInControl::Show(ShowParameter parameter) {
  const Player& player = *Player::Instance();
  Now = DateTime::Now();
  LastSignDay = FromSavedTime(player.LastSignTime);
  SignNum = player.SignNumber;
  ListDays();
  RefreshView();
  UIBaseControl::Show(parameter);
  // RefreshView has just made the screen closable, so the lock must come after it. Signing calls
  // RefreshView again, which lifts the lock.
  if (parameter) SetClosable(false);
}

void SignInControl::Hide() {
  UIBaseControl::Hide();
  Player::Instance()->GetOfflineAward(Player::Instance()->LastOffLineTime);
}

void SignInControl::ListDays() {
  IconList.Clear();
  m_Days.clear();
  // The last day gets no row, so a DayNumber of 7 lists days 1 to 6. Stopping at the first missing
  // record keeps m_Days and IconList the same length, and RefreshView indexes both with one
  // counter.
  for (int day = 1; day < DayNumber; ++day) {
    const auto record = RecordOf(day);
    if (!record) break;
    m_Days.push_back(record);
    const auto row = std::make_shared<SignInBaseListItem>();
    row->IndexProperty = day;
    IconList.Add(row);
  }
}

void SignInControl::RefreshView() {
  const bool canSign = CanSign(Now, LastSignDay);
  // A completed week starts over once the next day can be signed. Only the local count changes;
  // the player's SignNumber stays as it was until the player signs.
  if (canSign && SignNum == DayNumber) SignNum = 0;
  SundayRecProperty = SignNum == DayNumber;
  for (int i = 0; i < IconList.Count(); ++i) {
    SignInBaseListItem& row = *IconList.GetItem(i);
    // Row 0 is day 1, so a SignNum of 3 marks days 1 to 3. The mark is never cleared here, which
    // works because ListDays makes new rows for each showing.
    if (i < SignNum) row.IconReceivedProperty = true;
    if (const auto awards = AwardsOf(*m_Days[i]); !awards.empty()) row.ShowAward(awards.front());
  }
  SetClosable(true);
  m_View->SignButton->Interactable = canSign;
}

void SignInControl::SetClosable(bool closable) {
  CloseButtonProperty = closable;
  m_View->CloseButton->Interactable = closable;
  m_View->BackGround->Interactable = closable;
}

void SignInControl::OnClickSign() {
  // After a signature LastSignDay equals Now, so a second click in the same showing stops here.
  if (!CanSign(Now, LastSignDay)) return;
  const int day = std::min(SignNum + 1, DayNumber);
  // With a DayNumber of 7, signing day 7 looks up record 14.
  const bool endsWeek = day == DayNumber;
  // The week is counted before its last day is paid, so that day pays the record of the week after.
  const auto record = RecordOf(endsWeek ? day + DayNumber : day);
  std::vector<AwardBase> awards = record ? AwardsOf(*record) : std::vector<AwardBase>();
  // Leaving before any state changes means that a missing award does not use up the day.
  if (awards.empty()) return Log::Error("The Sign table has no award for day {0} of this week", day);

  Player& player = *Player::Instance();
  SignNum = day;
  // This must come before RefreshView. CanSign is then false, so a SignNum that has just reached 7
  // is not reset to 0 and the last day shows as signed.
  LastSignDay = Now;
  RefreshView();
  if (endsWeek) ++player.SignedWeek;
  // Granting may save, and a save that holds the award must hold the signature too.
  player.LastSignTime = ToSavedTime(Now);
  player.LastSignDate = ToolKit::GetCurretTimeMilliStamp();
  player.SignNumber = SignNum;
  UserGift(*record, std::move(awards));
  MissionManager::Report(MissionTargetType::SignInCount, 1);
  player.SavePlayerData(false);
}

void SignInControl::UserGift(const JsonClass::Sign& day, std::vector<AwardBase> awards) const {
  Player::Instance()->SignSid = day.Sid;
  // A copy, because awards is moved into the pop-up below while the first award is still needed
  // afterwards.
  const AwardBase first = awards.front();
  if (first.Type == AwardType::Box) {
    const auto box = SampleFactory::BoxSampleFactory.Get(first.Sid);
    // A box without a record is opened with index 0.
    OpenBoxPopUp(AwardPool().Draw(first.Sid, first.AwardStr), true, AwardSource::SignIn, box ? box->Index : 0);
  } else {
    OpenRewardPopUp(std::move(awards), DiamondChangeReason::SignIn);
    AwardManager::Instance()->EachItemAddOrUpEvent(AwardListItem(first.Sid, first.Count), AwardSource::SignIn);
  }
}

void SignInControl::OnClickClose() {
  IconList.Clear();
  UIManager::Instance()->Back();
}

}  // namespace game

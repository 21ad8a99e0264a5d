/*
 * Lets the player watch adverts to extend a timed boost, and shows the time left, the stars and
 * the diamond bonus while the battle is paused. RefreshAll selects the boost, and the other
 * methods work from the m_AdvertisingType and m_PlayerBuff it leaves behind. A routine on the view
 * refreshes the remaining time each second. Changes from outside arrive as messages:
 * E_PlayerBuffRefresh repeats RefreshAll for the same boost, and E_AdIsOver leads to the stars and
 * the bonus count.
 */
#include "game/ui/screens/battle/rewards/advertising.h"

#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/core/common_define.h"
#include "game/core/messenger.h"
#include "game/core/setting.h"
#include "game/core/text/localization.h"
#include "game/core/tool_kit.h"
#include "game/player/player.h"
#include "game/player/player_buff.h"
#include "game/ui/framework/ui_manager.h"

namespace game {
namespace {

const Registered<AdvertisingView, AdvertisingControl> kTypes;

// The automatic attack has its own limit, and all other types share one. SecondsPerAdvert splits
// the types in the same way, and must keep doing so, because HasRoom compares the two results.
int MaxSeconds(AdvertisingType type) {
  return type == AdvertisingType::AutoAttackBuff ? PlayerBuff::AutoMaxTime : PlayerBuff::MaxTime;
}

int SecondsPerAdvert(AdvertisingType type) {
  return type == AdvertisingType::AutoAttackBuff ? CommonDefine::AutoAttackAddBuffTime
                                                 : CommonDefine::WatchAdsAddBuffTime;
}

// The property is toggled first and then copied, so the setting ends up equal to what is shown
// even if the two differed before.
void Flip(Property<bool>& shown, bool& setting) {
  shown = !shown;
  setting = shown;
}

}  // namespace

void AdvertisingView::Describe(Type<AdvertisingView>& type) {
  type.Base<UIBaseView>();
  type.Field("Stars", &AdvertisingView::Stars);
  type.Field("StarsAuto", &AdvertisingView::StarsAuto);
  type.Field("BigStar", &AdvertisingView::BigStar);
  type.Field("BigStarAuto", &AdvertisingView::BigStarAuto);
}

// Lights the first count stars and puts out the rest: a count of 2 lights 0 and 1, and a count of
// 0 lights none. Only the row belonging to the type is touched.
void AdvertisingView::LightStars(AdvertisingType type, int count) {
  const auto& stars = type == AdvertisingType::AutoAttackBuff ? StarsAuto : Stars;
  for (int i = 0; i < std::ssize(stars); ++i) stars[i]->SetActive(i < count);
}

void AdvertisingView::StartRefreshing() {
  // Without this, a second Show would leave two loops refreshing side by side.
  m_Refreshing.Stop();
  m_Refreshing = Start(RefreshEachSecond());
}

// The loop ends at the first check that finds the screen no longer shown, which is why Show starts
// it only after the base Show.
Routine AdvertisingView::RefreshEachSecond() {
  while (ViewModel()->IsShow()) {
    ViewModel()->RefreshBuffRemainTime();
    co_await Seconds(1);
  }
}

void AdvertisingControl::Describe(Type<AdvertisingControl>& type) {
  type.Base<UIBaseControl>();
  type.Field("CurrentDiamondRemainProperty", &AdvertisingControl::CurrentDiamondRemainProperty);
  type.Field("TitleProperty", &AdvertisingControl::TitleProperty);
  type.Field("RemainTimeProperty", &AdvertisingControl::RemainTimeProperty);
  type.Field("RemainTimeProcessProperty", &AdvertisingControl::RemainTimeProcessProperty);
  type.Field("ExtraAwardProperty", &AdvertisingControl::ExtraAwardProperty);
  type.Field("AlreadyWatchCountProperty", &AdvertisingControl::AlreadyWatchCountProperty);
  type.Field("CanClickButtonProperty", &AdvertisingControl::CanClickButtonProperty);
  type.Field("CanAddProperty", &AdvertisingControl::CanAddProperty);
  type.Field("AutoBoxIsActiveProperty", &AdvertisingControl::AutoBoxIsActiveProperty);
  type.Field("AutoAttackIsActiveProperty", &AdvertisingControl::AutoAttackIsActiveProperty);
  type.Field("AutoSkillIsActiveProperty", &AdvertisingControl::AutoSkillIsActiveProperty);
  type.Field("AdvertisingTypeIndexProperty", &AdvertisingControl::AdvertisingTypeIndexProperty);
  type.Method("WatchAds", &AdvertisingControl::WatchAds);
  type.Method("OnClickClose", &AdvertisingControl::OnClickClose);
  type.Method("OnClickAutoAttack", &AdvertisingControl::OnClickAutoAttack);
  type.Method("OnClickAutoSkill", &AdvertisingControl::OnClickAutoSkill);
  type.Method("OnClickAutoBox", &AdvertisingControl::OnClickAutoBox);
}

void AdvertisingControl::Show(ShowParameter parameter) {
  const Setting& setting = *Setting::Instance();
  AutoAttackIsActiveProperty = setting.AutoTurretAttack;
  AutoSkillIsActiveProperty = setting.AutoSkillRelease;
  AutoBoxIsActiveProperty = setting.AutoBoxOpen;
  BattleSceneBehaviour::SetPauseBattle(true);
  // Done before the base Show, so the properties already describe the boost when the screen
  // appears. Without a parameter of this type the boost chosen last stays selected.
  if (const auto boost = ParameterAs<UIAdvertisingShowParameter>(parameter)) RefreshAll(boost->AdvertisingType);
  UIBaseControl::Show(parameter);
  m_View->StartRefreshing();
  RefreshStars();
}

void AdvertisingControl::Hide() {
  UIBaseControl::Hide();
  BattleSceneBehaviour::SetPauseBattle(false);
}

void AdvertisingControl::AddListener() {
  Messenger::AddListener(EGameEvent::E_PlayerBuffRefresh, this, &AdvertisingControl::PlayerBuffRefresh);
  Messenger::AddListener(EGameEvent::E_AdIsOver, this, &AdvertisingControl::PlayEffect);
}

void AdvertisingControl::RemoveListener() {
  Messenger::RemoveListener(EGameEvent::E_PlayerBuffRefresh, this, &AdvertisingControl::PlayerBuffRefresh);
  Messenger::RemoveListener(EGameEvent::E_AdIsOver, this, &AdvertisingControl::PlayEffect);
}

void AdvertisingControl::RefreshAll(AdvertisingType type) {
  AdvertisingTypeIndexProperty = static_cast<int>(type);
  m_AdvertisingType = type;
  Player& player = *Player::Instance();
  const DateTime firstBonus = ToolKit::GetDateTimeWithSecond(player.GetFirstADDiamondTime(type));
  // Compares calendar dates, not elapsed hours: a count begun at 23:00 is cleared by the first
  // refresh after midnight. It has to happen before RefreshDiamondRemain reads the count.
  if (DateTime::Now().Date() > firstBonus.Date()) player.SetADDiamondCount(type, 0);
  // Fetched before RefreshCommon, whose remaining time and room check both depend on this pointer.
  m_PlayerBuff = player.GetPlayerByAdvertisingType(type);
  RefreshDiamondRemain();
  if (type == AdvertisingType::AddAtkBuff) TitleProperty = Localization::Get("Attack") + "X2";
  if (type == AdvertisingType::AddCoinIncomeBuff) TitleProperty = Localization::Get("CoinIncome") + "X2";
  RefreshCommon();
}

void AdvertisingControl::RefreshCommon() {
  const Setting& setting = *Setting::Instance();
  RefreshBuffRemainTime();
  AlreadyWatchCountProperty =
      Format("{0}({1}/{2})", Localization::Get("AlreadyWatchCount"),
             Player::Instance()->GetAdsWatchCount(m_AdvertisingType), setting.AdWatchesPerDiamondReward);
  ExtraAwardProperty = Format("+{0}", setting.DiamondsPerAdReward);
  CanClickButtonProperty = HasRoom();
}

void AdvertisingControl::RefreshBuffRemainTime() {
  const int remaining = m_PlayerBuff ? m_PlayerBuff->RemainTime : 0;
  // The cast keeps this from being an integer division, which would give 0 for anything short of a
  // full boost.
  RemainTimeProcessProperty = static_cast<float>(remaining) / MaxSeconds(m_AdvertisingType);
  RemainTimeProperty = m_PlayerBuff ? m_PlayerBuff->RemainTimeString : ToolKit::GetTimeWithTwoMumbers(0);
  CanAddProperty = remaining == 0;
}

void AdvertisingControl::RefreshStars() {
  m_View->LightStars(m_AdvertisingType, Player::Instance()->GetAdsWatchCount(m_AdvertisingType));
}

void AdvertisingControl::RefreshDiamondRemain() {
  const int total = Player::TotalDiamondCount(m_AdvertisingType);
  const int got = Player::Instance()->GetADDiamondCount(m_AdvertisingType);
  // With 1 bonus taken out of 3, the text is given 2 and 3.
  CurrentDiamondRemainProperty = Localization::Format("CurrentDiamondRemain", total - got, total);
}

// Without a boost there is always room. If, say, the maximum were 3600 and an advert gave 600,
// then 3000 seconds left would still pass, since 600 >= 600, while 3001 would not.
bool AdvertisingControl::HasRoom() const {
  return !m_PlayerBuff ||
         MaxSeconds(m_AdvertisingType) - m_PlayerBuff->RemainTime >= SecondsPerAdvert(m_AdvertisingType);
}

void AdvertisingControl::WatchAds() {
  // Worked out again on the click, because the boost runs down while the screen is open and the
  // refresh each second does not update this property.
  CanClickButtonProperty = HasRoom();
  if (!CanClickButtonProperty) return UIManager::Instance()->PopWarningView("Tip_CannotWatchAd");
  Player::Instance()->WatchAds(m_AdvertisingType);
  Player::Instance()->RefreshPlayerBuffDic();
  RefreshBuffRemainTime();
}

void AdvertisingControl::PlayEffect() {
  RefreshStars();
  Player& player = *Player::Instance();
  // A watch count of 0 after an advert means that a round of stars has been completed. With any
  // other count, or with no boost held, only the stars change.
  if (player.GetAdsWatchCount(m_AdvertisingType) != 0 || !m_PlayerBuff) return;
  // At the day's cap neither the count nor the time stamp changes; below it the count goes up by
  // one.
  if (const int got = player.GetADDiamondCount(m_AdvertisingType); got < Player::TotalDiamondCount(m_AdvertisingType)) {
    // The first bonus of a day stamps the time that RefreshAll later compares with today's date to
    // decide on the reset.
    if (got == 0) player.SetFirstADDiamondTime(m_AdvertisingType, ToolKit::GetCurretTimeStamp());
    player.SetADDiamondCount(m_AdvertisingType, got + 1);
  }
  RefreshDiamondRemain();
}

void AdvertisingControl::OnClickAutoAttack() {
  Flip(AutoAttackIsActiveProperty, Setting::Instance()->AutoTurretAttack);
}

void AdvertisingControl::OnClickAutoSkill() { Flip(AutoSkillIsActiveProperty, Setting::Instance()->AutoSkillRelease); }

void AdvertisingControl::OnClickAutoBox() { Flip(AutoBoxIsActiveProperty, Setting::Instance()->AutoBoxOpen); }

void AdvertisingControl::OnClickClose() {
  UIManager::Instance()->Back();
  Messenger::Broadcast(EGameEvent::E_AutoAttackBuffRefresh);
}

}  // namespace game

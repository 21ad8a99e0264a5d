/// Rewarded adverts, and the boosts and extras that they pay for.
#include <algorithm>

#include "game/app/analytics/events.h"
#include "game/app/game_component.h"
#include "game/app/online/http_client.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/config/progress/award_pop_ups.h"
#include "game/config/records.h"
#include "game/core/common_define.h"
#include "game/core/messenger.h"
#include "game/core/setting.h"
#include "game/core/text/localization.h"
#include "game/core/tool_kit.h"
#include "game/player/awards/award_base.h"
#include "game/player/player.h"
#include "game/player/player_buff.h"
#include "game/player/saturate.h"
#include "game/player/services/mission_manager.h"
#include "game/player/services/paradrop_singleton.h"
#include "game/player/services/store_manager.h"
#include "game/player/user_request.h"
#include "game/tutorial/guide_behaviour.h"
#include "game/ui/framework/ui_manager.h"

namespace game {
namespace {

/// What tells the three boosts apart.
struct Boost {
  // The key of the row: FindBoost compares it, and an advert type that no row holds is no boost.
  AdvertisingType Type;
  int Seconds;
  DiamondChangeReason BonusReason;
  // The Sid of the Global row that holds how many bonuses a day may pay; TotalDiamondCount reads
  // it.
  int BonusCapSid;
  // These are pointers to members, so one code path serves all three boosts. This one counts the
  // watches towards the next bonus, not the watches of a lifetime.
  int Player::*Watches;
  int Player::*BonusesToday;
  std::int64_t Player::*FirstBonusTime;
};

// MakeBuff in player_buff.cpp must know each type listed here. GrantBoost stores what
// CreatePlayerBuff returns without a check, and RefreshPlayerBuffDic would then dereference a null
// entry.
constexpr Boost kBoosts[] = {
    {AdvertisingType::AddAtkBuff, CommonDefine::WatchAdsAddBuffTime, DiamondChangeReason::DoubleAtk,
     JsonClass::Global::kAtkBuffDiamondCap, &Player::CurrentAtkBuffAdsWatchCount, &Player::AtkBuffDiamondGot,
     &Player::FirstAtkBuffDiamondGot},
    {AdvertisingType::AddCoinIncomeBuff, CommonDefine::WatchAdsAddBuffTime, DiamondChangeReason::CoinAD,
     JsonClass::Global::kIncomeBuffDiamondCap, &Player::CurrentIncomeBuffAdsWatchCount, &Player::IncomeBuffDiamondGot,
     &Player::FirstIncomeBuffDiamondGot},
    {AdvertisingType::AutoAttackBuff, CommonDefine::AutoAttackAddBuffTime, DiamondChangeReason::AutoAtk,
     JsonClass::Global::kAutoAtkBuffDiamondCap, &Player::CurrentAutoAtkBuffAdsWatchCount,
     &Player::AutoAtkBuffDiamondGot, &Player::FirstAutoAtkBuffDiamondGot},
};

const Boost* FindBoost(AdvertisingType type) {
  const Boost* boost = std::ranges::find(kBoosts, type, &Boost::Type);
  return boost == std::end(kBoosts) ? nullptr : boost;
}

// Every nth watch of a boost opens a diamond bonus. With three watches to a bonus, a count of 2
// rises to 3, drops to 0 and opens the pop-up.
void CountTowardsBonus(Player& player, const Boost& boost) {
  const Setting& setting = *Setting::Instance();
  int& watches = player.*boost.Watches;
  AddTo(watches, 1);
  if (watches < setting.AdWatchesPerDiamondReward) return;
  // The price is taken off rather than the count cleared, so a larger count keeps its rest: 5 less
  // 3 leaves 2. It is also taken before the cap is looked at, so on a day whose bonuses are used
  // up the watches are still spent.
  watches -= setting.AdWatchesPerDiamondReward;
  if (player.*boost.BonusesToday >= Player::TotalDiamondCount(boost.Type))
    return UIManager::Instance()->PopWarningView("CanNotGetAward");
  OpenRewardPopUp({AwardBase(AwardBase::kDiamondSid, setting.DiamondsPerAdReward)}, boost.BonusReason);
}

void GrantBoost(Player& player, const Boost& boost) {
  CountTowardsBonus(player, boost);
  Messenger::Broadcast(EGameEvent::E_AdIsOver);
  // A running boost only gets more time. Its effect was added by Init when it was created, and
  // creating it again would add the effect twice.
  if (const auto running = player.GetPlayerByAdvertisingType(boost.Type)) {
    running->AddTotalTime(boost.Seconds);
  } else {
    player.PlayerBuffDic.Set(boost.Type, PlayerBuff::CreatePlayerBuff(boost.Type, boost.Seconds));
  }
}

// At the limit the watch is neither counted nor paid. The count stays below the limit until
// RefreshExtraAwardCount sets it back to 0.
void GrantExtraAward(Player& player) {
  if (player.CurrentExtraAwardAdsWatchCount >= Setting::Instance()->ExtraAwardLimit) return;
  ++player.CurrentExtraAwardAdsWatchCount;
  BattleSceneBehaviour::Instance()->GetExtraAward();
}

// Without a user there is nobody to ask for, so the count stays as it is too.
void RequestGoodsRefresh(Player& player) {
  if (player.UserID.empty()) return;
  AddTo(player.GoodsRefreshCount, 1);
  HttpClient::Instance()->Get(UserRequest("FreshBoxCount"), HttpResponseType::RefreshGoods);
}

}  // namespace

// Keeps the type and the callback, then starts the video. Both must be in place before either way
// out, because OnWatchAdsEnd and GetAdReward read them when the advert is over.
void Player::WatchAds(game::AdvertisingType advertisingType, Callback<void(bool)> callback) {
  AdvertisingType = advertisingType;
  m_WatchAdsCallback = std::move(callback);
  const auto& box = GeneralManager::GetManager<StoreManager>()->CurrentBox;
  RecordEvent(AdButtonClickEvent(advertisingType, box ? std::optional(Localization::Get(box->Name)) : std::nullopt));
  MissionManager::Report(MissionTargetType::ADWatch, 1);
  // During a tutorial step no video is played: the advert is reported as watched at once, and the
  // sound is left alone.
  if (GuideBehaviour::Instance()->CurrentGuideSid != 0) return Messenger::Broadcast(EGameEvent::E_WatchAdsEnd, true);
  Setting::Instance()->CloseAudioListenerWhenWatchAds();
  GameComponent::Instance()->showVideo();
}

void Player::OnWatchAdsEnd(bool status) {
  // The member is emptied before the callback runs, so a callback that asks for another advert
  // does not have its new callback wiped afterwards.
  std::exchange(m_WatchAdsCallback, nullptr)(status);
  if (status) GetAdReward();
  Setting::Instance()->ResetSetAduioVolume();
}

// Pays for the pending type and then sets it to None, under one lock, so a second call finds
// nothing to pay. The buff broadcast and the save come after the lock is released.
void Player::GetAdReward() {
  Setting::Instance()->ResetSetAduioVolume();
  {
    const std::lock_guard lock(m_AdvLockObj);
    GetAdRewardsByAdType(AdvertisingType);
    AdvertisingType = game::AdvertisingType::None;
  }
  Messenger::Broadcast(EGameEvent::E_PlayerBuffRefresh);
  SavePlayerData(false);
}

void Player::GetAdRewardsByAdType(game::AdvertisingType type) {
  switch (type) {
    case game::AdvertisingType::DoubleOfflineReward:
      return Messenger::Broadcast(EGameEvent::E_GetDoubleOfflineReward);
    case game::AdvertisingType::ExtraAward:
      return GrantExtraAward(*this);
    case game::AdvertisingType::Paradrop:
      return ParadropSingleton::Instance()->GetAward();
    case game::AdvertisingType::RefreshGoods:
      return RequestGoodsRefresh(*this);
    case game::AdvertisingType::MainTask:
      // Taking the mission out of the manager as it is read keeps it from being paid twice.
      if (const auto mission = std::exchange(MissionManager::Instance()->CurADMission, nullptr))
        mission->GetAward(true);
      return;
    default:
      // None and Box end up here as well; FindBoost knows neither, so they grant nothing.
      if (const Boost* boost = FindBoost(type)) GrantBoost(*this, *boost);
  }
}

// Null when that boost is not running, which GrantBoost relies on to choose between adding time
// and creating.
std::shared_ptr<PlayerBuff> Player::GetPlayerByAdvertisingType(game::AdvertisingType type) const {
  return PlayerBuffDic.ValueOr(type);
}

// Destroy takes back the effect of each boost that has run out. The entries are removed in a
// second loop, since removing them during the first would disturb the map being walked.
void Player::RefreshPlayerBuffDic() {
  std::vector<game::AdvertisingType> ended;
  for (const auto& [type, buff] : PlayerBuffDic) {
    buff->RefreshRemainTime();
    if (buff->RemainTime > 0) continue;
    buff->Destroy();
    ended.push_back(type);
  }
  for (const auto type : ended) PlayerBuffDic.Remove(type);
  if (std::ranges::count(ended, game::AdvertisingType::AutoAttackBuff) > 0) {
    Messenger::Broadcast(EGameEvent::E_AutoAttackBuffRefresh);
  }
  Messenger::Broadcast(EGameEvent::E_PlayerBuffRefresh);
}

void Player::RefreshExtraAwardCount() {
  constexpr int kDaysThatAlwaysReset = 2;
  const DateTime now = DateTime::Now();
  const DateTime reset = now.Date().AddHours(Setting::Instance()->DailyRefreshHour);
  const DateTime last = ToolKit::GetDateTimeWithKind(LastRefreshTimeStamp);
  // With a refresh hour of 5 and a last reset yesterday at 20:00, nothing happens at 04:00, and
  // the count is cleared from 05:00 on. Before the hour it is cleared only when two full days have
  // passed since the last reset.
  if (last >= reset || (now < reset && now < last.AddDays(kDaysThatAlwaysReset))) return;
  CurrentExtraAwardAdsWatchCount = 0;
  LastRefreshTimeStamp = ToolKit::GetTimeSpanWithKind(now);
}

int Player::GetAdsWatchCount(game::AdvertisingType type) const {
  if (const Boost* boost = FindBoost(type)) return this->*boost->Watches;
  return type == game::AdvertisingType::ExtraAward ? CurrentExtraAwardAdsWatchCount : 0;
}

int Player::GetADDiamondCount(game::AdvertisingType type) const {
  const Boost* boost = FindBoost(type);
  return boost ? this->*boost->BonusesToday : 0;
}

void Player::SetADDiamondCount(game::AdvertisingType type, int count) {
  if (const Boost* boost = FindBoost(type)) this->*boost->BonusesToday = count;
}

std::int64_t Player::GetFirstADDiamondTime(game::AdvertisingType type) const {
  const Boost* boost = FindBoost(type);
  return boost ? this->*boost->FirstBonusTime : 0;
}

// The stamp is in seconds. On loading, InitAdsFromSaveData compares its day with today to decide
// whether the day's bonuses start again from 0.
void Player::SetFirstADDiamondTime(game::AdvertisingType type, std::int64_t stamp) {
  if (const Boost* boost = FindBoost(type)) this->*boost->FirstBonusTime = stamp;
}

int Player::TotalDiamondCount(game::AdvertisingType type) {
  const Boost* boost = FindBoost(type);
  return boost ? JsonClass::Global::IntValueOf(boost->BonusCapSid) : 0;
}

}  // namespace game

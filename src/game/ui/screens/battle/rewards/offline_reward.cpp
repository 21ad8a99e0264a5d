/*
 * Shows the coins earned during an absence and pays them on closing, threefold after an advert.
 * Show pauses the battle, keeps the parameter and works out a preview; OnClickClose has GetAward
 * work out the amount again and pay it, then goes back and saves. The parameter's pending grant is
 * another way to the same coins, so GetAward cancels it and pays only what was still owed. The
 * advert's event sets the factor and starts a task that closes the pop-up.
 */
#include "game/ui/screens/battle/rewards/offline_reward.h"

#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/core/color_define.h"
#include "game/core/messenger.h"
#include "game/core/time_event_manager.h"
#include "game/core/tool_kit.h"
#include "game/player/player.h"
#include "game/ui/framework/ui_manager.h"

namespace game {
namespace {

const Registered<OfflineRewardView, OfflineRewardControl> kTypes;

constexpr float kCloseDelay = 1.3f;  // Real seconds.
// The bar is full after one hour although twelve are paid: 1800 seconds fill half of it, and 7200
// show a full bar but pay for 7200.
constexpr int kFullBarSeconds = 3600;
constexpr char kFullBarColor[] = "1CFF5F";
constexpr int kAdvertFactor = 3;

}  // namespace

// Time keeps the uncapped absence, so each callback applies the cap itself: 50000 seconds are paid
// as 43200.
UIOfflineRewardShowParameter::UIOfflineRewardShowParameter(int time)
    : Time(time),
      Payout([time] {
        Player& player = *Player::Instance();
        player.SetCoin(std::min(time, OfflineRewardControl::TimeMax) * player.CoinAddSpeed(), true);
      },
             // The next start pays it, as this pop-up pays without the advert.
             [time](OwedGrants& owed) { owed.SecondsAway += std::min(time, OfflineRewardControl::TimeMax); }) {}

void OfflineRewardView::OnEnabled() {
  TimeEventManager::DelayAction(kCloseDelay, {this, [this] { ViewModel()->CanClose = true; }});
}

void OfflineRewardControl::Describe(Type<OfflineRewardControl>& type) {
  type.Base<UIBaseControl>();
  type.Field("SliderColorProperty", &OfflineRewardControl::SliderColorProperty);
  type.Field("CoinProperty", &OfflineRewardControl::CoinProperty);
  type.Field("TimeTextProperty", &OfflineRewardControl::TimeTextProperty);
  type.Field("SliderValueProperty", &OfflineRewardControl::SliderValueProperty);
  type.Method("OnClickClose", &OfflineRewardControl::OnClickClose);
  type.Method("OnClickAd", &OfflineRewardControl::OnClickAd);
}

void OfflineRewardControl::Show(ShowParameter parameter) {
  // The pop-up can be shown again for a later absence, and an advert watched for the last one must
  // not raise that payment.
  m_Double = false;
  BattleSceneBehaviour::SetPauseBattle(true);
  UIBaseControl::Show(parameter);
  m_Parameter = ParameterAs<UIOfflineRewardShowParameter>(parameter);
  Refresh(m_Parameter ? m_Parameter->Time : 0);
}

void OfflineRewardControl::AddListener() {
  Messenger::AddListener(EGameEvent::E_GetDoubleOfflineReward, this, &OfflineRewardControl::GetDoubleOfflineReward);
}

void OfflineRewardControl::RemoveListener() {
  Messenger::RemoveListener(EGameEvent::E_GetDoubleOfflineReward, this, &OfflineRewardControl::GetDoubleOfflineReward);
}

void OfflineRewardControl::Refresh(int time) {
  m_Time = std::min(time, TimeMax);
  // Without the cast, integer division would give 0 for anything under an hour; 900 seconds give
  // 0.25.
  SliderValueProperty = Clamp01(static_cast<float>(m_Time) / kFullBarSeconds);
  TimeTextProperty = ToolKit::GetTimeWithTwoMumbers(m_Time) + " / " + ToolKit::GetTimeWithTwoMumbers(kFullBarSeconds);
  SliderColorProperty = m_Time >= kFullBarSeconds ? kFullBarColor : ColorDefine::Text_Yellow;
  m_AddCoin = m_Time * Player::Instance()->CoinAddSpeed();
  CoinProperty = ToolKit::ConvertToK(m_AddCoin);
}

void OfflineRewardControl::OnClickAd() { Player::Instance()->WatchAds(AdvertisingType::DoubleOfflineReward); }

void OfflineRewardControl::GetDoubleOfflineReward() {
  // Must be set before the closing task runs, because GetAward reads it.
  m_Double = true;
  StartTask(this, CloseOnceInFront());
}

/// Another screen may have opened during the advert, and Back would close that one instead.
Routine OfflineRewardControl::CloseOnceInFront() {
  while (IsShow() && UIManager::Instance()->CurrentUIControl.get() != this) co_await NextFrame();
  // The loop also ends when the pop-up is no longer shown, and then there is nothing to close.
  if (IsShow()) OnClickClose();
}

// Emptying m_Parameter makes a second call pay zero. If Cancel reports that nothing is owed any
// more, the amount is zero even after an advert. Otherwise 600 seconds at a speed of 2 give 1200,
// or 3600 with the advert.
void OfflineRewardControl::GetAward() {
  Player& player = *Player::Instance();
  const auto parameter = std::exchange(m_Parameter, nullptr);
  const bool isOwed = parameter && parameter->Payout.Cancel();
  // Read before SetCoin, since the exit event reports the balance from before the payment.
  m_OldCoin = player.Coin();
  m_AddCoin = isOwed ? m_Time * player.CoinAddSpeed() : ZVInt::Zero;
  if (m_Double) m_AddCoin *= kAdvertFactor;
  CoinProperty = ToolKit::ConvertToK(m_AddCoin);
  player.SetCoin(m_AddCoin, true);
}

void OfflineRewardControl::OnClickClose() {
  if (!CanClose) return;
  BattleSceneBehaviour::SetPauseBattle(false);
  GetAward();
  const ZVInt added = m_AddCoin;  // Back may show this pop-up again, for a later absence.
  UIManager::Instance()->Back();
  Messenger::Broadcast(EGameEvent::E_ExitOfflineRewardView, m_OldCoin, added);
  // Saved after the payment, so that the new coins are in the data.
  Player::Instance()->SavePlayerData(false);
  Messenger::Broadcast(EGameEvent::E_GotOffLineAward);
}

}  // namespace game

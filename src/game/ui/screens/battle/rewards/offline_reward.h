/// The pop-up that pays the coins earned while the player was away.
#pragma once

#include "game/core/zv_int.h"
#include "game/player/awards/pending_grant.h"
#include "game/ui/framework/screen.h"

namespace game {

struct UIOfflineRewardShowParameter : UIBaseShowParameter {
  explicit UIOfflineRewardShowParameter(int time);

  int Time;  ///< Seconds away.
  /// The single amount. The pop-up cancels it when it pays.
  PendingGrant Payout;
};

class OfflineRewardControl;

class OfflineRewardView : public ViewOf<OfflineRewardView, OfflineRewardControl> {
  void OnEnabled() override;
};

class OfflineRewardControl : public ControlOf<OfflineRewardView> {
 public:
  /// The longest absence that is paid, in seconds.
  static constexpr int TimeMax = 43200;

  /// False for the first moments, so that a stray tap cannot dismiss the offer.
  bool CanClose = false;
  Property<std::string> SliderColorProperty;
  Property<std::string> CoinProperty;
  Property<std::string> TimeTextProperty;
  Property<float> SliderValueProperty;

  using ControlOf::ControlOf;
  static void Describe(Type<OfflineRewardControl>& type);

  void Show(ShowParameter parameter) override;
  void AddListener() override;
  void RemoveListener() override;
  /// Pays.
  void OnClickClose();
  void OnClickAd();

 private:
  void Refresh(int time);
  void GetAward();
  void GetDoubleOfflineReward();
  Routine CloseOnceInFront();

  std::shared_ptr<UIOfflineRewardShowParameter> m_Parameter;
  ZVInt m_OldCoin;
  ZVInt m_AddCoin;
  int m_Time = 0;
  bool m_Double = false;  ///< The advert was watched.
};

}  // namespace game

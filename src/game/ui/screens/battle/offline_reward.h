/// The pop-up that pays the coins earned while the player was away.
#pragma once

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

// TODO: stand-in
class OfflineRewardView : public ViewOf<OfflineRewardView, OfflineRewardControl> {};

class OfflineRewardControl : public ControlOf<OfflineRewardView> {
 public:
  /// The longest absence that is paid, in seconds.
  static constexpr int TimeMax = 43200;

  using ControlOf::ControlOf;
};

}  // namespace game

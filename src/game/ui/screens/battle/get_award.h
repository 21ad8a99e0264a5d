/// The rewards-received pop-up, which grants its list when it is shown.
#pragma once

#include "game/player/awards/award_base.h"
#include "game/player/awards/pending_grant.h"
#include "game/player/player_enums.h"
#include "game/ui/framework/screen.h"

namespace game {

struct GetAwardShowParameter : UIBaseShowParameter {
  explicit GetAwardShowParameter(std::vector<AwardBase> awards, DiamondChangeReason reason = DiamondChangeReason::GM);

  std::vector<AwardBase> Awards;
  DiamondChangeReason Reason;
  PendingGrant Payout;
};

class GetAwardControl;

// TODO: stand-in
class GetAwardView : public ViewOf<GetAwardView, GetAwardControl> {};

class GetAwardControl : public ControlOf<GetAwardView> {
 public:
  using ControlOf::ControlOf;
};

}  // namespace game

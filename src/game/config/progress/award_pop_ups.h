/// How a record hands awards to the player: through one of the two pop-ups that grant them.
#pragma once

#include "game/config/progress/award_pool.h"
#include "game/player/awards/award_base.h"
#include "game/player/player_enums.h"

namespace game {

void OpenBoxPopUp(const AwardCounts& awards, bool needShow, AwardSource source, int boxIndex);
void OpenRewardPopUp(std::vector<AwardBase> awards, DiamondChangeReason reason);

}  // namespace game

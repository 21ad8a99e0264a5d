/// How a record hands awards to the player: through one of the two pop-ups that grant them.
#pragma once

#include <vector>

#include "game/config/progress/award_pool.h"

namespace game {

struct AwardBase;
enum class AwardSource;
enum class DiamondChangeReason;

void OpenBoxPopUp(const AwardCounts& awards, bool needShow, AwardSource source, int boxIndex);
void OpenRewardPopUp(std::vector<AwardBase> awards, DiamondChangeReason reason);

}  // namespace game

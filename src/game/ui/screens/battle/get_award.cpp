/*
 * Registers the rewards pop-up and builds its parameter, whose payout grants the awards.
 */
#include "game/ui/screens/battle/get_award.h"

#include "game/player/player.h"

namespace game {
namespace {

const Registered<GetAwardView, GetAwardControl> kTypes;

}  // namespace

// The payout keeps this object's address, so the record must stay in place until the payout has
// run.
GetAwardShowParameter::GetAwardShowParameter(std::vector<AwardBase> awards, DiamondChangeReason reason)
    : Awards(std::move(awards)), Reason(reason), Payout([this] { Player::Instance()->GetAward(Awards, Reason); }) {}

}  // namespace game

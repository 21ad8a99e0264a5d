/*
 * Registers the pop-up and sets up the payment for time away.
 */
#include "game/ui/screens/battle/offline_reward.h"

#include "game/player/player.h"

namespace game {
namespace {

const Registered<OfflineRewardView, OfflineRewardControl> kTypes;

}  // namespace

UIOfflineRewardShowParameter::UIOfflineRewardShowParameter(int time)
    : Time(time), Payout([time] {
        Player& player = *Player::Instance();
        // The cap applies before the speed: 50000 seconds at 3 coins each give 43200 * 3 = 129600.
        // The speed is the one in force when the payout runs.
        player.SetCoin(std::min(time, OfflineRewardControl::TimeMax) * player.CoinAddSpeed(), true);
      }) {}

}  // namespace game

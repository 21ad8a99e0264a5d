/// How a record hands awards to the player: through one of the two pop-ups that grant them.
#include "game/config/progress/award_pop_ups.h"

#include "game/ui/framework/ui_manager.h"
#include "game/ui/screens/battle/rewards/award.h"
#include "game/ui/screens/battle/rewards/get_award.h"

namespace game {

void OpenBoxPopUp(const AwardCounts& awards, bool needShow, AwardSource source, int boxIndex) {
  UIAwardShowParameter::Cards cards;
  for (const auto& [sid, count] : awards) cards.push_back(std::make_shared<AwardListItem>(sid, count));
  UIManager::Instance()->Enter<AwardControl>(
      std::make_shared<UIAwardShowParameter>(std::move(cards), needShow, source, boxIndex));
}

void OpenRewardPopUp(std::vector<AwardBase> awards, DiamondChangeReason reason) {
  UIManager::Instance()->Enter<GetAwardControl>(std::make_shared<GetAwardShowParameter>(std::move(awards), reason));
}

}  // namespace game

/// Grants the cards of the box-opening pop-up.
#pragma once

#include <memory>
#include <vector>

#include "game/core/mono_singleton.h"
#include "game/player/player_enums.h"

namespace game {

class AwardListItem;
struct OwedGrants;

class AwardManager : public MonoSingleton<AwardManager> {
 public:
  /// Saves afterwards.
  void GetEachAwardFromList(const std::vector<std::shared_ptr<AwardListItem>>& awardList, AwardSource source);
  /// Writes down what that would grant.
  static void OweEachAwardFromList(const std::vector<std::shared_ptr<AwardListItem>>& awardList, AwardSource source,
                                   OwedGrants& owed);

  // Analytics.
  void EachItemAddOrUpEvent(const AwardListItem& award, AwardSource source);
  void DiamondGetEvent(int count, DiamondChangeReason reason);
};

}  // namespace game

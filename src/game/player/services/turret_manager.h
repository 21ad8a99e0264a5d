/// The lists of turrets, the rule that opens their positions, and the halos.
#pragma once

#include <memory>
#include <vector>

#include "game/core/general_manager.h"
#include "game/player/services/halo.h"

namespace game {

class TurretManager : public IManager {
 public:
  using TurretList = std::vector<std::shared_ptr<JsonClass::Turret>>;

  /// The side turrets, and the variants of the main turret, in table order.
  TurretList AllTurretList;
  TurretList AllMainTurretList;
  /// The variants that the player owns, apart from the one in place.
  TurretList MainTurretList;
  /// Empty until the first star; then the four turret halos.
  engine::OrderedMap<HaloTypeEnum, std::shared_ptr<Halo>> HaloDic;
  /// From a turret's position to the index of its slot under the base.
  engine::OrderedMap<int, int> TurretPositionMap;

  void Initialize() override;

  bool CheckTurretCanUnlock(const JsonClass::Turret& turret) const;
  /// The next turret of the chain, if there is one.
  TurretList GetCanUnlockList() const;
  /// Call it when a star has been unlocked.
  void RefreshHalo(const std::shared_ptr<JsonClass::Star>& star);
  void RefreshTurretAtk();
};

}  // namespace game

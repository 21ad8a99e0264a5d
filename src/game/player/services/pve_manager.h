/// How far the player has come, and which level follows a battle.
#pragma once

#include <memory>

#include "game/config/records_fwd.h"
#include "game/core/general_manager.h"

namespace game {

/// A boss's award waits (`CanGet`) from the first win until its pop-up opens (`Getting`).
enum class BossAwardStateEnum { None, Getting, CanGet };

class PVEManager : public IManager {
 public:
  /// The frontier: the highest level reached, and its row. A loss never lowers it.
  int PVESid = 1;
  std::shared_ptr<JsonClass::PVE> CurrentPVE;
  bool CanTrigger = false;
  BossAwardStateEnum BossAwardState = BossAwardStateEnum::None;
  std::shared_ptr<JsonClass::PVE> BossAwardLevel;
  /// False during a battle.
  bool CanChangeLevel = true;
  /// Today's.
  int DefeatCount = 0;

  void Initialize() override;

  /// Both give a private copy.
  std::shared_ptr<JsonClass::PVE> GetNextLevel(bool win, int sid);
  std::shared_ptr<JsonClass::PVE> GetBossLevel() const;
  /// Moves the frontier. Throws, and changes nothing, when there is no such level.
  void SetCurretPVE(int sid);

 private:
  std::shared_ptr<JsonClass::PVE> LevelAfterWin(const std::shared_ptr<JsonClass::PVE>& level);
};

}  // namespace game

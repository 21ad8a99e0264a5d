/// One marker of the battle screen's strip of levels.
#pragma once

#include "game/config/records_fwd.h"
#include "game/ui/framework/screen.h"

namespace game {

class PVEListItem : public ViewBind::Context {
 public:
  static inline const Vector3 OtherLevelScale{0.6f, 0.6f, 1};

  Property<int> LevelProperty;
  Property<std::string> ColorProperty;
  Property<bool> IsBossLevelProperty;
  Property<Vector3> ScaleProperty;
  Property<bool> IsArriveProperty;

  static void Describe(Type<PVEListItem>& type);
  void Refresh(const JsonClass::PVE& pve, int curretLevel);
};

}  // namespace game

/// The pop-up that celebrates a star-up.
#pragma once

#include "game/config/records_fwd.h"
#include "game/core/zv_int.h"
#include "game/ui/framework/screen.h"

namespace game {

// Pairs the record as it stands after the star-up with two figures from before it, which the new
// record is not asked to supply.
struct UITurretStarUpShowParameter : UIBaseShowParameter {
  UITurretStarUpShowParameter(std::shared_ptr<JsonClass::JsonBase> newData, ZVInt oldFightPower, int oldStarLevel)
      : NewData(std::move(newData)), OldFightPower(oldFightPower), OldStarLevel(oldStarLevel) {}

  // Typed as the common base, so a reader has to cast it to reach the fields of a concrete record.
  std::shared_ptr<JsonClass::JsonBase> NewData;
  ZVInt OldFightPower;
  int OldStarLevel;
};

class TurretStarUpControl;

// TODO: stand-in
class TurretStarUpView : public ViewOf<TurretStarUpView, TurretStarUpControl> {};

class TurretStarUpControl : public ControlOf<TurretStarUpView> {
 public:
  using ControlOf::ControlOf;
};

}  // namespace game

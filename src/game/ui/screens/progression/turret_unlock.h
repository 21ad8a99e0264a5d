/// Presents a newly unlocked turret, hero or skill.
#pragma once

#include "game/config/records_fwd.h"
#include "game/ui/framework/screen.h"

namespace game {

struct UITurretUnlockShowParameter : UIBaseShowParameter {
  explicit UITurretUnlockShowParameter(std::shared_ptr<JsonClass::JsonBase> data) : Data(std::move(data)) {}

  std::shared_ptr<JsonClass::JsonBase> Data;
};

class TurretUnlockControl;

// TODO: stand-in
class TurretUnlockView : public ViewOf<TurretUnlockView, TurretUnlockControl> {};

class TurretUnlockControl : public ControlOf<TurretUnlockView> {
 public:
  using ControlOf::ControlOf;
};

}  // namespace game

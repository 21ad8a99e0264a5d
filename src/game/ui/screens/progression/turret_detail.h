/// A turret's details.
#pragma once

#include "game/config/records_fwd.h"
#include "game/ui/framework/screen.h"

namespace game {

// Hands the turret to the screen through the generic show parameter. The pointer is shared, so the
// record stays alive as long as the parameter does.
struct UITurretDetailShowParameter : UIBaseShowParameter {
  explicit UITurretDetailShowParameter(std::shared_ptr<JsonClass::Turret> turret) : Turret(std::move(turret)) {}

  std::shared_ptr<JsonClass::Turret> Turret;
};

class TurretDetailControl;

// TODO: stand-in
class TurretDetailView : public ViewOf<TurretDetailView, TurretDetailControl> {};

class TurretDetailControl : public ControlOf<TurretDetailView> {
 public:
  using ControlOf::ControlOf;
};

}  // namespace game

/// The turret tab.
#pragma once

#include "game/ui/framework/screen.h"

namespace game {

// Declared ahead because the view names its control as a template argument before the control is
// defined.
class TurretEditControl;

// TODO: stand-in
class TurretEditView : public ViewOf<TurretEditView, TurretEditControl> {};

class TurretEditControl : public ControlOf<TurretEditView> {
 public:
  using ControlOf::ControlOf;
  void Refresh() {}
  bool CoinIsEnoughToOperate() const { return false; }
};

}  // namespace game

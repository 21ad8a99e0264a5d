/// The base of every unit.
#pragma once

#include "game/config/records_fwd.h"
#include "game/core/prelude.h"

namespace game {

// TODO: stand-in
class FightBehaviour : public Component {
 public:
  std::shared_ptr<JsonClass::Fightable> Fightable;
};

}  // namespace game

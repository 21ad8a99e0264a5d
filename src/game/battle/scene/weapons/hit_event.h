/// One hit, on its way to the unit that takes it.
#pragma once

#include <memory>
#include <vector>

#include "game/config/records_fwd.h"
#include "game/core/prelude.h"
#include "game/core/zv_int.h"

namespace game {

class FightBehaviour;

struct HitEvent {
  using Buffs = std::vector<std::shared_ptr<JsonClass::BattleEffect>>;

  /// Before the victim's filters.
  ZVInt Atk;
  Vector3 HitPoint;
  /// Of the push: of length 1, or zero.
  Vector3 Direction;
  float HitPower = 0;
  /// The victim applies them to itself.
  Buffs BuffList;
  /// Gets the credit for a kill. It may be gone by the time its shot lands.
  Handle<FightBehaviour> Attaker;

  HitEvent() = default;
  HitEvent(FightBehaviour* attacker, ZVInt atk, Vector3 hitPoint);
  /// The push is level, but for a missile's, which also lifts.
  HitEvent(FightBehaviour* attacker, Buffs buffList, ZVInt atk, Vector3 hitPoint, Vector3 direction, float hitPower = 0,
           bool isMissile = false);
};

}  // namespace game

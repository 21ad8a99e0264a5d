/// A buff's hold on a unit that it brought into the battle.
#pragma once

#include "game/battle/units/fight_behaviour.h"

namespace game {

/// A dead unit's object goes back to its pool and soon serves another, so a handle alone would not do.
class SummonedUnit {
 public:
  SummonedUnit() = default;
  explicit SummonedUnit(FightBehaviour* unit) : m_Unit(unit), m_Uid(unit ? unit->Uid : 0) {}

  /// Null once it has died.
  FightBehaviour* Get() const { return m_Unit && m_Unit->Uid == m_Uid && !m_Unit->IsDie ? m_Unit.Get() : nullptr; }
  void Kill() const {
    if (FightBehaviour* unit = Get()) unit->SelfDie();
  }

 private:
  Handle<FightBehaviour> m_Unit;
  int m_Uid = 0;
};

}  // namespace game

/// The records that the battle makes for itself, and no table holds.
#pragma once

#include "game/config/combat/monster.h"

namespace game {

/// Of a bodiless unit, which only carries skills.
class EmptyFightable : public JsonClass::Record<EmptyFightable, JsonClass::Fightable> {
 public:
  EmptyFightable() {
    LifeWithLevel = ZVInt::One;
    SetCurLife(ZVInt::One);
  }

  ZVInt GetAtkByLevel(int /*level*/) const override { return ZVInt::Zero; }
  ZVInt GetUpCoinByLevel(int /*level*/) const override { return ZVInt::Zero; }
  ZVInt GetLifeByLevel(int /*level*/) const override { return ZVInt::Zero; }
};

class ShieldWall : public JsonClass::Record<ShieldWall, JsonClass::Monster> {};

}  // namespace game

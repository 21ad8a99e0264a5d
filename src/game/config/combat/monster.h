/// An attacker. One row serves every level: each spawn is a copy at the number of the level being played.
#pragma once

#include "game/config/combat/fightable.h"

namespace game::JsonClass {

class Monster : public Record<Monster, Fightable> {
 public:
  /// A `game::AIType`.
  int AIType = 0;
  int Priority = 0;
  float Mass = 0;
  float Drag = 0;
  float AngluarDrag = 0;
  int ShakeSid = 0;
  int Field = 0;
  std::string DropEffect;
  int AtkActionCount = 0;
  int AwardCoin = 0;
  float AwardExp = 0;
  float FlyHeight = 30;
  float DropHeight = 150;
  std::string ReturnEffect;
  std::string ReturnSound;

  // Not in the table.
  /// The event whose wave spawned this copy.
  int ActivitySid = 0;
  /// The player has met this monster.
  bool IsUnlocked = false;
  ZVInt AwardCoinWithLevel;

  static void Describe(engine::Type<Monster>& type);

  void GetLoadRes(std::vector<std::string>& list) override;
  void LevelChange(bool init = false) override;
  ZVInt GetAtkByLevel(int level) const override;
  ZVInt GetLifeByLevel(int level) const override;
  ZVInt GetUpCoinByLevel(int /*level*/) const override { return ZVInt::Zero; }
  ZVInt GetAwardCoinByLevel(int level) const;
};

}  // namespace game::JsonClass

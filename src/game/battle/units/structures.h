/// What skills build on the field: a bunker and a wall.
#pragma once

#include "game/battle/units/ai_behaviour.h"

namespace game {

/// Shoots at what is in front of it, and never turns.
class PillboxBehaviour : public AIBehaviour {
 public:
  AIStatePtr GetBornState() override;
  bool InAtkAngle(Vector3 position) override;
  void ExplodeSelf() override {}
};

class ShieldWallBehaviour : public AIBehaviour {
 public:
  void BattleInit(FightablePtr fightable, game::BattleCamp battleCamp) override;
  AIStatePtr GetBornState() override;
  /// A closed wall vanishes without breaking apart.
  void ExplodeSelf() override;
  void SetAnimator(bool open);

 private:
  void OnCreated() override;

  bool m_IsOpen = false;
};

}  // namespace game

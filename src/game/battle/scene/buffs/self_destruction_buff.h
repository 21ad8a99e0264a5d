/// Blows its holder up beside its target.
#pragma once

#include "game/battle/scene/buffs/battle_buff.h"

namespace game {

/// `Parm1`: the damage, as a share of the holder's full life. `Parm3`: the share of speed gained for the last dash.
class SelfDestructionBuff : public BattleBuff {
 public:
  void UpdateFixed() override;
  /// Begins the last dash.
  void AddAttribute();

 private:
  void Init() override;
  bool HasReached(const FightBehaviour& target) const;
  void Explode();

  ZVInt m_Damage;
  float m_SpeedPerAdd = 0;
};

}  // namespace game

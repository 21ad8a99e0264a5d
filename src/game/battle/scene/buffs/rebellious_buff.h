/// Strengthens the main turret, and brings the monsters that it kills back on the player's side.
#pragma once

#include <vector>

#include "game/battle/scene/buffs/battle_buff.h"
#include "game/battle/scene/buffs/summoned_unit.h"

namespace game {

class MainTurretBehaviour;

/// `Parm1`: how many it converts. `Parm2`: the attack that it adds.
class RebelliousBuff : public BattleBuff {
 public:
  void UpdateFixed() override;

 private:
  struct Rebel {
    SummonedUnit Unit;
    Handle<SceneObject> Marker;
  };

  void Init() override;
  void OnDestroy() override;
  void Convert(std::shared_ptr<JsonClass::Monster> monster, Vector3 position);
  Handle<SceneObject> Mark(const FightBehaviour& unit) const;

  std::vector<Rebel> m_Rebels;
  Handle<MainTurretBehaviour> m_MainTurretBehaviour;
  int m_Count = 0;
  float m_AtkAddPer = 0;
  /// The record that was strengthened, whichever the turret has by the end.
  FightablePtr m_Fightable;
};

}  // namespace game

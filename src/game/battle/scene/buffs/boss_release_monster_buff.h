/// Lands a carrier boss, and unloads its monsters one by one.
#pragma once

#include "game/battle/scene/buffs/battle_buff.h"

namespace game {

class AIBehaviour;

/// `Parm1`: how many. `Parm2`: seconds for all of them.
class BossReleaseMonsterBuff : public BattleBuff {
 public:
  void UpdateFixed() override;

 private:
  void Init() override;
  void OnDestroy() override;
  bool MayRelease() const;
  void ReleaseMonster();

  Handle<AIBehaviour> m_AIBehaviour;
  int m_Count = 0;
  float m_ReleaseTime = 0;
  float m_CurrentTime = 0;
  bool m_CanRelease = false;
  std::shared_ptr<JsonClass::Monster> m_Monster;
};

}  // namespace game

/// The base charges a storm, unhurt meanwhile, and in its last second sends a ring through every attacker.
#pragma once

#include "game/battle/scene/buffs/battle_buff.h"

namespace game {

class AudioAdapter;

/// `Parm1`: damage.
class ElectromagneticStormBuff : public BattleBuff {
 public:
  void UpdateFixed() override;

 private:
  static constexpr float m_TotalTime = 1;  ///< Of the ring.
  static constexpr float m_MaxRadius = 100;
  static constexpr float m_Speed = m_MaxRadius / m_TotalTime;

  void Init() override;
  void OnDestroy() override;
  void Release();
  void SpreadRing();

  /// The holder, when it is the base.
  Handle<FightBehaviour> m_PlayerBaseBehaviour;
  ZVInt m_MaxDamage;
  Vector3 m_EffectPos;
  float m_LastRadius = 0;
  float m_CurTime = 0;
  bool m_Release = false;
  Handle<SceneObject> m_Effect;
  Handle<AudioAdapter> m_AudioAdapter;
};

}  // namespace game

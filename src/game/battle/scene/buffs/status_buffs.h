/// The buffs that change how a unit fares: slowed, burning, taunted, frozen, pulled, unhurt or healed.
#pragma once

#include "game/battle/scene/buffs/battle_buff.h"

namespace game {

class AIBehaviour;

/// `Parm1`: percent of speed.
class ReduceSpeedBuff : public BattleBuff {
 public:
  float Percent = 0;  ///< As a fraction.

 private:
  void Init() override;
  void OnDestroy() override;
  void CreateEffect() override { CreateEffectOn("Ice"); }
  void ChangeSpeed(float fraction);
};

/// `Parm1`: seconds between hits. `Parm2`: their share of the releaser's attack.
class ReduceLifeBuff : public BattleBuff {
 public:
  void UpdateFixed() override;

 private:
  void Init() override;
  void CreateEffect() override { CreateEffectOn("Fire"); }
  ZVInt ReleaserAtk() const;

  float m_TriggerTime = 0;
  float m_CurTime = 0;  ///< The clock at the last hit.
  ZVInt m_Damage;
};

/// The holder takes no target but the releaser.
class TauntBuff : public BattleBuff {
  void Init() override;
};

/// Holds the unit's AI and weapons still.
class FreezingBuff : public BattleBuff {
  void Init() override;
};

/// Holds the unit as a freeze does, drags it to the releaser and hurts it. `Parm1`: force. `Parm2`: damage. `Parm3`:
/// seconds between hits.
class BlackHeroBuff : public BattleBuff {
 public:
  void UpdateFixed() override;

 private:
  void Init() override;
  void OnDestroy() override;
  void SetGravity(bool on);

  float m_Power = 0;
  Handle<AIBehaviour> m_AIBehaviour;
  float m_HitCD = 0;
  float m_CurTime = 0;
  ZVInt m_Atk;
};

class InvincibleBuff : public BattleBuff {
  void Init() override;
  void OnDestroy() override;
};

/// `Parm1`: life, given once.
class CureBuff : public BattleBuff {
  void Init() override;
};

/// The same, to the base and every hero.
class CureHeroAndPlayerBaseBuff : public BattleBuff {
  void Init() override;
};

}  // namespace game

/// The buffs that bring units in on their holder's side: guards, summons, clones and structures.
#pragma once

#include <vector>

#include "game/battle/scene/buffs/battle_buff.h"
#include "game/battle/scene/buffs/summoned_unit.h"

namespace engine {
class Animator;
}

namespace game {

class AIBehaviour;
class BornGroup;

/// What these kinds share. A missing monster row means no units.
class SummoningBuff : public BattleBuff {
 protected:
  /// Sets the record that the units are copies of, and their attack and life at the skill's strength.
  void Enlist(std::shared_ptr<JsonClass::Monster> monster, float atk, float life);
  /// The same from the row `MonsterSid`; false when there is none.
  bool EnlistFromTable();
  /// None when the template gives no unit. Without a group it is alone in a new one.
  Handle<AIBehaviour> Summon(Vector3 position, std::shared_ptr<BornGroup> group = nullptr);
  void KillSummoned();

  std::shared_ptr<JsonClass::Monster> m_Monster;
  std::vector<SummonedUnit> m_Summoned;

 private:
  ZVInt m_Atk;
  ZVInt m_Life;
};

/// Sends `Parm1` guards out of the wall's gates, one from each at a time, to posts `EffectRange` outside it.
class ReleaseMechanicalGuardBuff : public SummoningBuff {
 public:
  void UpdateFixed() override;

 private:
  static constexpr float m_CreatrInterval = 0.25f;

  void Init() override;
  void OnDestroy() override;
  void OnGatesOpen();
  void SendWave();

  int m_TotalCount = 0;
  bool m_IsPlayAnimatorOver = false;
  bool m_IsCreateMonster = false;
  int m_MonsterCreateCount = 0;
  float m_Time = 0;
  /// The post of the last wave, within each gate's arc.
  int m_Index = 0;
  std::vector<Handle<Animator>> m_BornAnimators;
};

/// Rings the holder with `Parm1` summons that live `Parm2` seconds. With `Parm3` true they end with the buff.
class CallingBuff : public SummoningBuff {
 private:
  void Init() override;
  void OnDestroy() override;
  void SummonAt(Vector3 offset, float scale);
};

/// Rings the holder with `Parm1` copies of itself, which cannot be targeted. `Parm2`: their attack. `Parm3`: life.
class CloneBuff : public SummoningBuff {
  void Init() override;
  void OnDestroy() override;
};

/// Builds one unit at the point that the player aimed at.
class CallMonsterAtPosition : public SummoningBuff {
 public:
  void UpdateFixed() override;

 private:
  void Init() override;
  void OnDestroy() override;
};

}  // namespace game

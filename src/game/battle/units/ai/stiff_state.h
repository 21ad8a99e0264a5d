/// The stagger: a monster is thrown by a hit, lands, and turns back to its target.
#pragma once

#include "game/battle/units/ai/ai_state.h"

namespace game {

class MonsterBehaviour;

class StiffState : public AIState {
 public:
  explicit StiffState(const HitEvent& hitEvent);
  void OnEnter(AIBehaviour* holder) override;
  void OnExit() override;

 private:
  AIStatePtr OnStep() override;
  bool HasLandedOn(Vector3 ground);
  AIStatePtr Rotate();

  Vector3 m_Force;
  Vector3 m_HitPoint;
  float m_HitPower;
  Handle<MonsterBehaviour> m_MonsterBehaviour;
  float m_StiffTime = 0;  ///< The battle clock at the hit.
  float StiffTime = 1;    ///< Seconds before it may recover.
  float m_LastY = 0;
  float m_OffsetY = 0;  ///< How far above the ground counts as landed.
  bool m_Rotate = false;
};

}  // namespace game

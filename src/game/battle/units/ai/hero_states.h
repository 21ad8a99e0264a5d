/// States that only heroes and summons have.
#pragma once

#include "game/battle/units/ai/ai_state.h"

namespace game {

class SummoneBehaviour;

/// The infantry hero's pose after his skill. Its clip usually ends it early.
class IndividualSummonState : public AIState {
 public:
  IndividualSummonState() { AnimatorState = game::AnimatorState::Summon; }
  void OnEnter(AIBehaviour* holder) override;

 private:
  AIStatePtr OnStep() override;

  float m_ExistTime = 5;
};

/// A summon follows its releaser, and shares his target.
class SummoneState : public AIState {
 public:
  SummoneState();
  void OnEnter(AIBehaviour* holder) override;

 private:
  AIStatePtr OnStep() override;

  Handle<SummoneBehaviour> m_SummoneBehaviour;
  Vector3 m_LastPosition;
};

/// Faces the target for one burst.
class HeroAirAtkState : public HasTargetState {
 public:
  void OnEnter(AIBehaviour* holder) override;
  void OnExit() override;

 private:
  AIStatePtr OnStep() override;
  void OnShutEnd();
};

/// A jump over the wall.
class HeroBornState : public AIState {
 public:
  void OnEnter(AIBehaviour* holder) override;

 protected:
  static constexpr float kStartAngle = 30;

  virtual void SetStartVelocity();

 private:
  AIStatePtr OnStep() override;
  AIStatePtr Down();

  bool m_IsRising = true;
  bool m_IsPlayDrop = false;
  Vector3 m_StartPos;
  Vector3 m_Speed;
};

/// The same jump, tilted by its angle.
class HeroTankBornState : public HeroBornState {
  void SetStartVelocity() override;
};

}  // namespace game

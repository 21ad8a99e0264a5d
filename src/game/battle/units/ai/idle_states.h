/// Standing and looking for a target; and being born, which is the same but for a fall from the sky.
#pragma once

#include "game/battle/units/ai/ai_state.h"

namespace game {

class IdleState : public AIState {
 public:
  IdleState() { AnimatorState = game::AnimatorState::Idle; }
  void OnEnter(AIBehaviour* holder) override;
  void OnExit() override;

 protected:
  AIStatePtr OnStep() override;
};

class BornState : public IdleState {
 public:
  BornState();
  void OnEnter(AIBehaviour* holder) override;
  void OnExit() override;
  /// Ends the landing ahead of its clip's length.
  void Land() { m_IsLanded = true; }

 protected:
  AIStatePtr OnStep() override;
  void PlayBornSoundAndEffect();

  float BornPosY = 0;
  Vector3 DropPosition;
  float m_DropSpeed = 0;

 private:
  void Drop();
  void PlayLandAnimation();

  Handle<SceneObject> m_BornEffect;
  bool m_IsDrop = true;
  bool m_IsLanded = false;
  float m_LandAnimationLength = 0;  ///< Seconds left.
};

/// Waits up to a second first, so that a wave does not land as one.
class MonsterBornState : public BornState {
 public:
  void OnEnter(AIBehaviour* holder) override;

 private:
  AIStatePtr OnStep() override;

  float m_WaitTime = 0;
};

/// Sinks to its flying height, facing the base.
class AircraftBornState : public BornState {
 public:
  void OnEnter(AIBehaviour* holder) override;

 private:
  AIStatePtr OnStep() override;

  bool m_IsShuttle = false;
};

}  // namespace game

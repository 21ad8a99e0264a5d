/// The states of units that take a while to die. No other state follows them.
#pragma once

#include <string>

#include "game/battle/units/ai/ai_state.h"

namespace game {

class DeathState : public AIState {
 public:
  void OnEnter(AIBehaviour* holder) override;
};

/// Trails smoke, while the aircraft falls by itself.
class AircraftDeathState : public DeathState {
 public:
  void OnEnter(AIBehaviour* holder) override;
  void OnExit() override;

 private:
  AIStatePtr OnStep() override { return Stay(); }

  Handle<SceneObject> m_DropEffect;
  std::string m_DropEffectPath;
};

class HeroDeathState : public DeathState {
  AIStatePtr OnStep() override;

  float m_Exist = 2;  ///< Seconds left to lie there.
};

}  // namespace game

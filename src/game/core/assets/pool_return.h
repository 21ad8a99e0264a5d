/// Components that send a rented object back to its pool.
#pragma once

#include <string>

#include "game/core/prelude.h"

namespace game {

/// Restarted by `ResourcesLoader::RentEffect` each time its object is rented.
class ResetTimeBehaviour : public Component {
 public:
  float InitTime = 0;  ///< On the battle clock.
  std::string PrefabName;

  void ResetTime(const std::string& name);

 protected:
  void OnEnabled() override;
};

/// Returns its object after a time, or as soon as the object is deactivated.
class ReturnResoucreToPool : public ResetTimeBehaviour {
 public:
  float Time = 2;  ///< Seconds of battle, which stand still through a pause.
  /// Counts the engine's fixed step each frame instead, as effects on screens must.
  bool UseEngineFixedUpdate = false;

  static void Describe(Type<ReturnResoucreToPool>& type);

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnUpdate() override;
  Routine DelayedReturnToPool();

  bool m_Return = false;
  float m_CurTime = 0;
};

/// Plays the tween of a click effect, then returns its object.
class PlayClickEffectTween : public ResetTimeBehaviour {
 public:
  float ReturnTime = 0.3f;

  static void Describe(Type<PlayClickEffectTween>& type);

 private:
  void OnEnabled() override;
  void OnUpdate() override;

  float m_CurTime = 0;
};

/// Returns its object when the battle is cleared.
class ReturnResourceOnBattleClean : public Component {
 public:
  /// Call it at each rent.
  void Init(const std::string& path);

 private:
  void OnDestroyed() override { StopListening(); }
  void OnClearBattleScene();
  void StopListening();

  std::string m_Path;
};

}  // namespace game

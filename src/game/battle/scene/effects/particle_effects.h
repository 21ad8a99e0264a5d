/// Small components that start, place or measure particles.
#pragma once

#include "game/core/assets/pool_return.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// Where a turret's column puffs smoke as it grows.
class TurretAddForceAtPosition : public Component {
 public:
  void PlayEffect();
};

/// Ripples a shield where it is hit.
class ControlParticlesSpawner : public Component {
 public:
  Handle<ParticleSystem> cps;

  static void Describe(Type<ControlParticlesSpawner>& type);
  void BeHit(Vector3 position);
};

/// Tells how large a rented effect's particle has grown, by the battle clock.
class GetParticleSystemSize : public ResetTimeBehaviour {
 public:
  Handle<ParticleSystem> Particle;
  float StartSize = 0;

  static void Describe(Type<GetParticleSystemSize>& type);
  float GetSize() const;

 private:
  void OnCreated() override;

  float m_TotalTime = 0;
};

/// A stress test: sets off a square of copies of an effect, all at once.
class ParticleTest : public Component {
 public:
  Handle<SceneObject> TestEffect;
  int TestCount = 100;
  int DelayMilliseconds = 2000;

  static void Describe(Type<ParticleTest>& type);

 private:
  void OnStart() override { Start(Run()); }
  Routine Run();
};

}  // namespace game

/*
 * Puffs smoke at an object's pose, emits a particle at a hit point, works out a particle's current
 * size from its age, and launches many copies of an effect together.
 */
#include "game/battle/scene/effects/particle_effects.h"

#include "engine/assets/template.h"
#include "engine/particles/particle_system.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/core/assets/resources_loader.h"

namespace game {
namespace {

const Registered<TurretAddForceAtPosition, ControlParticlesSpawner, GetParticleSystemSize, ParticleTest> kTypes;

// Takes the pose by value, since the routine may outlive the call that started it.
Routine PuffSmoke(Vector3 position, Quaternion rotation) {
  co_await ResourcesLoader::LoadInstance("opensmoke_01", position, rotation);
}

}  // namespace

void TurretAddForceAtPosition::PlayEffect() { StartTask(PuffSmoke(Owner()->Position(), Owner()->Rotation())); }

void ControlParticlesSpawner::Describe(Type<ControlParticlesSpawner>& type) {
  type.Field("cps", &ControlParticlesSpawner::cps);
}

void ControlParticlesSpawner::BeHit(Vector3 position) {
  if (!cps) return;
  // Moved before emitting, so that the particle is born at the point of the hit.
  cps->Owner()->SetPosition(position);
  cps->Emit(1);
}

void GetParticleSystemSize::Describe(Type<GetParticleSystemSize>& type) {
  type.Field("Particle", &GetParticleSystemSize::Particle);
}

void GetParticleSystemSize::OnCreated() {
  if (!Particle) return;
  StartSize = 2 * Particle->Size.y;
  m_TotalTime = Particle->Lifetime.y;
}

float GetParticleSystemSize::GetSize() const {
  if (!Particle) return 0;
  // With an m_TotalTime of 2, an age of 0.5 looks up the factor at 0.25; a factor of 0.5 on a
  // StartSize of 6 gives 3.
  return Particle->SizeFactorAt(InverseLerp(0, m_TotalTime, BattleSceneBehaviour::FixedTime - InitTime)) * StartSize;
}

void ParticleTest::Describe(Type<ParticleTest>& type) {
  type.Field("TestEffect", &ParticleTest::TestEffect);
  type.Field("TestCount", &ParticleTest::TestCount);
  type.Field("DelayMilliseconds", &ParticleTest::DelayMilliseconds);
}

Routine ParticleTest::Run() {
  std::vector<Handle<SceneObject>> copies;
  // Counts that are not squares round up: 100 gives 10 by 10, but 50 gives 8 by 8.
  const double side = std::sqrt(TestCount);
  for (int x = 0; x < side; ++x) {
    for (int z = 0; z < side; ++z) {
      copies.push_back(Instantiate(*TestEffect, Vector3(x, 0, z), kNoRotation));
      copies.back()->SetActive(false);
    }
  }
  co_await RealSeconds(DelayMilliseconds / 1000.0f);
  for (SceneObject* copy : copies) {
    // A copy may have gone during the wait.
    if (copy) copy->SetActive(true);
  }
}

}  // namespace game

/// When and where particles are emitted.
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

const Registered<ParticleSystem> kTypes;

/// Particles never draw on the game's chance: each has the next seed of this series.
std::uint64_t nextSeed = 1;

}  // namespace

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
  type.Field("PlayOnEnable", &ParticleSystem::PlayOnEnable);
  type.Field("Loop", &ParticleSystem::Loop);
  type.Field("Delay", &ParticleSystem::Delay);
  type.Field("Duration", &ParticleSystem::Duration);
  type.Field("Burst", &ParticleSystem::Burst);
  type.Field("Rate", &ParticleSystem::Rate);
  type.Field("RatePerDistance", &ParticleSystem::RatePerDistance);
  type.Field("MaxParticles", &ParticleSystem::MaxParticles);
  type.Field("SimulationSpeed", &ParticleSystem::SimulationSpeed);
  type.Field("Shape", &ParticleSystem::Shape);
  type.Field("Direction", &ParticleSystem::Direction);
  type.Field("Radius", &ParticleSystem::Radius);
  type.Field("Angle", &ParticleSystem::Angle);
  type.Field("BoxSize", &ParticleSystem::BoxSize);
  type.Field("WorldSpace", &ParticleSystem::WorldSpace);
  type.Field("ScaleWithParents", &ParticleSystem::ScaleWithParents);
  type.Field("Lifetime", &ParticleSystem::Lifetime);
  type.Field("Speed", &ParticleSystem::Speed);
  type.Field("Gravity", &ParticleSystem::Gravity);
  type.Field("Drag", &ParticleSystem::Drag);
  type.Field("Swirl", &ParticleSystem::Swirl);
  type.Field("Sprite", &ParticleSystem::Sprite);
  // The field is called Blend here and Mixing in the class, where Blend is the name of the type.
  type.Field("Blend", &ParticleSystem::Mixing);
  type.Field("Order", &ParticleSystem::Order);
  type.Field("Facing", &ParticleSystem::Facing);
  type.Field("Colors", &ParticleSystem::Colors);
  type.Field("ColorOverLife", &ParticleSystem::ColorOverLife);
  type.Field("Size", &ParticleSystem::Size);
  type.Field("SizeOverLife", &ParticleSystem::SizeOverLife);
  type.Field("Aspect", &ParticleSystem::Aspect);
  type.Field("Stretch", &ParticleSystem::Stretch);
  type.Field("Nearer", &ParticleSystem::Nearer);
  type.Field("Rotation", &ParticleSystem::Rotation);
  type.Field("Spin", &ParticleSystem::Spin);
  type.Field("Tumble", &ParticleSystem::Tumble);
}

void ParticleSystem::OnEnabled() {
  Drawable::OnEnabled();
  if (PlayOnEnable) Play();
}

void ParticleSystem::OnDisabled() {
  Drawable::OnDisabled();
  // Without the stop, Play would return early when the object is enabled again; without the
  // clearing, old particles would reappear.
  Stop();
  Clear();
}

void ParticleSystem::Play() {
  if (m_IsEmitting) return;
  m_IsEmitting = true;
  // The clock is never set back, so particles from an earlier run keep their ages. The first round
  // falls due at the very start.
  m_StartedAt = m_NextRound = m_Clock + Delay;
  // Forgets the old position, so that distance travelled while stopped yields no particles.
  m_LastPosition.reset();
}

void ParticleSystem::Restart() {
  Stop();
  Play();
}

// With a span of 0 and one position for both ends, all the particles share one age and one origin.
// This works without Play.
void ParticleSystem::Emit(int count) { Record(count, 0, Owner()->Position()); }

int ParticleSystem::ParticleCount() const {
  int count = 0;
  for (const Emission& emission : m_Emissions) count += emission.Count;
  return count;
}

void ParticleSystem::OnLateUpdate() {
  if (!IsPlaying()) return;
  const float delta = Time::Delta() * SimulationSpeed;
  m_Clock += delta;
  const double oldest = m_Clock - std::max(Lifetime.x, Lifetime.y);
  // The time of an emission is when its youngest particle was born, so the whole record can go at
  // once. Doing this before emitting frees room under MaxParticles.
  std::erase_if(m_Emissions, [&](const Emission& emission) { return emission.Time <= oldest; });
  if (m_IsEmitting && m_Clock >= m_StartedAt) EmitOver(delta);
}

void ParticleSystem::EmitOver(float delta) {
  // A pooled object is parked far away in one step, which is no flight.
  constexpr float kLongestStep = 100;
  const Vector3 position = Owner()->Position();
  const bool hasFlown = m_LastPosition && Distance(*m_LastPosition, position) < kLongestStep;
  const Vector3 from = hasFlown ? *m_LastPosition : position;
  m_LastPosition = position;

  const double end = Loop ? std::numeric_limits<double>::infinity() : m_StartedAt + Duration;
  if (m_Clock >= m_NextRound) {
    Record(Burst, 0, position);
    // Rounds keep their rhythm: one due at 5 with a duration of 1 and met at 5.1 sets the next to
    // 6. Met at 8.2, it sets 8.2, so that missed rounds do not pile up. Without Loop, infinity
    // makes the burst happen once.
    m_NextRound = Loop ? std::max(m_NextRound + Duration, m_Clock) : std::numeric_limits<double>::infinity();
  }

  // The part of this step that lies between start and end. Started at 2 for 1 second, a step of
  // 0.2 that reaches 3.1 counts 0.1, and a rate of 30 then owes 3 particles.
  const auto span = static_cast<float>(std::min(m_Clock, end) - std::max(m_Clock - delta, m_StartedAt));
  m_Owed += Rate * span + RatePerDistance * Distance(from, position);
  const int count = ToInt(m_Owed);
  // The remainder carries over, so a rate of 10 at 60 frames a second still gives a particle about
  // every sixth frame. Particles that Record turns away at the limit are not owed again.
  m_Owed -= static_cast<float>(count);
  Record(count, span, from);
  // Comes last, so that the final stretch is still emitted.
  if (m_Clock >= end) Stop();
}

void ParticleSystem::Record(int count, float span, Vector3 from) {
  // The room left is negative if MaxParticles was lowered below the present count, which is why
  // the check for zero or less comes after this.
  if (count > 0) count = std::min(count, MaxParticles - ParticleCount());
  if (count <= 0) return;
  m_Emissions.push_back({m_Clock, span, count, nextSeed, from, CurrentPlacement()});
  // Reserves a run of seeds, from which Submit finds each particle's own by adding its index.
  nextSeed += count;
}

ParticleSystem::Placement ParticleSystem::CurrentPlacement() const {
  const Vector3 scale = ScaleWithParents ? Owner()->WorldScale() : Owner()->LocalScale();
  // One factor, from x, serves all directions. Its sign is dropped so that a mirrored object does
  // not turn its particles inside out.
  return {Owner()->Position(), Owner()->Rotation(), std::abs(scale.x)};
}

}  // namespace engine

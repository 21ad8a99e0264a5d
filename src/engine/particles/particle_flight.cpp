/// Where a particle is at a given age, and how it looks.
#include <algorithm>

#include "engine/base/random.h"
#include "engine/particles/particle_system.h"
#include "engine/render/display.h"
#include "engine/render/draw_queue.h"

namespace engine {
namespace {

// Each draw moves the particle's stream on, so the order of these calls decides which value a
// property gets. Keep that order the same at every age, or a particle would change its looks in
// flight.
float Pick(RandomStream& random, ParticleSystem::Range range) { return random.Range(range.x, range.y); }

/// Blends between values spread evenly over [0, 1].
template <class T>
T Along(const std::vector<T>& values, float place, T whenEmpty) {
  if (values.empty()) return whenEmpty;
  // Three values at place 0.75 give index 1.5, which is halfway between the second and the third.
  // At place 1 the index is the last one, so the upper neighbour is held to the end of the list.
  const float index = Clamp01(place) * static_cast<float>(values.size() - 1);
  const auto before = static_cast<std::size_t>(index);
  return Lerp(values[before], values[std::min(before + 1, values.size() - 1)], index - static_cast<float>(before));
}

/// Turns a sprite's two axes within their plane.
void Turn(SpriteDraw& sprite, float degrees) {
  const float sine = std::sin(degrees * kDegToRad);
  const float cosine = std::cos(degrees * kDegToRad);
  // Kept because Right is overwritten before Up is worked out from it.
  const Vector3 right = sprite.Right;
  sprite.Right = right * cosine - sprite.Up * sine;
  sprite.Up = sprite.Up * cosine + right * sine;
}

}  // namespace

float ParticleSystem::SizeFactorAt(float life) const { return Along(SizeOverLife, life, 1.0f); }

void ParticleSystem::Submit(DrawQueue& queue) const {
  if (m_Emissions.empty()) return;
  // Low quality thins out a crowd, but keeps the flash or the ring that stands alone.
  constexpr int kCrowd = 12;
  const bool isThinned = Display::Quality == RenderQuality::Low && ParticleCount() >= kCrowd;
  const Placement current = CurrentPlacement();

  for (const Emission& emission : m_Emissions) {
    for (int i = 0; i < emission.Count; ++i) {
      const std::uint64_t seed = emission.FirstSeed + i;
      // Seeds run on without gaps, so this drops every other particle, and the same ones in each
      // frame. A choice made anew per frame would flicker.
      if (isThinned && seed % 2 == 0) continue;
      // Spreads births over the span. With 4 particles and a span of 0.2 seconds, the first has a
      // share of 0.25 and is 0.15 seconds older than the last, whose share is 1 and which starts
      // at the emission's own time and place.
      const float share = static_cast<float>(i + 1) / static_cast<float>(emission.Count);
      Placement origin = WorldSpace ? emission.At : current;
      if (WorldSpace) origin.Position = Lerp(emission.From, emission.At.Position, share);
      // The times are subtracted as doubles and narrowed afterwards, so ages stay fine-grained
      // however long the clock has run.
      SubmitParticle(queue, origin, static_cast<float>(m_Clock - emission.Time) + emission.Span * (1 - share), seed);
    }
  }
}

void ParticleSystem::SubmitParticle(DrawQueue& queue, const Placement& origin, float age, std::uint64_t seed) const {
  RandomStream random(seed);
  const float lifetime = Pick(random, Lifetime);
  // An emission is kept for the longest lifetime, so shorter-lived particles are dropped here.
  // This also keeps a lifetime of zero out of the division below.
  if (age >= lifetime) return;
  const float life = age / lifetime;
  const Flight flight = Fly(random, origin, age);

  const Color tint = Along(Colors, random.Value(), Color()) * Along(ColorOverLife, life, Color());
  SpriteDraw sprite{Sprite.get(), Mixing, Order, flight.Position};
  sprite.Tint = ToRgba8(tint);
  Orient(sprite, queue.View(), origin, flight);
  const float startAngle = Pick(random, Rotation);
  Turn(sprite, startAngle + Pick(random, Spin) * age);

  const float width = Pick(random, Size) * SizeFactorAt(life) * origin.Scale;
  // The axes reach from the centre to the edges, hence the halves. A tumble of 90 degrees a second
  // turns the sprite edge-on after one second, and past that the negative cosine shows it
  // mirrored.
  sprite.Right *= width / 2 * std::cos(Pick(random, Tumble) * age * kDegToRad);
  sprite.Up *= (width * Aspect + Length(flight.Velocity) * Stretch) / 2;
  // Lifts the centre by half the height, so that the foot stays at the particle's position. It
  // must come after Up has its full length.
  if (Facing == Alignment::Upright || Facing == Alignment::Axis) sprite.Centre += sprite.Up;
  if (Nearer != 0) sprite.Centre -= Normalized(queue.View().LineOfSight(sprite.Centre)) * (Nearer * width);
  queue.AddSprite(sprite);
}

/// The start and the heading, in a frame whose up is the axis.
Ray ParticleSystem::Launch(RandomStream& random) const {
  const float radius = Pick(random, Radius);
  const float bearing = random.Range(0.0f, 2 * kPi);
  const Vector3 outwards(std::sin(bearing), 0, std::cos(bearing));
  // The square root keeps particles from crowding the axis: a quarter of them fall within half the
  // angle, as the area of a disc grows. A draw of 0.25 with an angle of 30 gives 15 degrees.
  const float tilt = Angle * kDegToRad * std::sqrt(random.Value());
  switch (Shape) {
    case Volume::Sphere:
    case Volume::Hemisphere: {
      // Even heights cover a sphere evenly, because slices of equal thickness have equal area. The
      // root below keeps the heading at length 1: height 0.6 leaves 0.8 outwards.
      const float height = random.Range(Shape == Volume::Sphere ? -1.0f : 0.0f, 1.0f);
      const Vector3 heading = outwards * std::sqrt(1 - height * height) + kUp * height;
      return {heading * radius, heading};
    }
    case Volume::Cone:
      return {outwards * radius, kUp * std::cos(tilt) + outwards * std::sin(tilt)};
    case Volume::Circle:
      return {outwards * radius, outwards * std::cos(tilt) + kUp * std::sin(tilt)};
    case Volume::Box:
      break;
  }
  return {(Vector3{random.Value(), random.Value(), random.Value()} - 0.5f) * BoxSize, kUp};
}

ParticleSystem::Flight ParticleSystem::Fly(RandomStream& random, const Placement& origin, float age) const {
  const Ray launch = Launch(random);
  const float speed = Pick(random, Speed);

  // The exact solution of dv/dt = gravity - drag * v.
  constexpr float kLeastDrag = 0.01f;
  // With hardly any drag the divisions below would lose their precision or divide by zero, so the
  // drag-free formulas take over.
  const bool hasDrag = Drag > kLeastDrag;
  const float speedLeft = hasDrag ? std::exp(-Drag * age) : 1;
  // Distance covered for each unit of starting speed, and also the falling speed gained for each
  // unit of gravity. Drag 2 at age 1 leaves 0.135 of the speed, coasts 0.432 and falls 0.284;
  // without drag these are 1, 1 and 0.5.
  const float coasted = hasDrag ? (1 - speedLeft) / Drag : age;
  const float fallen = hasDrag ? (age - coasted) / Drag : age * age / 2;

  Quaternion frame = origin.Rotation;
  if (Direction != kUp) frame = frame * FromToRotation(kUp, Direction);
  // The rightmost turn applies first: swirl around the local up, then the tilt to Direction, then
  // the object's rotation.
  if (Swirl != 0) frame = frame * AngleAxis(Swirl * age, kUp);
  const Vector3 offset = launch.At(speed * coasted);
  const Vector3 velocity = launch.Direction * (speed * speedLeft) + Cross(kUp, offset) * (Swirl * kDegToRad);
  // Gravity is added outside the frame, so particles fall straight down however the object is
  // turned.
  return {origin.Position + (frame * offset + kDown * (Gravity * fallen)) * origin.Scale,
          (frame * velocity + kDown * (Gravity * coasted)) * origin.Scale, frame * launch.Direction};
}

/// Sets the sprite's axes, at length 1.
void ParticleSystem::Orient(SpriteDraw& sprite, const Viewpoint& view, const Placement& origin,
                            const Flight& flight) const {
  const auto lieAlong = [&](Vector3 direction) {
    sprite.Up = Normalized(direction);
    sprite.Right = Normalized(Cross(sprite.Up, view.LineOfSight(flight.Position)));
  };
  const auto lieAcross = [&](Quaternion frame) {
    sprite.Right = frame * kRight;
    sprite.Up = frame * kForward;
  };
  switch (Facing) {
    case Alignment::Camera:
      sprite.Right = view.Right;
      sprite.Up = view.Up;
      return;
    case Alignment::Velocity:
      // A particle at rest has no direction to normalize, so its heading stands in.
      return lieAlong(flight.Velocity == kZero ? flight.Heading : flight.Velocity);
    case Alignment::Ground:
      return lieAcross(kNoRotation);
    case Alignment::Upright:
      return lieAlong(kUp);
    case Alignment::Axis:
      return lieAlong(flight.Heading);
    case Alignment::Across:
      return lieAcross(origin.Rotation * FromToRotation(kUp, Direction));
  }
}

}  // namespace engine

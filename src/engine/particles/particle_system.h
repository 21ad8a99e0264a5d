/// Sparks, smoke, flashes and rings. docs/rendering.md explains the fields with examples.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/blend.h"
#include "engine/render/drawable.h"
#include "engine/render/texture.h"

namespace engine {

class RandomStream;
struct SpriteDraw;
struct Viewpoint;

/// A particle's whole flight follows from its age and a seed, so the system only notes when and where it emitted, and
/// works the particles out when a frame is drawn. A run that draws nothing pays almost nothing.
class ParticleSystem : public Drawable {
 public:
  /// Where particles start, and so which way they fly. The axis is `Direction`.
  enum class Volume {
    Sphere,      ///< Outwards.
    Hemisphere,  ///< Outwards, on the axis's side.
    Cone,        ///< From a disc, within `Angle` of the axis.
    Circle,      ///< Outwards across the axis, raised towards it by up to `Angle`.
    Box,         ///< Along the axis.
  };
  enum class Alignment {
    Camera,
    Velocity,  ///< The sprite's top leads.
    Ground,    ///< Lies flat.
    Upright,   ///< Stands on its foot, turned to the camera.
    Axis,      ///< Reaches out from its foot along the line of emission, as a muzzle flame does.
    Across,    ///< Faces along the axis.
  };
  /// Each particle draws a value between x and y; one number in a template gives both.
  using Range = Vector2;

  // When.
  bool PlayOnEnable = true;
  bool Loop = false;
  float Delay = 0;
  float Duration = 1;
  int Burst = 0;  ///< At the start of each round.
  float Rate = 0;
  float RatePerDistance = 0;
  int MaxParticles = 200;
  float SimulationSpeed = 1;

  // Where.
  Volume Shape = Volume::Sphere;
  Vector3 Direction = kUp;
  Range Radius{0};
  float Angle = 0;
  Vector3 BoxSize = kOne;
  bool WorldSpace = false;  ///< Particles stay behind when the object moves on.
  bool ScaleWithParents = true;

  // Flight.
  Range Lifetime{1};
  Range Speed{0};
  float Gravity = 0;  ///< Negative rises.
  float Drag = 0;
  float Swirl = 0;  ///< Degrees a second around the axis.

  // Look. The two lists are spread evenly over a particle's life, and multiply its colour and size.
  std::shared_ptr<Texture> Sprite;
  Blend Mixing = Blend::Additive;
  int Order = 0;
  Alignment Facing = Alignment::Camera;
  std::vector<Color> Colors;  ///< Each particle picks a place along them.
  std::vector<Color> ColorOverLife;
  Range Size{1};
  std::vector<float> SizeOverLife;
  float Aspect = 1;   ///< Height over width.
  float Stretch = 0;  ///< Seconds of flight added to the height.
  float Nearer = 0;  ///< Widths by which it is drawn towards the camera, clear of the ground or the unit that it is in.
  Range Rotation{0};
  Range Spin{0};
  Range Tumble{0};  ///< Degrees a second around its upright axis, as a coin turns.

  static void Describe(Type<ParticleSystem>& type);
  void Submit(DrawQueue& queue) const override;

  /// Starts emitting from the beginning, unless it is emitting already.
  void Play();
  /// Stops emitting. The particles live out their lives.
  void Stop() { m_IsEmitting = false; }
  void Restart();
  void Clear() { m_Emissions.clear(); }
  /// At once, from where the object is now.
  void Emit(int count);

  bool IsPlaying() const { return m_IsEmitting || !m_Emissions.empty(); }
  /// Counts an emission whole until the longest lifetime has passed.
  int ParticleCount() const;
  /// The factor of `SizeOverLife` at a fraction of the life.
  float SizeFactorAt(float life) const;

 private:
  struct Placement {
    Vector3 Position;
    Quaternion Rotation;
    float Scale;
  };
  /// Particles born evenly over the `Span` seconds before `Time`, on the way from `From` to `At`.
  struct Emission {
    double Time;
    float Span;
    int Count;
    std::uint64_t FirstSeed;
    Vector3 From;
    Placement At;
  };
  struct Flight {
    Vector3 Position;
    Vector3 Velocity;
    Vector3 Heading;  ///< As emitted.
  };

  void OnEnabled() override;
  void OnDisabled() override;
  void OnLateUpdate() override;

  Placement CurrentPlacement() const;
  void EmitOver(float delta);
  void Record(int count, float span, Vector3 from);

  void SubmitParticle(DrawQueue& queue, const Placement& origin, float age, std::uint64_t seed) const;
  Ray Launch(RandomStream& random) const;
  Flight Fly(RandomStream& random, const Placement& origin, float age) const;
  void Orient(SpriteDraw& sprite, const Viewpoint& view, const Placement& origin, const Flight& flight) const;

  std::vector<Emission> m_Emissions;  ///< Oldest first.
  double m_Clock = 0;
  double m_NextRound = 0;  ///< On that clock, as is the next.
  double m_StartedAt = 0;
  float m_Owed = 0;  ///< The fraction of a particle carried to the next frame.
  std::optional<Vector3> m_LastPosition;
  bool m_IsEmitting = false;
};

}  // namespace engine

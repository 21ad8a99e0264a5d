/// Breaks objects into pieces that fly, bounce and shrink away.
#pragma once

#include "engine/scene/component.h"

namespace engine {

/// One piece. It moves by itself on engine time, outside the physics, so that a mass death costs little.
class Debris : public Component {
 public:
  /// No more are made while this many fly.
  static constexpr int kMaxPieces = 160;

  /// Deactivates the object, and scatters about `pieces` shards of the meshes on and below it. They take along the
  /// velocity that its rigid body has at this moment.
  static void Shatter(SceneObject& object, int pieces);
  static int LivingCount() { return s_LivingCount; }

 private:
  struct Blast;

  void Launch(const Blast& blast);
  void OnCreated() override { ++s_LivingCount; }
  void OnDestroyed() override { --s_LivingCount; }
  void OnUpdate() override;

  static inline int s_LivingCount = 0;

  Vector3 m_Velocity;
  Vector3 m_Spin;  ///< Degrees a second about each of its own axes.
  Vector3 m_Scale;
  float m_GroundHeight = 0;
  float m_TimeLeft = 0;
};

}  // namespace engine

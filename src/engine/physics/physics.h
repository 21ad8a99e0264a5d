/// Queries against the colliders, and the physics step.
#pragma once

#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

struct RayHit {
  Handle<Collider> Target;
  Vector3 Point;
  Vector3 Normal;
  float Distance = 0;
};

/// Queries hit triggers too, and each collider at most once; results come nearest first. They see colliders where the
/// last step left them, and those enabled since where they are now. Directions need not be of length 1.
class Physics {
 public:
  static constexpr float kNoLimit = std::numeric_limits<float>::infinity();

  /// Whether each frame begins with a step of its own. Switch it off to call Step() by hand.
  static inline bool StepsAutomatically = true;
  /// Moves the free bodies, then reports the contacts that have begun.
  static void Step(float seconds);
  static Vector3 Gravity();

  /// A ray ignores a collider that holds its origin.
  static std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = kNoLimit, LayerMask layers = kAllLayers);
  static std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance = kNoLimit, LayerMask layers = kAllLayers);
  /// Fills as much of `buffer` as it can, and answers the part that it filled.
  static std::span<RayHit> RaycastInto(std::span<RayHit> buffer, const Ray& ray, float maxDistance, LayerMask layers);
  static std::optional<RayHit> Linecast(Vector3 from, Vector3 to, LayerMask layers = kAllLayers);
  /// A collider that the sphere overlaps at its start is hit at distance 0 and point zero.
  static std::vector<RayHit> SphereCastAll(const Ray& ray, float radius, float maxDistance = kNoLimit,
                                           LayerMask layers = kAllLayers);
  /// Fills as much of `buffer` as it can, and answers the part that it filled.
  static std::span<Handle<Collider>> OverlapBox(std::span<Handle<Collider>> buffer, Vector3 center, Vector3 halfSize,
                                                Quaternion rotation, LayerMask layers = kAllLayers);
};

}  // namespace engine

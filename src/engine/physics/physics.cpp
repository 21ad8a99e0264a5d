/*
 * Answers ray, sphere and box queries and passes steps on to PhysicsWorld. A query takes
 * candidates on the wanted layers from the world's index, tests each against its exact shape and
 * sorts the hits by distance into one static list. The public methods copy what they need out of
 * that list before they return. Because the list is shared, two queries must not run at once.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/physics_world.h"
#include "engine/scene/loop.h"

namespace engine {
namespace {

// An unlimited cast is cut to this length, since infinity times a direction component of 0 would
// make the sweep's end NaN.
constexpr float kLongestCast = 1e4f;

void StepAutomatically() {
  if (Physics::StepsAutomatically) Physics::Step(Time::Delta());
}

const FrameSystem kSystem(Phase::Input, &StepAutomatically);

/// Results are gathered in one list that is kept, so that a query allocates nothing. The next query overwrites it.
std::vector<RayHit>& EmptyHits() {
  static std::vector<RayHit> hits;
  hits.clear();
  return hits;
}

// Hits at equal distance stay in the order they were found, because upper_bound inserts after its
// equals.
void InsertByDistance(std::vector<RayHit>& hits, const RayHit& hit) {
  hits.insert(std::ranges::upper_bound(hits, hit.Distance, {}, &RayHit::Distance), hit);
}

const std::vector<RayHit>& Cast(const Ray& ray, float radius, float maxDistance, LayerMask layers) {
  std::vector<RayHit>& hits = EmptyHits();
  const geometry::Sweep sweep{ray.Origin, Normalized(ray.Direction), std::min(maxDistance, kLongestCast), radius};
  // A ray without a direction hits nothing, but a sphere can still touch what is around its
  // origin.
  if (radius == 0 && sweep.Direction == kZero) return hits;
  for (const ColliderProxy* proxy : PhysicsWorld::Instance().Index().Along(sweep, layers)) {
    const auto impact = proxy->Shape.Cast(sweep);
    // Distance 0 means that a ray began inside a solid shape, which it ignores. A mesh is a
    // surface, so a ray that starts right on it still counts as a hit.
    const bool holdsOrigin = impact && impact->Distance == 0 && radius == 0 && !proxy->Shape.Triangles;
    if (impact && !holdsOrigin)
      InsertByDistance(hits, {proxy->Source, impact->Point, impact->Normal, impact->Distance});
  }
  return hits;
}

}  // namespace

void Physics::Step(float seconds) { PhysicsWorld::Instance().Step(seconds); }

Vector3 Physics::Gravity() { return PhysicsWorld::Instance().Settings.Gravity; }

std::optional<RayHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
  const std::vector<RayHit>& hits = Cast(ray, 0, maxDistance, layers);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RayHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask layers) {
  return Cast(ray, 0, maxDistance, layers);
}

std::span<RayHit> Physics::RaycastInto(std::span<RayHit> buffer, const Ray& ray, float maxDistance, LayerMask layers) {
  const std::vector<RayHit>& hits = Cast(ray, 0, maxDistance, layers);
  buffer = buffer.first(std::min(buffer.size(), hits.size()));
  std::copy_n(hits.begin(), buffer.size(), buffer.begin());
  return buffer;
}

std::optional<RayHit> Physics::Linecast(Vector3 from, Vector3 to, LayerMask layers) {
  // The direction is normalized in Cast, so the length has to be passed on its own.
  return Raycast({from, to - from}, Distance(from, to), layers);
}

std::vector<RayHit> Physics::SphereCastAll(const Ray& ray, float radius, float maxDistance, LayerMask layers) {
  return Cast(ray, std::max(radius, 0.0f), maxDistance, layers);
}

std::span<Handle<Collider>> Physics::OverlapBox(std::span<Handle<Collider>> buffer, Vector3 center, Vector3 halfSize,
                                                Quaternion rotation, LayerMask layers) {
  std::vector<RayHit>& hits = EmptyHits();
  const geometry::Convex box{center, glm::mat3_cast(rotation), glm::abs(halfSize)};
  // The index is asked with the upright box around the turned one, so its answers still need the
  // exact test below.
  for (const ColliderProxy* proxy : PhysicsWorld::Instance().Index().Within({center, geometry::Reach(box)}, layers)) {
    if (!proxy->Shape.Overlaps(box)) continue;
    // RayHit serves here only to sort by the distance between centers; its point and normal go
    // unused.
    InsertByDistance(hits, {.Target = proxy->Source, .Distance = Distance(center, proxy->Shape.Hull.Center)});
  }
  buffer = buffer.first(std::min(buffer.size(), hits.size()));
  for (size_t i = 0; i < buffer.size(); ++i) buffer[i] = hits[i].Target;
  return buffer;
}

}  // namespace engine

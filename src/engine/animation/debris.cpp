/*
 * Replaces an object by loose shards that fly on their own until their time is up. Shatter puts
 * what the shards have in common into a Blast, deals pieces to the object's meshes, and makes each
 * cut shard an object, whose Launch draws a random flight. From then on OnUpdate moves it against
 * one fixed ground height, so slopes and walls play no part.
 */
#include "engine/animation/debris.h"

#include <algorithm>
#include <limits>
#include <map>

#include "engine/animation/mesh_splitter.h"
#include "engine/assets/mesh_shape.h"
#include "engine/base/random.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"

namespace engine {
namespace {

constexpr float kShortestLife = 1.1f;
constexpr float kLongestLife = 1.8f;
constexpr float kShrinkTime = 0.4f;
constexpr float kOutwardSpeed = 7;
constexpr float kUpwardSpeed = 11;
constexpr float kFastestInherited = 15;
constexpr float kFastestSpin = 540;
constexpr float kGravity = 32;  // More than the world's, which looks like floating from the battle's distance.
constexpr float kBounce = 0.4f;
constexpr float kRestingHeight = 0.3f;

const Registered<Debris> kTypes;

constinit RandomStream chance(1);

/// A kind of unit always breaks the same way, so its meshes are cut, and uploaded, once.
const std::vector<Shard>& ShardsOf(const std::shared_ptr<const Mesh>& mesh, int count) {
  // The key owns the mesh, so its address cannot pass to another mesh while the entry stands. Map
  // nodes stay put, so a returned reference survives later insertions.
  static std::map<std::pair<std::shared_ptr<const Mesh>, int>, std::vector<Shard>> cut;
  const auto [entry, isNew] = cut.try_emplace({mesh, count});
  if (isNew) entry->second = SplitMesh(*mesh, count);
  return entry->second;
}

struct Share {
  const MeshShape* Part;
  int Pieces = 0;

  float SizeOfNextPiece() const { return Length(Part->Shape->LocalBounds.Extents) / (Pieces + 1); }
};

/// Deals the pieces out among the meshes, the larger ones first.
std::vector<Share> DealPieces(const SceneObject& object, int pieces) {
  std::vector<Share> shares;
  for (const Handle<MeshShape>& part : object.GetComponentsInChildren<MeshShape>()) {
    if (part->Shape) shares.push_back({part});
  }
  // With extents of length 6 and 2, four pieces fall as 3 and 1: the first mesh scores 6, 3 and
  // then 2, where the earlier one wins the tie, and at 1.5 it loses to the second.
  for (int i = 0; i < pieces && !shares.empty(); ++i)
    ++std::ranges::max_element(shares, {}, &Share::SizeOfNextPiece)->Pieces;
  return shares;
}

// Passes over triggers, anything with a rigid body, and the object itself. Where nothing else is
// hit, the height is so low that pieces fall until their time is up.
float GroundBelow(const SceneObject& object) {
  constexpr float kFromAbove = 2;
  for (const RayHit& hit : Physics::RaycastAll({object.Position() + kUp * kFromAbove, kDown})) {
    if (!hit.Target->IsTrigger && !hit.Target->Body() && !hit.Target->Owner()->IsUnder(&object)) return hit.Point.y;
  }
  return std::numeric_limits<float>::lowest();
}

}  // namespace

struct Debris::Blast {
  Vector3 Center;
  Vector3 Velocity;
  float GroundHeight;
};

void Debris::Shatter(SceneObject& object, int pieces) {
  const Handle<RigidBody> body = object.GetComponent<RigidBody>();
  // Keeps the direction but caps the speed: 40 becomes 15.
  const Vector3 velocity = body ? MoveTowards(kZero, body->Velocity(), kFastestInherited) : kZero;
  const Blast blast{object.Position(), velocity, GroundBelow(object)};
  for (const auto& [part, count] : DealPieces(object, std::min(pieces, kMaxPieces))) {
    for (const Shard& shard : ShardsOf(part->Shape, count)) {
      // Tested for each shard, since debris of earlier objects counts too.
      if (s_LivingCount >= kMaxPieces) break;
      SceneObject& piece = *MeshShape::CreateObject("Debris", shard.Shape, nullptr);
      piece.SetPosition(part->Owner()->TransformPoint(shard.Offset));
      piece.SetRotation(part->Owner()->Rotation());
      piece.SetLocalScale(part->Owner()->WorldScale());
      // Launch reads the piece's position and scale, so both must be set first.
      piece.AddComponent<Debris>()->Launch(blast);
    }
  }
  object.SetActive(false);
}

void Debris::Launch(const Blast& blast) {
  const Vector3 outward = Normalized(Flat(Owner()->Position() - blast.Center)) + chance.InsideUnitSphere() * 0.6f;
  m_Velocity = blast.Velocity + outward * kOutwardSpeed + kUp * chance.Range(kUpwardSpeed / 2, kUpwardSpeed);
  m_Spin = chance.InsideUnitSphere() * kFastestSpin;
  m_Scale = Owner()->LocalScale();
  m_GroundHeight = blast.GroundHeight + kRestingHeight;
  m_TimeLeft = chance.Range(kShortestLife, kLongestLife);
}

void Debris::OnUpdate() {
  const float seconds = Time::Delta();
  m_TimeLeft -= seconds;
  if (m_TimeLeft <= 0) return Owner()->Destroy();

  m_Velocity.y -= kGravity * seconds;
  Vector3 position = Owner()->LocalPosition() + m_Velocity * seconds;
  // Only a falling piece bounces, so one that already rises is not turned back down. Landing at
  // 10, it leaves at 4.
  if (position.y < m_GroundHeight && m_Velocity.y < 0) {
    position.y = m_GroundHeight;
    m_Velocity *= Vector3(kBounce, -kBounce, kBounce);
    m_Spin *= kBounce;
  }
  Owner()->SetLocalPosition(position);
  Owner()->Rotate(m_Spin * seconds);
  // Full size until 0.4 seconds are left; at 0.1 it is a quarter.
  Owner()->SetLocalScale(m_Scale * Clamp01(m_TimeLeft / kShrinkTime));
}

}  // namespace engine

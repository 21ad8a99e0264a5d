/*
 * Keeps each proxy as a leaf in the tree of its layer, or in one shared tree while it is parked.
 * Leaves are filed with some slack, so small moves need no change to a tree. Both searches walk
 * the chosen trees and skip branches whose volume the box or line misses. Their answers are
 * candidates, since slack and boxes take in more than the shapes do.
 */
#include "engine/physics/collider_index.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>
#include <bit>

#include "engine/physics/bullet_math.h"

namespace engine {
namespace {

// Pooled objects lie heaped on one spot, which would spoil the balance of their layers' trees.
constexpr int kParkedTree = 32;
// Room to move in before a collider is filed anew.
constexpr float kSlack = 0.3f;

btDbvtVolume ToVolume(const Bounds& bounds) {
  return btDbvtVolume::FromCE(ToBullet(bounds.Center), ToBullet(bounds.Extents));
}

}  // namespace

// The extra tree, at index 32, holds the parked proxies.
ColliderIndex::ColliderIndex() : m_Trees(std::make_unique<btDbvt[]>(kParkedTree + 1)) {}

ColliderIndex::~ColliderIndex() = default;

void ColliderIndex::Update(ColliderProxy& proxy) {
  const Bounds bounds = proxy.Shape.WorldBounds();
  const int tree = proxy.IsParked ? kParkedTree : proxy.Acts.Layer;
  const bool exists = !proxy.Shape.IsEmpty() && LayerBit(proxy.Acts.Layer) != 0;
  // A shape of half size 0.5 is filed as 0.8 and may drift 0.3 before it is filed again. A change
  // of tree forces that at once.
  if (exists && proxy.Leaf && tree == proxy.Tree && proxy.Leaf->volume.Contain(ToVolume(bounds))) return;
  Remove(proxy);
  if (!exists) return;
  proxy.Tree = tree;
  proxy.Leaf = m_Trees[tree].insert(ToVolume({bounds.Center, bounds.Extents + kSlack}), &proxy);
}

void ColliderIndex::Remove(ColliderProxy& proxy) {
  // Clearing the leaf makes a second removal do nothing.
  if (proxy.Leaf) m_Trees[proxy.Tree].remove(std::exchange(proxy.Leaf, nullptr));
}

void ColliderIndex::Descend(const btDbvtNode& node, LayerMask layers, auto& meets) {
  if (!meets(node.volume)) return;
  if (node.isinternal()) {
    Descend(*node.childs[0], layers, meets);
    Descend(*node.childs[1], layers, meets);
    return;
  }
  auto* proxy = static_cast<ColliderProxy*>(node.data);
  // The parked tree mixes layers, so the mask is tested for each leaf as well.
  if (layers & LayerBit(proxy->Acts.Layer)) m_Found.push_back(proxy);
}

std::span<ColliderProxy* const> ColliderIndex::Search(LayerMask layers, auto meets) {
  m_Found.clear();
  // Visits the set bits from the lowest up: layers 0 and 2 give trees 0, 2 and 32. The parked
  // tree's bit needs the 64-bit type.
  for (uint64_t trees = layers | uint64_t{1} << kParkedTree; trees != 0; trees &= trees - 1) {
    if (const btDbvtNode* root = m_Trees[std::countr_zero(trees)].m_root) Descend(*root, layers, meets);
  }
  return m_Found;
}

std::span<ColliderProxy* const> ColliderIndex::Within(const Bounds& bounds, LayerMask layers) {
  return Search(layers, [box = ToVolume(bounds)](const btDbvtVolume& volume) { return Intersect(volume, box); });
}

std::span<ColliderProxy* const> ColliderIndex::Along(const geometry::Sweep& sweep, LayerMask layers) {
  Vector3 pace;  // Distance along the line for each unit along an axis.
  // A huge number rather than infinity, since infinity times a distance of zero would not be a
  // number.
  for (int i = 0; i < 3; ++i) pace[i] = sweep.Direction[i] != 0 ? 1 / sweep.Direction[i] : BT_LARGE_FLOAT;
  return Search(layers, [&](const btDbvtVolume& volume) {
    const Vector3 toMin = (FromBullet(volume.Mins()) - sweep.Radius - sweep.Origin) * pace;
    const Vector3 toMax = (FromBullet(volume.Maxs()) + sweep.Radius - sweep.Origin) * pace;
    const Vector3 enter = glm::min(toMin, toMax);
    const Vector3 leave = glm::max(toMin, toMax);
    // The line is in the box while it is between all three pairs of faces. Entering at 2, 3 and -1
    // and leaving at 5, 4 and 9, it is inside from 3 to 4: a length of 3.5 meets the box and 2.5
    // does not.
    return std::max({enter.x, enter.y, enter.z, 0.0f}) <= std::min({leave.x, leave.y, leave.z, sweep.Length});
  });
}

}  // namespace engine

/*
 * Checks that SplitMesh cuts a mesh into even shards without losing triangles, and that
 * Debris::Shatter swaps an object for short-lived pieces. The second test counts living scene
 * objects before and after, so a piece that outlives its time shows up as a difference.
 */
#include "engine/animation/debris.h"

#include <gmock/gmock.h>

#include "engine/animation/mesh_splitter.h"
#include "engine/scene/loop.h"
#include "support/shapes.h"
#include "support/support.h"

namespace engine {
namespace {

TEST(Debris, ShardsAreCompactAndHoldEveryTriangleFromBothSides) {
  size_t triangles = 0;
  const std::vector<Shard> shards = SplitMesh(*support::GridMesh(8, 4), 4);
  ASSERT_EQ(shards.size(), 4u);
  for (const Shard& shard : shards) {
    triangles += shard.Shape->TriangleCount();
    // Four shards of an 8 by 8 grid are its quarters: 4 by 4 each, with centres 2 from the middle
    // on both axes.
    EXPECT_LT(Distance(shard.Shape->LocalBounds.Size(), {4, 0, 4}), 1e-4f);
    EXPECT_LT(Distance(glm::abs(shard.Offset), {2, 0, 2}), 1e-4f);
  }
  EXPECT_EQ(triangles, 2 * 32u);
  // This grid has just two triangles, so five shards cannot be had.
  EXPECT_EQ(SplitMesh(*support::GridMesh(8, 1), 5).size(), 2u);
}

TEST(Debris, PiecesReplaceTheObjectStayAboveGroundAndExpire) {
  support::SpawnGround();
  const Handle<SceneObject> monster = support::Spawn("{model: monster_crawler, position: [9, 0, 9]}");
  const int objectsBefore = SceneObject::LivingCount();
  Debris::Shatter(*monster, 6);
  EXPECT_FALSE(monster->IsActive());
  EXPECT_EQ(Debris::LivingCount(), 6);
  Loop::RunSeconds(1);
  for (const SceneObject* object : SceneObject::Roots()) EXPECT_GE(object->Position().y, 0);

  for (int death = 0; death < 100; ++death) {
    // Shatter leaves the object inactive, so it is woken before each new death. The 600 pieces
    // asked for must stop at the limit.
    monster->SetActive(true);
    Debris::Shatter(*monster, 6);
  }
  EXPECT_EQ(Debris::LivingCount(), Debris::kMaxPieces);
  Loop::RunSeconds(2);
  EXPECT_EQ(SceneObject::LivingCount(), objectsBefore);
}

}  // namespace
}  // namespace engine

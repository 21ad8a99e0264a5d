/*
 * Builds Bullet's bounding volume tree over a mesh and shares it among users of the same mesh.
 * `Of` looks for a living tree before it makes one, and `VisitAlong` hands the triangles near a
 * path to the visitor through a small callback adapter.
 */
#include "engine/physics/triangle_tree.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include <unordered_map>

#include "engine/assets/mesh.h"
#include "engine/physics/bullet_math.h"

namespace engine {
namespace {

class VisitingCallback : public btTriangleCallback {
 public:
  explicit VisitingCallback(const TriangleTree::Visitor& visit) : m_Visit(visit) {}

  // Bullet calls this for triangles whose bounds qualify, so the visitor still has to test the
  // triangle itself.
  void processTriangle(btVector3* corners, int, int) override {
    m_Visit({FromBullet(corners[0]), FromBullet(corners[1]), FromBullet(corners[2])});
  }

 private:
  const TriangleTree::Visitor& m_Visit;
};

}  // namespace

std::shared_ptr<const TriangleTree> TriangleTree::Of(const std::shared_ptr<const Mesh>& mesh) {
  // A living tree keeps its mesh alive, so a reused address can only find an expired entry.
  static std::unordered_map<const Mesh*, std::weak_ptr<const TriangleTree>> trees;
  if (!mesh || mesh->Indices.empty()) return nullptr;
  auto tree = trees[mesh.get()].lock();
  if (!tree) trees[mesh.get()] = tree = std::make_shared<TriangleTree>(mesh);
  return tree;
}

TriangleTree::TriangleTree(std::shared_ptr<const Mesh> mesh)
    : m_Mesh(std::move(mesh)), m_Triangles(std::make_unique<btTriangleMesh>()) {
  const auto corner = [&](size_t i) { return ToBullet(m_Mesh->Vertices[m_Mesh->Indices[i]].Position); };
  // Indices are taken in threes, so their count must be a multiple of three.
  for (size_t i = 0; i < m_Mesh->Indices.size(); i += 3)
    m_Triangles->addTriangle(corner(i), corner(i + 1), corner(i + 2));
  m_Shape = std::make_unique<btBvhTriangleMeshShape>(m_Triangles.get(), /*useQuantizedAabbCompression=*/true);
}

// Defined here, where the Bullet types that the header merely declares are complete.
TriangleTree::~TriangleTree() = default;

void TriangleTree::VisitAlong(Vector3 from, Vector3 to, Vector3 reach, const Visitor& visit) const {
  VisitingCallback callback(visit);
  // A short path is cheaper as one box, and Bullet cannot follow a path of no length.
  constexpr float kShortPath = 2;
  // From (0, 0, 0) to (1, 0, 1) with a reach of 0.5, the box runs from (-0.5, -0.5, -0.5) to (1.5,
  // 0.5, 1.5). On a long diagonal such a box would take in far too many triangles.
  if (glm::distance(from, to) < kShortPath) {
    m_Shape->processAllTriangles(&callback, ToBullet(glm::min(from, to) - reach), ToBullet(glm::max(from, to) + reach));
  } else {
    m_Shape->performConvexcast(&callback, ToBullet(from), ToBullet(to), ToBullet(-reach), ToBullet(reach));
  }
}

}  // namespace engine

/// A mesh's triangles, indexed so that those near a line or a box are found quickly.
#pragma once

#include <functional>
#include <memory>

#include "engine/physics/geometry.h"

class btBvhTriangleMeshShape;
class btTriangleMesh;

namespace engine {

struct Mesh;

class TriangleTree {
 public:
  using Visitor = std::function<void(const geometry::Triangle&)>;

  /// The tree of a mesh, shared while anything uses it; none for a mesh without triangles.
  static std::shared_ptr<const TriangleTree> Of(const std::shared_ptr<const Mesh>& mesh);

  explicit TriangleTree(std::shared_ptr<const Mesh> mesh);
  ~TriangleTree();

  const Mesh& Source() const { return *m_Mesh; }
  /// Visits at least the triangles that a box of the given half size meets on its way. All in the mesh's own space.
  void VisitAlong(Vector3 from, Vector3 to, Vector3 reach, const Visitor& visit) const;
  btBvhTriangleMeshShape& Shape() const { return *m_Shape; }

 private:
  std::shared_ptr<const Mesh> m_Mesh;
  std::unique_ptr<btTriangleMesh> m_Triangles;
  std::unique_ptr<btBvhTriangleMeshShape> m_Shape;
};

}  // namespace engine

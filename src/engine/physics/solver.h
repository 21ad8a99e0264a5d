/// Bullet's rigid-body solver, which keeps solid shapes out of one another. Forces are applied by `RigidBody`.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/physics/placed_shape.h"

class btCollisionShape;
class btRigidBody;

namespace engine {

class Solver {
 public:
  Solver();
  ~Solver();

  void Step(float seconds);

 private:
  friend class SolverBody;
  struct World;
  std::unique_ptr<World> m_World;
};

/// Shapes that move as one about the centre of the first. Cheap enough to make anew whenever one of them changes.
class SolverBody {
 public:
  struct Traits {
    float Mass = 0;  ///< 0 for a body that never gives way.
    int Layer = 0;
    uint32_t CollidesWith = 0;
    bool Turns = true;

    bool operator==(const Traits&) const = default;
  };

  SolverBody(Solver& solver, std::span<const PlacedShape* const> shapes, const Traits& traits);
  ~SolverBody();

  bool IsMadeOf(size_t shapeCount, const Traits& traits) const {
    return shapeCount == m_ShapeCount && traits == m_Traits;
  }
  /// Moves and turns a pose as the last step moved and turned the body.
  void Carry(Vector3& position, Quaternion& rotation) const;
  Vector3 Velocity() const;
  Vector3 AngularVelocity() const;
  /// Before each step.
  void SetVelocities(Vector3 linear, Vector3 angular);

 private:
  btCollisionShape* AddShape(const PlacedShape& shape, bool moves);

  Solver& m_Solver;
  size_t m_ShapeCount;
  Traits m_Traits;
  Vector3 m_CenterBeforeStep;
  Quaternion m_RotationBeforeStep;
  std::shared_ptr<const TriangleTree> m_Triangles;
  std::vector<std::unique_ptr<btCollisionShape>> m_Shapes;
  std::unique_ptr<btRigidBody> m_Body;
};

}  // namespace engine

/*
 * Wraps a Bullet world without gravity, so that bodies move by the velocities they are given and
 * by their contacts. A `SolverBody` turns placed shapes into Bullet shapes and joins the world
 * when made; it leaves when destroyed, so it must go before its `Solver`. For each step the caller
 * sets the velocities, which also notes the pose, then calls `Step`, then reads the new velocities
 * and lets `Carry` apply the change of pose.
 */
#include "engine/physics/solver.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/physics/bullet_math.h"
#include "engine/physics/triangle_tree.h"

namespace engine {
namespace {

// Half the side of the cube that the broadphase divides into its grid; Bullet clamps positions
// outside it to the edge.
constexpr float kWorldReach = 2000;
constexpr unsigned short kMaxBodies = 16384;
constexpr float kFriction = 0.75f;  // Two bodies rub with the product of theirs.

// A fixed mesh stands at its own origin, because its triangles are in mesh space. Anything else, a
// moving mesh included, stands at the centre of its hull.
btTransform FrameOf(const PlacedShape& shape, bool moves) {
  const Vector3 origin = shape.Triangles && !moves ? shape.MeshOrigin : shape.Hull.Center;
  return btTransform(ToBullet(glm::normalize(glm::quat_cast(shape.Hull.Axes))), ToBullet(origin));
}

}  // namespace

struct Solver::World {
  btDefaultCollisionConfiguration Configuration;
  btCollisionDispatcher Dispatcher{&Configuration};
  // Not the usual tree, which balances itself by comparing addresses: runs must repeat exactly.
  btAxisSweep3 Broadphase{ToBullet(Vector3(-kWorldReach)), ToBullet(Vector3(kWorldReach)), kMaxBodies, nullptr,
                          /*disableRaycastAccelerator=*/true};
  btSequentialImpulseConstraintSolver Impulses;
  // Last, because it points to the members above and has to be destroyed before them.
  btDiscreteDynamicsWorld Dynamics{&Dispatcher, &Broadphase, &Impulses, &Configuration};
};

Solver::Solver() : m_World(std::make_unique<World>()) {
  m_World->Dynamics.setGravity({0, 0, 0});
  // Bodies without mass are put to sleep when added, so their bounding boxes are not worked out
  // again in each step.
  m_World->Dynamics.setForceUpdateAllAabbs(false);
}

Solver::~Solver() = default;

// With no substeps allowed, Bullet takes a single step of exactly this length instead of dividing
// it into fixed ones.
void Solver::Step(float seconds) { m_World->Dynamics.stepSimulation(seconds, /*maxSubSteps=*/0); }

SolverBody::SolverBody(Solver& solver, std::span<const PlacedShape* const> shapes, const Traits& traits)
    : m_Solver(solver), m_ShapeCount(shapes.size()), m_Traits(traits) {
  const bool moves = traits.Mass > 0;
  // The first shape gives the body its frame, so there must be at least one.
  const btTransform frame = FrameOf(*shapes[0], moves);
  if (shapes.size() == 1) {
    AddShape(*shapes[0], moves);
  } else {
    auto compound = std::make_unique<btCompoundShape>(/*enableDynamicAabbTree=*/false);
    for (const PlacedShape* shape : shapes) {
      // Children are placed relative to the first shape: with unturned shapes at x = 3 and x = 5,
      // the second child sits at x = 2. The compound does not own them; `m_Shapes` does.
      compound->addChildShape(frame.inverseTimes(FrameOf(*shape, moves)), AddShape(*shape, moves));
    }
    m_Shapes.push_back(std::move(compound));
  }

  btRigidBody::btRigidBodyConstructionInfo info(traits.Mass, nullptr, m_Shapes.back().get());
  // Inertia left at zero makes Bullet use a zero inverse inertia, so no contact can turn the body.
  if (moves && traits.Turns) info.m_collisionShape->calculateLocalInertia(traits.Mass, info.m_localInertia);
  info.m_startWorldTransform = frame;
  info.m_friction = kFriction;
  m_Body = std::make_unique<btRigidBody>(info);
  if (moves) {
    // A body that moves more than its own thickness in a step is swept, or it would fall through the ground.
    const Vector3 half = shapes[0]->Hull.Core + shapes[0]->Hull.Radius;
    // This is half of the smallest extent: a capsule with a core of (0, 0.5, 0) and a radius of
    // 0.3 gives 0.3, and is swept as a sphere of 0.15.
    const float thickness = std::min({half.x, half.y, half.z});
    m_Body->setCcdMotionThreshold(thickness);
    m_Body->setCcdSweptSphereRadius(thickness / 2);
    m_Body->setActivationState(DISABLE_DEACTIVATION);
  }
  // Two bodies meet only if each one's mask holds the other's layer bit; layer 3 is bit value 8.
  m_Solver.m_World->Dynamics.addRigidBody(m_Body.get(), 1 << traits.Layer, traits.CollidesWith);
}

// The world keeps a bare pointer, so the body has to leave before `m_Body` frees it.
SolverBody::~SolverBody() { m_Solver.m_World->Dynamics.removeRigidBody(m_Body.get()); }

// The pose need not lie at the body's centre, so its offset is turned too. If the centre goes from
// x = 0 to x = 1 with a quarter turn about z, a position of (2, 0, 0) becomes (1, 2, 0).
void SolverBody::Carry(Vector3& position, Quaternion& rotation) const {
  const Quaternion turn = FromBullet(m_Body->getOrientation()) * Inverse(m_RotationBeforeStep);
  position = FromBullet(m_Body->getCenterOfMassPosition()) + turn * (position - m_CenterBeforeStep);
  rotation = glm::normalize(turn * rotation);
}

Vector3 SolverBody::Velocity() const { return FromBullet(m_Body->getLinearVelocity()); }
Vector3 SolverBody::AngularVelocity() const { return FromBullet(m_Body->getAngularVelocity()); }

void SolverBody::SetVelocities(Vector3 linear, Vector3 angular) {
  m_CenterBeforeStep = FromBullet(m_Body->getCenterOfMassPosition());
  m_RotationBeforeStep = FromBullet(m_Body->getOrientation());
  m_Body->setLinearVelocity(ToBullet(linear));
  m_Body->setAngularVelocity(ToBullet(angular));
}

btCollisionShape* SolverBody::AddShape(const PlacedShape& shape, bool moves) {
  const geometry::Convex& hull = shape.Hull;
  if (shape.Triangles && !moves) {
    m_Triangles = shape.Triangles;
    m_Shapes.push_back(
        std::make_unique<btScaledBvhTriangleMeshShape>(&m_Triangles->Shape(), ToBullet(shape.MeshScale)));
  } else if (hull.Radius == 0) {
    m_Shapes.push_back(std::make_unique<btBoxShape>(ToBullet(hull.Core)));
  } else if (hull.Core.y == 0) {
    m_Shapes.push_back(std::make_unique<btSphereShape>(hull.Radius));
  } else {
    // Bullet's height excludes the round ends: a core of 0.5 and a radius of 0.3 give a height of
    // 1 and a full length of 1.6.
    m_Shapes.push_back(std::make_unique<btCapsuleShape>(hull.Radius, 2 * hull.Core.y));
  }
  return m_Shapes.back().get();
}

}  // namespace engine

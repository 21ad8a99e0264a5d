/*
 * Holds the motion of a body and applies forces, drag and gravity to it. PhysicsWorld calls Drift
 * on free bodies without a solid collider; for the others it calls Accelerate, runs the solver and
 * then calls Follow to take over the result. Changes to the velocities pass through the setters,
 * which turn away non-finite values and leave kinematic bodies alone; SetKinematic itself just
 * clears them. Forces add up until the world's step clears them.
 */
#include "engine/physics/rigid_body.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

// Masses are divided by, so one of zero or less is raised to this.
constexpr float kMinMass = 1e-4f;
constexpr float kMaxSpin = 7;  // Radians a second.

const Registered<RigidBody> kTypes;

// One infinite or NaN component is enough to fail, as is one so large that its square overflows.
bool IsFinite(Vector3 vector) { return std::isfinite(LengthSquared(vector)); }

}  // namespace

void RigidBody::SetKinematic(bool kinematic) {
  m_Kinematic = kinematic;
  // Otherwise the body would take up its old motion once it is free again.
  if (kinematic) m_Velocity = m_AngularVelocity = m_Force = kZero;
}

void RigidBody::SetVelocity(Vector3 velocity) {
  if (!m_Kinematic && IsFinite(velocity)) m_Velocity = velocity;
}

void RigidBody::SetAngularVelocity(Vector3 velocity) {
  // Limits the length but keeps the direction: a spin of 10 becomes 7 about the same axis.
  if (!m_Kinematic && IsFinite(velocity)) m_AngularVelocity = MoveTowards(kZero, velocity, kMaxSpin);
}

void RigidBody::AddForce(Vector3 force) {
  if (!m_Kinematic && IsFinite(force)) m_Force += force;
}

void RigidBody::AddImpulse(Vector3 impulse) { SetVelocity(m_Velocity + impulse / SafeMass()); }

void RigidBody::AddImpulseAt(Vector3 impulse, Vector3 worldPoint) {
  AddImpulse(impulse);
  const Handle<Collider> collider = Owner()->GetComponentInChildren<Collider>();
  const Bounds bounds = collider ? collider->WorldBounds() : Bounds{Owner()->Position(), kOne};
  // For a cube of side s the squared half sizes add up to 3/4 s², and 2/9 of that is the s²/6 of a
  // solid cube. Mass 1 and side 1 give 0.167.
  const float inertia = SafeMass() * LengthSquared(bounds.Extents) * 2 / 9;  // As a cube of that size.
  SetAngularVelocity(m_AngularVelocity + Cross(worldPoint - bounds.Center, impulse) / inertia);
}

void RigidBody::Describe(Type<RigidBody>& type) {
  type.Field("Mass", &RigidBody::Mass);
  type.Field("Drag", &RigidBody::Drag);
  type.Field("AngularDrag", &RigidBody::AngularDrag);
  type.Field("UseGravity", &RigidBody::UseGravity);
  type.Field("FreezeRotation", &RigidBody::FreezeRotation);
  type.Field("IsKinematic", &RigidBody::m_Kinematic);
}

void RigidBody::OnCreated() {
  // Colliders that were there first have to look for their body again now that this one exists.
  for (const Handle<Collider>& collider : Owner()->GetComponentsInChildren<Collider>()) collider->FindBody();
}

void RigidBody::OnEnabled() { PhysicsWorld::Instance().Bodies.Add(this); }

void RigidBody::OnDisabled() { PhysicsWorld::Instance().Bodies.Remove(this); }

float RigidBody::SafeMass() const { return std::max(Mass, kMinMass); }

void RigidBody::Accelerate(float seconds) {
  const Vector3 gravity = UseGravity ? PhysicsWorld::Instance().Settings.Gravity : kZero;
  // Drag of 2 over 0.02 seconds keeps 0.96 of the velocity. The clamp stops a large drag or a long
  // step from reversing it.
  SetVelocity((m_Velocity + (gravity + m_Force / SafeMass()) * seconds) * Clamp01(1 - Drag * seconds));
  SetAngularVelocity(FreezeRotation ? kZero : m_AngularVelocity * Clamp01(1 - AngularDrag * seconds));
}

void RigidBody::Drift(float seconds) {
  Accelerate(seconds);
  if (m_Velocity != kZero) Owner()->SetPosition(Owner()->Position() + m_Velocity * seconds);
  // Without a spin there is no axis to turn about.
  if (m_AngularVelocity == kZero) return;
  const float degrees = Length(m_AngularVelocity) * seconds * kRadToDeg;
  Owner()->SetRotation(glm::normalize(AngleAxis(degrees, m_AngularVelocity) * Owner()->Rotation()));
}

// Moves the owner as the solver moved its body. The setters then cap the spin again, and keep the
// previous velocity if the solver's is not finite.
void RigidBody::Follow(const SolverBody& solved) {
  Vector3 position = Owner()->Position();
  Quaternion rotation = Owner()->Rotation();
  solved.Carry(position, rotation);
  Owner()->SetPosition(position);
  Owner()->SetRotation(rotation);
  SetVelocity(solved.Velocity());
  SetAngularVelocity(solved.AngularVelocity());
}

}  // namespace engine

/// Lets an object fall, fly and be pushed, and lets its colliders make contacts.
#pragma once

#include "engine/scene/component.h"

namespace engine {

class SolverBody;

/// A free body is moved by each physics step and never sleeps. Writing its pose teleports it and keeps its velocity.
/// A kinematic one is moved by its pose alone: its velocities read zero and it ignores pushes.
class RigidBody : public Component {
 public:
  float Mass = 1;
  float Drag = 0;  ///< The share of velocity lost in a second.
  float AngularDrag = 0.05f;
  bool UseGravity = true;
  bool FreezeRotation = false;

  bool IsKinematic() const { return m_Kinematic; }
  /// Leaves UseGravity alone.
  void SetKinematic(bool kinematic);

  Vector3 Velocity() const { return m_Velocity; }
  void SetVelocity(Vector3 velocity);
  /// In radians a second.
  Vector3 AngularVelocity() const { return m_AngularVelocity; }
  void SetAngularVelocity(Vector3 velocity);

  /// Acts throughout the next physics step.
  void AddForce(Vector3 force);
  /// Changes the velocity by impulse / Mass at once.
  void AddImpulse(Vector3 impulse);
  /// The same, and sets the body spinning.
  void AddImpulseAt(Vector3 impulse, Vector3 worldPoint);

  static void Describe(Type<RigidBody>& type);

 private:
  friend class PhysicsWorld;

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

  bool IsFree() const { return !m_Kinematic && IsActiveAndEnabled(); }
  float SafeMass() const;
  /// Gravity, forces and drag.
  void Accelerate(float seconds);
  /// The step of a body that has nothing solid to collide with.
  void Drift(float seconds);
  /// The step of one that has: it takes over what the solver found.
  void Follow(const SolverBody& solved);

  bool m_Kinematic = false;
  bool m_HasSolidCollider = false;
  Vector3 m_Velocity;
  Vector3 m_AngularVelocity;
  Vector3 m_Force;
};

}  // namespace engine

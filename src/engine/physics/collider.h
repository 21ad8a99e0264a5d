/// Shapes that queries hit and that make contacts. Their fields may be changed at any time.
#pragma once

#include "engine/assets/mesh_shape.h"
#include "engine/physics/placed_shape.h"
#include "engine/scene/component.h"

namespace engine {

class RigidBody;
struct ColliderProxy;

class Collider : public Component {
 public:
  /// A trigger reports what overlaps it and stops nothing. Queries hit it all the same.
  bool IsTrigger = false;

  /// These three use the object's present pose, where queries use that of the last physics step.
  virtual PlacedShape Place() const = 0;
  Bounds WorldBounds() const { return Place().WorldBounds(); }
  /// The point itself when it is inside.
  Vector3 ClosestPoint(Vector3 point) const { return Place().ClosestPoint(point); }

  /// The rigid body on this object or its nearest ancestor with one.
  Handle<RigidBody> Body() const { return m_Body; }

  static void Describe(Type<Collider>& type);

 protected:
  /// A box with round edges, from sizes that are already scaled and a centre that is not.
  PlacedShape PlaceConvex(Vector3 localCenter, Vector3 core, float radius) const;

 private:
  friend class RigidBody;

  void OnEnabled() override;
  void OnDisabled() override;
  void OnParentChanged() override { FindBody(); }
  void FindBody();

  Handle<RigidBody> m_Body;
  ColliderProxy* m_Proxy = nullptr;
};

class BoxCollider : public Collider {
 public:
  Vector3 Center;
  Vector3 Size = kOne;

  PlacedShape Place() const override;
  static void Describe(Type<BoxCollider>& type);
};

class SphereCollider : public Collider {
 public:
  Vector3 Center;
  float Radius = 0.5f;

  PlacedShape Place() const override;
  static void Describe(Type<SphereCollider>& type);
};

/// Stands along the object's y.
class CapsuleCollider : public Collider {
 public:
  Vector3 Center;
  float Radius = 0.5f;
  float Height = 2;  ///< From tip to tip.

  PlacedShape Place() const override;
  static void Describe(Type<CapsuleCollider>& type);
};

/// Triangles that rays hit from the front only.
class MeshCollider : public Collider {
 public:
  std::shared_ptr<const Mesh> Shape;  ///< Null takes that of the object's MeshShape.

  PlacedShape Place() const override;
  static void Describe(Type<MeshCollider>& type);

 private:
  mutable std::shared_ptr<const TriangleTree> m_Triangles;
};

/// A component that also derives from this is told, after the physics step, when a contact of its object's colliders
/// (or its rigid body's) begins. One of the two must have a rigid body. It may move, pool or destroy either.
class ContactListener {
 public:
  virtual ~ContactListener() = default;

  /// Either collider is a trigger.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  /// Both are solid, and at least one is on a free body.
  virtual void OnCollisionEnter(Collider& /*other*/) {}
};

}  // namespace engine

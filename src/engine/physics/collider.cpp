/*
 * Turns a collider's fields and its object's present pose into the placed shape that physics works
 * with. Boxes, spheres and capsules all become a core box with a rounding radius, and a mesh adds
 * its triangles to the box around them. Enabling finds the rigid body and then joins the physics
 * world, which hands out the proxy that disabling gives back.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/assets/template.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/triangle_tree.h"

namespace engine {
namespace {

/// `solid: Layer` makes the meshes that the object has so far, which are its model's, colliders on that layer.
void ReadSolidKey(SceneObject& object, const Data& layer, const Reader&) {
  const auto meshes = object.GetComponentsInChildren<MeshShape>(Search::IncludeInactive);
  if (meshes.empty()) layer.Fail("'solid' must follow 'model'");
  for (const Handle<MeshShape>& mesh : meshes) {
    mesh->Owner()->SetLayer(ReadLayer(layer));
    // A mesh that has a collider already keeps it and gets no second one.
    mesh->Owner()->GetOrAddComponent<MeshCollider>();
  }
}

const TemplateKey kSolidKey("solid", TemplateKey::Stage::Structure, &ReadSolidKey);
const Registered<BoxCollider, SphereCollider, CapsuleCollider, MeshCollider> kTypes;

}  // namespace

void Collider::Describe(Type<Collider>& type) { type.Field("IsTrigger", &Collider::IsTrigger); }

PlacedShape Collider::PlaceConvex(Vector3 localCenter, Vector3 core, float radius) const {
  return {.Hull = {Owner()->TransformPoint(localCenter), glm::mat3_cast(Owner()->Rotation()), core, radius}};
}

void Collider::OnEnabled() {
  // Comes first, so that Body() is already right when the world receives the collider.
  FindBody();
  m_Proxy = PhysicsWorld::Instance().Add(*this);
}

void Collider::OnDisabled() { PhysicsWorld::Instance().Remove(*std::exchange(m_Proxy, nullptr)); }

void Collider::FindBody() { m_Body = Owner()->GetComponentInParent<RigidBody>(); }

// A mirroring scale would make half sizes negative: size 2 at scale -3 must give 3.
PlacedShape BoxCollider::Place() const { return PlaceConvex(Center, glm::abs(Size * Owner()->WorldScale()) / 2.0f, 0); }

void BoxCollider::Describe(Type<BoxCollider>& type) {
  type.Base<Collider>();
  type.Field("Center", &BoxCollider::Center);
  type.Field("Size", &BoxCollider::Size);
}

PlacedShape SphereCollider::Place() const {
  // A sphere stays round under uneven scale and takes the largest axis: radius 0.5 at scale (1, 2,
  // 3) becomes 1.5.
  const Vector3 radii = glm::abs(Radius * Owner()->WorldScale());
  return PlaceConvex(Center, kZero, std::max({radii.x, radii.y, radii.z}));
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
  type.Base<Collider>();
  type.Field("Center", &SphereCollider::Center);
  type.Field("Radius", &SphereCollider::Radius);
}

PlacedShape CapsuleCollider::Place() const {
  const Vector3 half = glm::abs(Vector3(Radius, Height / 2, Radius) * Owner()->WorldScale());
  const float radius = std::max(half.x, half.z);
  // The core is what remains of the half height after the round cap: radius 0.5 and height 2 leave
  // 0.5. A capsule wider than it is tall becomes a sphere.
  return PlaceConvex(Center, {0, std::max(half.y - radius, 0.0f), 0}, radius);
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
  type.Base<Collider>();
  type.Field("Center", &CapsuleCollider::Center);
  type.Field("Radius", &CapsuleCollider::Radius);
  type.Field("Height", &CapsuleCollider::Height);
}

PlacedShape MeshCollider::Place() const {
  // The tree is kept between calls, and looked up again when there is none yet or when Shape names
  // another mesh.
  if (!m_Triangles || (Shape && Shape.get() != &m_Triangles->Source())) {
    const Handle<MeshShape> drawn = GetComponent<MeshShape>();
    m_Triangles = TriangleTree::Of(Shape || !drawn ? Shape : drawn->Shape);
  }
  // Without a mesh, the shape is a single point at the object's position.
  if (!m_Triangles) return PlaceConvex(kZero, kZero, 0);
  const Bounds& bounds = m_Triangles->Source().LocalBounds;
  const Vector3 scale = Owner()->WorldScale();
  // The hull's axes already hold the rotation, so the triangles need just position and scale
  // besides.
  return {PlaceConvex(bounds.Center, glm::abs(bounds.Extents * scale), 0).Hull, m_Triangles, Owner()->Position(),
          scale};
}

void MeshCollider::Describe(Type<MeshCollider>& type) {
  type.Base<Collider>();
  type.Field("Shape", &MeshCollider::Shape);
}

}  // namespace engine

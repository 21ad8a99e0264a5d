/*
 * Feeds the scene into NavWorld. A surface collects the triangles of its fixed colliders, bakes
 * them once into a shared mesh and sets that mesh when enabled; an obstacle is listed just while
 * it is enabled.
 */
#include "engine/navigation/nav_surface.h"

#include "engine/navigation/nav_world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace engine {
namespace {

const Registered<NavSurface, NavObstacle> kTypes;

std::vector<geometry::Triangle> GroundBelow(const SceneObject& object) {
  std::vector<geometry::Triangle> ground;
  for (const Handle<Collider>& collider : object.GetComponentsInChildren<Collider>()) {
    const bool isFixed = !collider->Owner()->GetComponentInParent<RigidBody>();
    if (isFixed && collider->IsEnabled() && !collider->IsTrigger) collider->Place().AppendTriangles(ground);
  }
  return ground;
}

}  // namespace

void NavSettings::Describe(Type<NavSettings>& type) {
  type.Field("CellSize", &NavSettings::CellSize);
  type.Field("AgentRadius", &NavSettings::AgentRadius);
  type.Field("AgentHeight", &NavSettings::AgentHeight);
  type.Field("MaxSlope", &NavSettings::MaxSlope);
  type.Field("MaxStep", &NavSettings::MaxStep);
  type.Field("KeepIslands", &NavSettings::KeepIslands);
}

void NavSurface::Describe(Type<NavSurface>& type) { type.Field("Bake", &NavSurface::Bake); }

void NavSurface::OnEnabled() {
  // Does nothing if BakeAhead has already begun, and get then waits for that thread. Otherwise the
  // deferred bake runs inside get, on this thread. An exception from the bake comes out of get as
  // well.
  BeginBake(std::launch::deferred);
  NavWorld::Instance().SetMesh(m_Mesh.get());
}

void NavSurface::BeginBake(std::launch policy) {
  if (m_Mesh.valid()) return;
  // The captures are filled right here, so the scene is read on the calling thread and the bake
  // works on copies.
  m_Mesh = std::async(policy, [ground = GroundBelow(*Owner()), settings = Bake] {
    return std::make_shared<const NavMesh>(ground, settings);
  });
}

void NavObstacle::Describe(Type<NavObstacle>& type) { type.Field("Radius", &NavObstacle::Radius); }

void NavObstacle::OnEnabled() { NavWorld::Instance().Obstacles.Add(this); }

void NavObstacle::OnDisabled() { NavWorld::Instance().Obstacles.Remove(this); }

}  // namespace engine

/// What a scene gives to navigation: the ground, and the obstacles on it.
#pragma once

#include <future>
#include <memory>

#include "engine/navigation/nav_settings.h"
#include "engine/scene/component.h"

namespace engine {

class NavMesh;

/// Enabling it makes its ground the current map, which it stays until another takes over: there is never a moment
/// without ground between two maps. It is baked once, from the solid colliders without a rigid body on and below its
/// object.
class NavSurface : public Component {
 public:
  NavSettings Bake;

  static void Describe(Type<NavSurface>& type);

  /// Starts the bake on another thread, so that enabling need not wait for it. The ground must not move afterwards.
  void BakeAhead() { BeginBake(std::launch::async); }

 private:
  void OnEnabled() override;
  void BeginBake(std::launch policy);

  std::shared_future<std::shared_ptr<const NavMesh>> m_Mesh;
};

/// A circle around its object that agents keep out of. It may move or change its radius at any time.
class NavObstacle : public Component {
 public:
  float Radius = 0.5f;

  static void Describe(Type<NavObstacle>& type);

 private:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace engine

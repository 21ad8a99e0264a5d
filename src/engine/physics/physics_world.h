/// The state behind `Physics`: the enabled colliders and bodies, and who touches whom.
#pragma once

#include <memory>
#include <vector>

#include "engine/physics/collider_index.h"
#include "engine/physics/physics_settings.h"
#include "engine/scene/live_list.h"

namespace engine {

class RigidBody;

class PhysicsWorld {
 public:
  static PhysicsWorld& Instance();

  ColliderProxy* Add(Collider& collider);
  void Remove(ColliderProxy& proxy);
  /// Ready for a query.
  ColliderIndex& Index();
  void Step(float seconds);

  const PhysicsSettings Settings;
  LiveList<RigidBody> Bodies;

 private:
  /// A free body and its solid colliders.
  struct FreeSolid {
    RigidBody* Body;
    std::vector<ColliderProxy*> Parts;
  };

  struct Contact {
    ColliderProxy* Older;
    ColliderProxy* Newer;

    bool operator<(const Contact& other) const {
      return std::pair(Older->Serial, Newer->Serial) < std::pair(other.Older->Serial, other.Newer->Serial);
    }
  };

  PhysicsWorld();

  void Refresh(ColliderProxy& proxy);
  std::vector<FreeSolid> GatherFreeSolids();
  void GiveToSolver(std::span<ColliderProxy* const> parts, const RigidBody* body);
  void Solve(const std::vector<FreeSolid>& solids, float seconds);
  /// The layers in which it looks for its contacts. Free bodies on other layers may still find it.
  LayerMask LayersSoughtBy(const ColliderProxy& proxy) const;
  void FindContactsOf(ColliderProxy& proxy, std::vector<Contact>& contacts);
  /// Answers those that have begun.
  std::vector<Contact> UpdateContacts();

  Solver m_Solver;
  ColliderIndex m_Index;
  std::vector<std::unique_ptr<ColliderProxy>> m_Proxies;  ///< Oldest first.
  size_t m_SteppedCount = 0;                              ///< The proxies after these have not seen a step.
  uint64_t m_NextSerial = 0;
  std::vector<Contact> m_Contacts;  ///< In order.
  bool m_IsStepping = false;
};

}  // namespace engine

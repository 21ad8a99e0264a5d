/// Finds the colliders near a box or a line: one of Bullet's bounding-volume trees for each layer.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/physics/solver.h"
#include "engine/scene/scene_object.h"

struct btDbvt;
struct btDbvtNode;

namespace engine {

class Collider;

/// An enabled collider as the last step saw it.
struct ColliderProxy {
  Collider* Source = nullptr;  ///< Null once it is disabled; the proxy goes with the next step.
  uint64_t Serial = 0;         ///< Orders contacts the same way in every run.

  struct Role {
    int Layer = 0;
    bool IsTrigger = false;
    bool HasBody = false;
    bool IsFree = false;

    bool operator==(const Role&) const = default;
  };
  Role Acts;
  PlacedShape Shape;
  bool IsParked = false;  ///< Below the floor, where there are no contacts.

  bool ContactsAreStale = true;
  bool SolverIsStale = true;
  std::unique_ptr<SolverBody> Solved;

  btDbvtNode* Leaf = nullptr;
  int Tree = 0;
};

/// What a search answers is good until the next search.
class ColliderIndex {
 public:
  ColliderIndex();
  ~ColliderIndex();

  /// Files the proxy under its present shape and layer.
  void Update(ColliderProxy& proxy);
  void Remove(ColliderProxy& proxy);

  std::span<ColliderProxy* const> Within(const Bounds& bounds, LayerMask layers);
  std::span<ColliderProxy* const> Along(const geometry::Sweep& sweep, LayerMask layers);

 private:
  std::span<ColliderProxy* const> Search(LayerMask layers, auto meets);
  void Descend(const btDbvtNode& node, LayerMask layers, auto& meets);

  std::unique_ptr<btDbvt[]> m_Trees;
  std::vector<ColliderProxy*> m_Found;
};

}  // namespace engine

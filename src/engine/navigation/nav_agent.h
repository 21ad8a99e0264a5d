/// Walks an object over the current map.
#pragma once

#include <memory>
#include <optional>

#include "engine/navigation/navigation.h"
#include "engine/scene/component.h"

namespace engine {

class Walker;

/// While enabled it keeps its object on the ground, and moves and yaws it once a frame, by engine time and without
/// inertia. Both may be written from outside as well. Disabling it forgets the destination.
class NavAgent : public Component {
 public:
  float Speed = 3.5f;        ///< At 0 it stands, and cannot be pushed.
  float AngularSpeed = 120;  ///< Degrees a second.
  float Radius = 0.5f;
  float BaseOffset = 0;        ///< The object's height above the ground.
  int AvoidancePriority = 50;  ///< It makes way for those with the same or a smaller number, and for those that stand.
  bool AutoBraking = true;     ///< Slows down over the last steps.

  NavAgent();
  ~NavAgent() override;

  /// Heads for the walkable point nearest to `destination`. Ignored while disabled.
  void SetDestination(Vector3 destination);
  /// There is a destination, but no map to plan on yet.
  bool IsPathPending() const;
  /// Complete, too, while there is no path.
  PathStatus Status() const { return m_Status; }
  float RemainingDistance() const;

  /// Of the last step; the next one finds it anew.
  Vector3 Velocity() const { return m_Velocity; }
  void SetVelocity(Vector3 velocity) { m_Velocity = velocity; }

  static void Describe(Type<NavAgent>& type);

 private:
  friend class NavWorld;

  void OnEnabled() override;
  void OnDisabled() override;

  /// Catches up with a new map, a changed obstacle or an outside move. Answers whether it stands on a map.
  bool Settle();
  /// `push` is the way out of its neighbours.
  void Step(float seconds, Vector3 push);
  void Face(Vector3 direction, float seconds);
  void MoveOwnerToWalker();

  std::unique_ptr<Walker> m_Walker;
  std::optional<Vector3> m_Destination;
  PathStatus m_Status = PathStatus::Complete;
  Vector3 m_Velocity;
  Vector3 m_Heading;
  Vector3 m_OwnerPosition;  ///< As it was left.
  int m_WalkwayVersion = -1;
};

}  // namespace engine

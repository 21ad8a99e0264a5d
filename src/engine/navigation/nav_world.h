/// The state behind navigation: the current map, its obstacles, and the crowd on it.
#pragma once

#include <memory>
#include <vector>

#include "engine/navigation/walker.h"
#include "engine/scene/live_list.h"

class dtProximityGrid;

namespace engine {

class NavAgent;
class NavObstacle;

class NavWorld {
 public:
  static NavWorld& Instance();

  void SetMesh(std::shared_ptr<const NavMesh> mesh);
  /// Takes in what the obstacles have done since the last time.
  void RefreshWalkway();
  const Walkway& CurrentWalkway() const { return m_Walkway; }
  /// Changes whenever paths must be planned anew.
  int WalkwayVersion() const { return m_WalkwayVersion; }

  void Step(float seconds);

  LiveList<NavAgent> Agents;
  LiveList<NavObstacle> Obstacles;

 private:
  /// An agent as the step found it.
  struct Member {
    NavAgent* Agent;
    Vector3 Position;
    float Radius;
    int Priority;
    bool Stands;
  };

  NavWorld();
  ~NavWorld();

  void GatherCrowd();
  Vector3 PushOn(size_t index) const;

  Walkway m_Walkway;
  int m_WalkwayVersion = 0;
  std::vector<Member> m_Crowd;
  std::unique_ptr<dtProximityGrid> m_Grid;
};

}  // namespace engine

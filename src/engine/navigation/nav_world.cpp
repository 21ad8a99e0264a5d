/*
 * Holds the current mesh and the obstacle circles as one walkway, and steps the agents on it. A
 * step refreshes the circles, records where the agents are, and then moves each agent with the
 * push that its neighbours give it. The version goes up when the mesh is set or the circles
 * differ.
 */
#include "engine/navigation/nav_world.h"

#include <recastnavigation/DetourProximityGrid.h>

#include <array>

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/scene/loop.h"

namespace engine {
namespace {

constexpr float kGridCellSize = 4;
// An agent takes an entry in each cell its box touches, up to 4 for a radius of 0.5. Detour drops
// entries beyond the capacity.
constexpr int kGridCapacity = 16384;
constexpr int kMaxNeighbours = 24;

void StepAgents() { NavWorld::Instance().Step(Time::Delta()); }

const FrameSystem kSystem(Phase::Navigation, &StepAgents);

}  // namespace

std::optional<Vector3> Navigation::NearestPoint(Vector3 position, float maxDistance) {
  NavWorld& world = NavWorld::Instance();
  // Obstacles may have moved since the last step.
  world.RefreshWalkway();
  const auto nearest = world.CurrentWalkway().Nearest(position, maxDistance, 0, position);
  return nearest ? std::optional(nearest->Position) : std::nullopt;
}

NavWorld& NavWorld::Instance() {
  static NavWorld& world = *new NavWorld;  // Never freed: agents may still leave it while the process ends.
  return world;
}

NavWorld::NavWorld() : m_Grid(std::make_unique<dtProximityGrid>()) { m_Grid->init(kGridCapacity, kGridCellSize); }

NavWorld::~NavWorld() = default;

void NavWorld::SetMesh(std::shared_ptr<const NavMesh> mesh) {
  m_Walkway.Mesh = std::move(mesh);
  ++m_WalkwayVersion;
  // At once, because a path of the old mesh means nothing on the new one.
  Agents.ForEach([](NavAgent& agent) { agent.Settle(); });
}

void NavWorld::RefreshWalkway() {
  std::vector<KeepOutCircle> circles;
  Obstacles.ForEach([&](const NavObstacle& obstacle) {
    if (obstacle.Radius > 0) circles.push_back({Flat(obstacle.Owner()->Position()), obstacle.Radius});
  });
  // Equal circles keep the version, so obstacles at rest cause no new planning.
  if (circles == m_Walkway.Circles) return;
  m_Walkway.Circles = std::move(circles);
  ++m_WalkwayVersion;
}

/// Not Detour's own crowd, which overshoots on a long stride, has no priorities and is made for a few dozen.
void NavWorld::Step(float seconds) {
  if (Agents.IsEmpty() || seconds <= 0) return;
  RefreshWalkway();
  GatherCrowd();
  // Pushes come from the positions gathered before anyone moved, so they do not depend on the
  // order of the agents. Those that stand are not pushed.
  for (size_t i = 0; i < m_Crowd.size(); ++i) m_Crowd[i].Agent->Step(seconds, m_Crowd[i].Stands ? kZero : PushOn(i));
}

void NavWorld::GatherCrowd() {
  m_Crowd.clear();
  m_Grid->clear();
  Agents.ForEach([&](NavAgent& agent) {
    if (!agent.Settle()) return;
    const Vector3 at = Flat(agent.m_Walker->Position());
    const float radius = agent.Radius;
    // The id in the grid is the index that the agent gets in m_Crowd on the next line.
    m_Grid->addItem(m_Crowd.size(), at.x - radius, at.z - radius, at.x + radius, at.z + radius);
    m_Crowd.push_back({&agent, at, radius, agent.AvoidancePriority, agent.Speed <= 0});
  });
}

Vector3 NavWorld::PushOn(size_t index) const {
  const Member& self = m_Crowd[index];
  const Vector3 min = self.Position - self.Radius;
  const Vector3 max = self.Position + self.Radius;
  std::array<unsigned short, kMaxNeighbours> neighbours;
  const int count = m_Grid->queryItems(min.x, min.z, max.x, max.z, neighbours.data(), kMaxNeighbours);

  Vector3 push;
  for (const size_t otherIndex : std::span(neighbours.data(), count)) {
    const Member& other = m_Crowd[otherIndex];
    if (otherIndex == index || (!other.Stands && other.Priority > self.Priority)) continue;
    const Vector3 away = self.Position - other.Position;
    const float distance = Length(away);
    const float overlap = self.Radius + other.Radius - distance;
    if (overlap <= 0) continue;
    // Two agents on the same spot have no direction between them, so their indices send them
    // opposite ways.
    const Vector3 direction = distance > 0 ? away / distance : (index < otherIndex ? kRight : -kRight);
    const bool bothMakeWay = !other.Stands && other.Priority == self.Priority;
    push += direction * (bothMakeWay ? overlap / 2 : overlap);
  }
  return push;
}

}  // namespace engine

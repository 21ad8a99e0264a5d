/*
 * Moves an object over the ground through a Walker, which plans and walks the path while the
 * object is made to follow it. Settle brings the walker into line with the current map and with
 * moves made from outside, and plans again where needed; Step then makes one frame's move and
 * turn. Both end by noting where they left the object, which is how the next Settle recognises an
 * outside move.
 */
#include "engine/navigation/nav_agent.h"

#include <algorithm>

#include "engine/navigation/nav_world.h"

namespace engine {
namespace {

// Shares of a stride. Neighbours can slow an agent and turn it aside but never stop it, so a crowd cannot jam.
constexpr float kStrongestPush = 0.8f;
constexpr float kBrakingPace = 0.5f;
constexpr float kBrakingDistance = 0.25f;

const Registered<NavAgent> kTypes;

/// A push against the heading also steers around what is in the way, on the side that it already leans to.
Vector3 WithSidestep(Vector3 push, Vector3 heading) {
  // How much of the push opposes the heading. Heading (0, 0, 1) with push (0.1, 0, -1) gives 1,
  // and the push becomes (1.1, 0, -1). A push from dead ahead goes to the right.
  const float against = -Dot(push, heading);
  if (against <= 0) return push;
  const Vector3 right = Cross(kUp, heading);
  return push + right * (Dot(push, right) < 0 ? -against : against);
}

}  // namespace

NavAgent::NavAgent() = default;

NavAgent::~NavAgent() = default;

void NavAgent::SetDestination(Vector3 destination) {
  if (!IsActiveAndEnabled()) return;
  // Otherwise Settle could first plan a path to the old destination.
  m_Destination.reset();
  NavWorld::Instance().RefreshWalkway();
  if (Settle()) m_Status = m_Walker->Plan(destination);
  // Kept even when there is no map to stand on: Settle plans towards it once the walker can be
  // placed.
  m_Destination = destination;
}

bool NavAgent::IsPathPending() const { return m_Destination && !m_Walker->IsPlaced(); }

float NavAgent::RemainingDistance() const { return m_Destination ? m_Walker->RemainingDistance() : 0; }

void NavAgent::Describe(Type<NavAgent>& type) {
  type.Field("Speed", &NavAgent::Speed);
  type.Field("AngularSpeed", &NavAgent::AngularSpeed);
  type.Field("Radius", &NavAgent::Radius);
  type.Field("BaseOffset", &NavAgent::BaseOffset);
  type.Field("AvoidancePriority", &NavAgent::AvoidancePriority);
  type.Field("AutoBraking", &NavAgent::AutoBraking);
}

void NavAgent::OnEnabled() {
  NavWorld& world = NavWorld::Instance();
  // Made on the first enabling and kept through later ones. A destination is set only while
  // enabled, so wherever there is one there is a walker.
  if (!m_Walker) m_Walker = std::make_unique<Walker>(world.CurrentWalkway());
  world.Agents.Add(this);
}

void NavAgent::OnDisabled() {
  NavWorld::Instance().Agents.Remove(this);
  m_Destination.reset();
  m_Status = PathStatus::Complete;
  m_Velocity = m_Heading = kZero;
  m_WalkwayVersion = -1;
}

bool NavAgent::Settle() {
  const int version = NavWorld::Instance().WalkwayVersion();
  // Height is left out, so lifting the object alone does not count as a move.
  const bool displaced = version != m_WalkwayVersion || Flat(Owner()->Position()) != Flat(m_OwnerPosition);
  m_WalkwayVersion = version;
  if (displaced) m_Walker->Place(Owner()->Position(), Radius);
  if (!m_Walker->IsPlaced()) return false;
  // Also records the new position, or the next call would take this correction for another outside
  // move.
  if (displaced) MoveOwnerToWalker();
  if (m_Destination && (displaced || m_Walker->NeedsRestOfPath())) m_Status = m_Walker->Plan(*m_Destination);
  return true;
}

// `seconds` must be above 0, since the velocity is divided by it.
void NavAgent::Step(float seconds, Vector3 push) {
  const Vector3 start = m_Walker->Position();
  float stride = std::max(Speed, 0.0f) * seconds;
  if (stride > 0) {
    // At speed 3.5 and 0.1 seconds the stride is 0.35, and neighbours shift the agent by 0.28 at
    // most. The walk below still gets its full stride. The heading is the one from the step
    // before.
    if (push != kZero) m_Walker->Shift(MoveTowards(kZero, WithSidestep(push, m_Heading), stride * kStrongestPush));
    if (AutoBraking && push == kZero && m_Walker->IsNearEnd(kBrakingDistance)) stride *= kBrakingPace;
    m_Heading = m_Walker->Walk(stride);
    Face(m_Heading, seconds);
  }
  // Measured from the ground really covered, pushes included; it replaces whatever SetVelocity had
  // stored.
  m_Velocity = (m_Walker->Position() - start) / seconds;
  MoveOwnerToWalker();
}

void NavAgent::Face(Vector3 direction, float seconds) {
  if (direction == kZero || AngularSpeed <= 0) return;
  const Vector3 forward = Owner()->Forward();
  // The signed yaw: from +z to +x is 90 degrees. At 120 degrees a second, a step of 0.1 seconds
  // turns by 12 of them.
  const float wanted = std::atan2(Cross(forward, direction).y, Dot(forward, direction)) * kRadToDeg;
  const float turn = Clamp(wanted, -AngularSpeed * seconds, AngularSpeed * seconds);
  // The turn is multiplied from the left, so it is about the world's up whatever the object's
  // tilt. Normalizing keeps rounding errors from building up.
  Owner()->SetRotation(glm::normalize(AngleAxis(turn, kUp) * Owner()->Rotation()));
}

void NavAgent::MoveOwnerToWalker() {
  const Vector3 position = m_Walker->Position() + kUp * BaseOffset;
  if (position != Owner()->Position()) Owner()->SetPosition(position);
  // Read back instead of copied, because Settle compares exactly with what the object reports.
  m_OwnerPosition = Owner()->Position();
}

}  // namespace engine

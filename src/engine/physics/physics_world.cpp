/*
 * Keeps a proxy for each enabled collider and runs the physics step. A step gathers the free
 * bodies with solid colliders, drifts the other free ones, refreshes the proxies, lets the solver
 * move the gathered bodies, and then compares the contacts with those of the last step to report
 * the new ones. Refresh raises the stale flags on a proxy that has changed; GiveToSolver and
 * UpdateContacts do their work only for flagged proxies and lower the flags again. Contacts hold
 * raw pointers to proxies, so proxies are freed only inside Step.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/assets/assets.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace engine {
namespace {

constexpr float kLongestSolverStep = 1.0f / 25;
// The solver leaves bodies that have collided just apart.
constexpr float kCollisionGap = 0.05f;

// A pair needs a free body on either side or, if one is a trigger, at least some body. Two solid
// kinematic colliders thus make no contact, nor do two colliders of the same body. Only b is
// checked for parking, as UpdateContacts never searches for a parked proxy.
bool MayMakeContact(const ColliderProxy& a, const ColliderProxy& b) {
  const bool eitherHasBody = a.Acts.HasBody || b.Acts.HasBody;
  const bool triggers = (a.Acts.IsTrigger || b.Acts.IsTrigger) && eitherHasBody;
  return !b.IsParked && (triggers || a.Acts.IsFree || b.Acts.IsFree) &&
         a.Source->Body().Get() != b.Source->Body().Get();
}

void TellListeners(const SceneObject& object, Collider& other, bool isTrigger) {
  for (Component* component : object.Components()) {
    auto* listener = dynamic_cast<ContactListener*>(component);
    if (!listener || !component->IsActiveAndEnabled()) continue;
    Guarded([&] { isTrigger ? listener->OnTriggerEnter(other) : listener->OnCollisionEnter(other); });
  }
}

/// An earlier handler may have disabled or destroyed either side.
void Report(const ColliderProxy& to, const ColliderProxy& about) {
  if (!to.Source || !about.Source) return;
  const Collider& own = *to.Source;
  Collider& other = *about.Source;
  const bool isTrigger = to.Acts.IsTrigger || about.Acts.IsTrigger;
  TellListeners(*own.Owner(), other, isTrigger);
  // The body's object hears of it too, unless it is the collider's own object, which has just been
  // told.
  if (own.Body() && own.Body()->Owner() != own.Owner()) TellListeners(*own.Body()->Owner(), other, isTrigger);
}

}  // namespace

PhysicsWorld& PhysicsWorld::Instance() {
  static PhysicsWorld& world = *new PhysicsWorld;  // Never freed: colliders may still leave it while the process ends.
  return world;
}

PhysicsWorld::PhysicsWorld() : Settings(PhysicsSettings::Read(Assets::ReadSettings("physics"))) {}

ColliderProxy* PhysicsWorld::Add(Collider& collider) {
  return m_Proxies.emplace_back(std::make_unique<ColliderProxy>(&collider, m_NextSerial++)).get();
}

// The proxy itself stays in m_Proxies until the next step, because m_Contacts may still point to
// it. The stale flag makes UpdateContacts drop those contacts before Step frees the proxy.
void PhysicsWorld::Remove(ColliderProxy& proxy) {
  m_Index.Remove(proxy);
  proxy.Source = nullptr;
  proxy.Solved.reset();
  proxy.ContactsAreStale = true;
}

ColliderIndex& PhysicsWorld::Index() {
  // Only proxies added since the last step are brought up to date here; the older ones stay where
  // that step left them.
  for (size_t i = m_SteppedCount; i < m_Proxies.size(); ++i) Refresh(*m_Proxies[i]);
  return m_Index;
}

void PhysicsWorld::Step(float seconds) {
  // A nested step would free proxies that the list of begun contacts still points to.
  if (m_IsStepping) throw std::logic_error("The physics cannot be stepped from a contact handler");
  // Has to come before the drifting, since it sets the m_HasSolidCollider flags that keep solver
  // bodies from being moved twice.
  const std::vector<FreeSolid> solids = GatherFreeSolids();
  Bodies.ForEach([&](RigidBody& body) {
    if (seconds > 0 && body.IsFree() && !body.m_HasSolidCollider) body.Drift(seconds);
  });
  for (const auto& proxy : m_Proxies) Refresh(*proxy);
  if (seconds > 0 && !solids.empty()) Solve(solids, seconds);
  // Forces act through all the solver's substeps and are dropped only now.
  Bodies.ForEach([](RigidBody& body) {
    body.m_Force = kZero;
    body.m_HasSolidCollider = false;
  });

  const std::vector<Contact> begun = UpdateContacts();
  // UpdateContacts has let go of the removed proxies by now, so they can be freed. Handlers that
  // remove a collider later only clear its Source, which Report checks.
  std::erase_if(m_Proxies, [](const auto& proxy) { return !proxy->Source; });
  m_SteppedCount = m_Proxies.size();
  m_IsStepping = true;
  for (const Contact& contact : begun) {
    Report(*contact.Older, *contact.Newer);
    Report(*contact.Newer, *contact.Older);
  }
  m_IsStepping = false;
}

void PhysicsWorld::Refresh(ColliderProxy& proxy) {
  if (!proxy.Source) return;
  const Collider& collider = *proxy.Source;
  const RigidBody* body = collider.Body();
  const ColliderProxy::Role role{collider.Owner()->Layer(), collider.IsTrigger, body != nullptr,
                                 body && body->IsFree()};
  PlacedShape shape = collider.Place();
  // An unchanged proxy keeps its solver body and its known contacts, which makes resting colliders
  // cheap.
  if (role == proxy.Acts && shape == proxy.Shape) return;

  const Bounds bounds = shape.WorldBounds();
  // A single infinite or NaN component makes the sum non-finite. Such a shape is replaced by an
  // empty one, so that it reaches neither the index nor the solver.
  const bool isFinite = std::isfinite(LengthSquared(bounds.Center) + LengthSquared(bounds.Extents));
  proxy.Acts = role;
  proxy.Shape = isFinite ? std::move(shape) : PlacedShape();
  proxy.IsParked = bounds.Max().y < Settings.Floor;
  proxy.ContactsAreStale = proxy.SolverIsStale = true;
  m_Index.Update(proxy);
}

std::vector<PhysicsWorld::FreeSolid> PhysicsWorld::GatherFreeSolids() {
  std::vector<FreeSolid> solids;
  for (const auto& proxy : m_Proxies) {
    if (!proxy->Source || proxy->Source->IsTrigger) continue;
    RigidBody* body = proxy->Source->Body();
    if (!body || !body->IsFree()) continue;
    // Leaf and IsParked are read next and may be out of date for a collider that is new or has
    // moved.
    Refresh(*proxy);
    if (!proxy->Leaf || proxy->IsParked) continue;
    // The exchange answers false only for a body's first part, so each body gets one entry however
    // many colliders it has.
    if (!std::exchange(body->m_HasSolidCollider, true)) solids.push_back({body, {}});
    std::ranges::find(solids.rbegin(), solids.rend(), body, &FreeSolid::Body)->Parts.push_back(proxy.get());
  }
  return solids;
}

/// The first part keeps the solver's body for them all.
void PhysicsWorld::GiveToSolver(std::span<ColliderProxy* const> parts, const RigidBody* body) {
  ColliderProxy& first = *parts.front();
  const SolverBody::Traits traits{body ? body->SafeMass() : 0, first.Acts.Layer, Settings.LayersMetBy(first.Acts.Layer),
                                  body && !body->FreezeRotation};
  const bool moved = std::ranges::any_of(parts, &ColliderProxy::SolverIsStale);
  // A part that was taken away shows in the count, and one that was added or has moved is stale,
  // so comparing the shapes themselves is not needed.
  if (!moved && first.Solved && first.Solved->IsMadeOf(parts.size(), traits)) return;

  std::vector<const PlacedShape*> shapes;
  for (ColliderProxy* part : parts) {
    shapes.push_back(&part->Shape);
    // A part may have had a solver body of its own, as a fixed collider or as an earlier first
    // part. Left in place, it would be in the solver twice.
    part->Solved.reset();
    part->SolverIsStale = false;
  }
  first.Solved = std::make_unique<SolverBody>(m_Solver, shapes, traits);
}

// Brings the solver's bodies up to date, fixed colliders one by one and free bodies with all their
// parts, then advances them in substeps and writes the results back.
void PhysicsWorld::Solve(const std::vector<FreeSolid>& solids, float seconds) {
  for (const auto& owned : m_Proxies) {
    ColliderProxy* proxy = owned.get();
    if (!proxy->Leaf || proxy->IsParked || proxy->Acts.IsTrigger) {
      proxy->Solved.reset();
    } else if (!proxy->Acts.IsFree) {
      GiveToSolver({&proxy, 1}, nullptr);
    }
  }
  for (const auto& [body, parts] : solids) GiveToSolver(parts, body);

  // A step of 0.1 seconds gives 0.1 / 0.04 = 2.5, rounded up to 3 substeps of 0.033 seconds.
  const int steps = static_cast<int>(std::ceil(seconds / kLongestSolverStep));
  for (int step = 0; step < steps; ++step) {
    for (const auto& [body, parts] : solids) {
      body->Accelerate(seconds / steps);
      parts.front()->Solved->SetVelocities(body->Velocity(), body->AngularVelocity());
    }
    m_Solver.Step(seconds / steps);
    for (const auto& [body, parts] : solids) body->Follow(*parts.front()->Solved);
  }

  for (const FreeSolid& solid : solids) {
    for (ColliderProxy* part : solid.Parts) {
      Refresh(*part);
      // Refresh has just marked the part stale because it moved. Without this, each moving body
      // would be rebuilt at the next step.
      part->SolverIsStale = false;  // The solver made this move itself.
    }
  }
}

// If layers 3 and 5 are ignored unless free, a fixed collider on 3 does not look in 5, but a free
// one on 5 does look in 3 and finds the pair.
LayerMask PhysicsWorld::LayersSoughtBy(const ColliderProxy& proxy) const {
  const LayerMask met = Settings.LayersMetBy(proxy.Acts.Layer);
  return proxy.Acts.IsFree ? met : met & ~Settings.IgnoredUnlessFree[proxy.Acts.Layer];
}

void PhysicsWorld::FindContactsOf(ColliderProxy& proxy, std::vector<Contact>& contacts) {
  for (ColliderProxy* other : m_Index.Within(proxy.Shape.WorldBounds(), LayersSoughtBy(proxy))) {
    // A pair that both find is left to the older one.
    const bool findsItToo = other->ContactsAreStale && (LayersSoughtBy(*other) & LayerBit(proxy.Acts.Layer));
    // With serials 4 and 9 both stale, the search for 4 records the pair and the search for 9
    // skips it. Equal serials mean that the proxy has found itself.
    if (findsItToo && other->Serial <= proxy.Serial) continue;
    if (!MayMakeContact(proxy, *other)) continue;
    const float gap = proxy.Acts.IsTrigger || other->Acts.IsTrigger ? 0 : kCollisionGap;
    const Contact contact = proxy.Serial < other->Serial ? Contact{&proxy, other} : Contact{other, &proxy};
    if (contact.Older->Shape.Touches(contact.Newer->Shape, gap)) contacts.push_back(contact);
  }
}

// Keeps the old contacts between proxies that are both unchanged, searches anew for the stale
// ones, and answers the contacts that were not there last time.
std::vector<PhysicsWorld::Contact> PhysicsWorld::UpdateContacts() {
  // A free body looks even while it rests, since what comes up to it may not.
  for (const auto& proxy : m_Proxies) proxy->ContactsAreStale |= proxy->Acts.IsFree;
  std::vector<Contact> contacts;
  std::ranges::copy_if(m_Contacts, std::back_inserter(contacts), [](const Contact& contact) {
    return !contact.Older->ContactsAreStale && !contact.Newer->ContactsAreStale;
  });
  for (const auto& proxy : m_Proxies) {
    if (proxy->ContactsAreStale && proxy->Leaf && !proxy->IsParked) FindContactsOf(*proxy, contacts);
  }
  // Lowered only after the whole loop, since FindContactsOf reads the flag of the other proxy as
  // well.
  for (const auto& proxy : m_Proxies) proxy->ContactsAreStale = false;
  // set_difference needs both lists in the same order. If 1-2 and 1-3 were known and 1-2 and 2-3
  // are found now, only 2-3 has begun.
  std::sort(contacts.begin(), contacts.end());

  std::vector<Contact> begun;
  std::set_difference(contacts.begin(), contacts.end(), m_Contacts.begin(), m_Contacts.end(),
                      std::back_inserter(begun));
  m_Contacts = std::move(contacts);
  return begun;
}

}  // namespace engine

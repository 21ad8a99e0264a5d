/*
 * Moves a component through its stages and calls the matching hooks. Settle compares the wanted
 * state with the present one and can be called again at any time; End runs the closing hooks, and
 * DestroyNow then takes the component out of its owner.
 */
#include "engine/scene/component.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
  m_Enabled = enabled;
  Settle();
}

void Component::Settle() {
  if (!m_Owner || m_Stage == Stage::Creating || m_Stage == Stage::Destroyed) return;
  if (m_Stage == Stage::Dormant) {
    if (!m_Owner->IsActive()) return;
    // While this stage lasts, a SetEnabled from inside OnCreated only stores the flag; whether to
    // run is decided after the hook returns.
    m_Stage = Stage::Creating;
    World::RunHook(*this, [this] { OnCreated(); });
    if (m_Stage == Stage::Destroyed) return;
    m_Stage = Stage::Created;
  }
  if (!m_Owner->IsActive()) StopAllRoutines();

  const bool running = m_Enabled && m_Owner->IsActive();
  if (running == m_Running) return;
  // Set before the hook, so that a nested Settle does not run the same hook twice.
  m_Running = running;
  if (running) World::Instance().Enlist(*this);
  World::RunHook(*this, [&] { running ? OnEnabled() : OnDisabled(); });
}

void Component::End() {
  const Stage stage = std::exchange(m_Stage, Stage::Destroyed);
  // A dormant component never had OnCreated, so it gets no closing hooks.
  if (stage == Stage::Dormant || stage == Stage::Destroyed) return;
  if (std::exchange(m_Running, false)) World::RunHook(*this, [this] { OnDisabled(); });
  World::RunHook(*this, [this] { OnDestroyed(); });
  StopAllRoutines();
}

void Component::Destroy() { World::Instance().m_DoomedComponents.emplace_back(this); }

void Component::DestroyNow() {
  if (m_Stage == Stage::Destroyed) return;
  End();
  Retire();
  auto& siblings = m_Owner->m_Components;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Component>::get);
  // Ownership moves to the graveyard, so the component is not freed here while one of its own
  // hooks may be running.
  World::Instance().m_Graveyard.push_back(std::move(*place));
  siblings.erase(place);
}

RoutineHandle Component::Start(Routine routine) {
  if (!m_Owner->IsActive() || m_Stage == Stage::Destroyed) {
    Log::Warning("A routine cannot start on the inactive object {0}", m_Owner->Path());
    return {};
  }
  if (!m_Routines) m_Routines = std::make_unique<Object>();
  return StartTask(m_Routines.get(), std::move(routine));
}

}  // namespace engine

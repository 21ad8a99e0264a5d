/*
 * Keeps a process-wide list of the grants not yet handed over. A grant joins it on construction
 * and leaves it when granted, cancelled or destroyed, and being in the list is what makes it still
 * payable.
 */
#include "game/player/awards/pending_grant.h"

#include <algorithm>
#include <utility>

#include "engine/base/log.h"
#include "game/player/player_enums.h"

namespace game {
namespace {

/// Never freed: argument records may be destroyed while the process ends.
std::vector<PendingGrant*>& Pending() {
  static auto& pending = *new std::vector<PendingGrant*>;
  return pending;
}

}  // namespace

void OwedGrants::Add(int sid, int count, DiamondChangeReason reason) {
  Awards.push_back({sid, count, static_cast<int>(reason)});
}

PendingGrant::PendingGrant(std::function<void()> grant, Owing owing)
    : m_Grant(std::move(grant)), m_Owing(std::move(owing)) {
  Pending().push_back(this);
}

void PendingGrant::Grant() {
  // Leaves the list before running, so a nested call does nothing. The function is moved out
  // first, so it may even destroy this object.
  if (Cancel()) std::exchange(m_Grant, nullptr)();
}

bool PendingGrant::Cancel() { return std::erase(Pending(), this) > 0; }

void PendingGrant::GrantAll() {
  while (!Pending().empty()) engine::Guarded([] { Pending().front()->Grant(); });
}

void PendingGrant::GrantUnwritable() {
  const auto isUnwritable = [](const PendingGrant* grant) { return !grant->m_Owing; };
  // Searches from the start each time, because a grant changes the list and invalidates iterators.
  for (auto found = std::ranges::find_if(Pending(), isUnwritable); found != Pending().end();
       found = std::ranges::find_if(Pending(), isUnwritable)) {
    engine::Guarded([grant = *found] { grant->Grant(); });
  }
}

OwedGrants PendingGrant::AllOwed() {
  OwedGrants owed;
  for (const PendingGrant* grant : Pending()) {
    if (grant->m_Owing) grant->m_Owing(owed);
  }
  return owed;
}

}  // namespace game

#include "game/player/awards/pending_grant.h"

#include <utility>
#include <vector>

#include "engine/base/log.h"

namespace game {
namespace {

/// Never freed: argument records may be destroyed while the process ends.
std::vector<PendingGrant*>& Pending() {
  static auto& pending = *new std::vector<PendingGrant*>;
  return pending;
}

}  // namespace

PendingGrant::PendingGrant(std::function<void()> grant) : m_Grant(std::move(grant)) { Pending().push_back(this); }

void PendingGrant::Grant() {
  if (Cancel()) std::exchange(m_Grant, nullptr)();
}

bool PendingGrant::Cancel() { return std::erase(Pending(), this) > 0; }

void PendingGrant::GrantAll() {
  while (!Pending().empty()) engine::Guarded([] { Pending().front()->Grant(); });
}

}  // namespace game

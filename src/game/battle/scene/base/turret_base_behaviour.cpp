/*
 * Sets how far one turret slot may turn sideways, from the number of slots the player has open.
 * When a battle starts and when the player levels up, that number picks one entry from each of the
 * two yaw lists, and the entries overwrite MinYawRange and MaxYawRange. Nothing here alters the
 * pitch limits.
 */
#include "game/battle/scene/base/turret_base_behaviour.h"

#include "game/config/combat/player_base.h"
#include "game/core/messenger.h"
#include "game/player/player.h"

namespace game {
namespace {

const Registered<TurretBaseBehaviour> kTypes;

float LimitFor(const std::vector<float>& limits, int openSlots) {
  // The count is clamped before it becomes a zero-based index: with 19 entries, 0 slots read entry
  // 0 and 25 slots read entry 18. Each list needs at least one entry.
  return limits.at(Clamp(openSlots, 1, static_cast<int>(limits.size())) - 1);
}

}  // namespace

void TurretBaseBehaviour::Describe(Type<TurretBaseBehaviour>& type) {
  type.Field("MinYawRange", &TurretBaseBehaviour::MinYawRange);
  type.Field("MaxYawRange", &TurretBaseBehaviour::MaxYawRange);
  type.Field("MinPichRange", &TurretBaseBehaviour::MinPichRange);
  type.Field("MaxPitchRange", &TurretBaseBehaviour::MaxPitchRange);
  type.Field("MinYawRangeList", &TurretBaseBehaviour::MinYawRangeList);
  type.Field("MaxYawRangeList", &TurretBaseBehaviour::MaxYawRangeList);
}

void TurretBaseBehaviour::OnCreated() {
  Messenger::AddListener(EGameEvent::E_BattleStart, this, &TurretBaseBehaviour::RefreshYawRange);
  Messenger::AddListener(EGameEvent::E_PlayerLevelUp, this, &TurretBaseBehaviour::RefreshYawRange);
}

void TurretBaseBehaviour::OnDestroyed() {
  Messenger::RemoveListener(EGameEvent::E_BattleStart, this, &TurretBaseBehaviour::RefreshYawRange);
  Messenger::RemoveListener(EGameEvent::E_PlayerLevelUp, this, &TurretBaseBehaviour::RefreshYawRange);
}

void TurretBaseBehaviour::RefreshYawRange() {
  const auto& record = Player::Instance()->CurretPlayerBase;
  // Without a current base the limits keep their last values.
  if (!record) return;
  MinYawRange = LimitFor(MinYawRangeList, record->UnLockFortCountWithLevel);
  MaxYawRange = LimitFor(MaxYawRangeList, record->UnLockFortCountWithLevel);
}

}  // namespace game

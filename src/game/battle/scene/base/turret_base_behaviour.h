/// The footing of one turret slot: how far its turret may turn.
#pragma once

#include <vector>

#include "game/core/prelude.h"

namespace game {

class TurretBaseBehaviour : public Component {
 public:
  static constexpr int kSlotCount = 19;

  float MinYawRange = -90;
  float MaxYawRange = 90;
  float MinPichRange = -30;
  float MaxPitchRange = 90;
  /// By the number of open slots, from one. The last entry holds for any higher number.
  std::vector<float> MinYawRangeList = std::vector<float>(kSlotCount, -90);
  std::vector<float> MaxYawRangeList = std::vector<float>(kSlotCount, 90);

  static void Describe(Type<TurretBaseBehaviour>& type);

  void RefreshYawRange();

 private:
  void OnCreated() override;
  void OnDestroyed() override;
};

}  // namespace game

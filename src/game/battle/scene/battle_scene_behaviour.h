/// Drives the battle.
#pragma once

#include "game/config/records_fwd.h"
#include "game/core/mono_singleton.h"

namespace game {

class AIBehaviour;
class BornGroup;

// TODO: stand-in
class BattleSceneBehaviour : public MonoSingleton<BattleSceneBehaviour> {
 public:
  static inline float FixedTime = 0;
  static inline OrderedMap<HeroType, Handle<AIBehaviour>> Heros;

  std::shared_ptr<JsonClass::PVE> CurPVEData;
  std::string Turrets = "101,301,501";

  static float FixedDeltaTime() { return 0; }
  static float TimeScale() { return 1; }

  void PreCreateMonster(std::shared_ptr<JsonClass::Monster>, Vector3, std::shared_ptr<BornGroup>, BattleCamp) {}
};

}  // namespace game

/// The roster of heroes: who fights, their shared level, and their stars.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/ordered_map.h"
#include "game/config/records_fwd.h"
#include "game/core/general_manager.h"
#include "game/core/zv_int.h"

namespace game {

class HeroManager : public IManager {
 public:
  using HeroPtr = std::shared_ptr<JsonClass::Hero>;

  /// The hero in use, for each type that has one.
  engine::OrderedMap<HeroType, HeroPtr> CurrentHeroDic;
  engine::OrderedMap<HeroType, std::vector<HeroPtr>> HeroDic;
  int Level = 1;
  /// The bonuses in the hero whose attack and life were last worked out.
  ZVInt AtkAdd;
  ZVInt LifeAdd;

  void InitHero();

  ZVInt CurrentUpgradeCost() const;
  bool LevelIsMax() const;
  /// Takes no coins.
  bool Upgrade();
  void Upgrade(int level);

  bool StarUp(JsonClass::Hero& hero);
  /// Does nothing, in silence, unless the player can pay.
  void Unlock(int sid);
  /// Sends the hero into battle in the place of the one of its type.
  void Use(HeroPtr hero);
  void RefreshHeroAtkAndLife();

  HeroPtr FindHeroCanBattle() const;
  HeroPtr FindHeroCanStarUp() const;
  bool CheckHaveHero() const { return FindHeroCanBattle() != nullptr; }
  bool CheckCanStarUp() const { return FindHeroCanStarUp() != nullptr; }
  bool CheckHaveNew() const;
  int GetUnusedPosisitonCount() const;
  void RefreshBottomRedPoint() const;
};

}  // namespace game

/// The bonus that the stars of all turrets and heroes give to one kind of weapon.
#pragma once

#include <memory>

#include "engine/base/ordered_map.h"
#include "game/config/records_fwd.h"
#include "game/core/zv_int.h"

namespace game {

class Halo {
 public:
  /// The product of the factors of the stars held.
  ZVInt Value = ZVInt::One;
  /// The latest star of each owner.
  engine::OrderedMap<int, std::shared_ptr<JsonClass::Star>> TurretStarDic;
  engine::OrderedMap<int, std::shared_ptr<JsonClass::Star>> HeroStarDic;

  explicit Halo(HaloTypeEnum haloType);

  void ReplaceStar(const std::shared_ptr<JsonClass::Star>& star);
  void RefreshValue();
  void ResetValueFromHeroDic();
  /// What the heroes of that type add, as a fraction: 0.35 for +35 %.
  ZVInt GetHaloStarAddByHeroType(HeroType heroType) const;

 private:
  HaloTypeEnum m_HaloType;
  engine::OrderedMap<HeroType, ZVInt> m_ValueFromHero;
};

}  // namespace game

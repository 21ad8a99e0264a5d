/*
 * Keeps one weapon kind's bonus as a product of star factors. Each replaced star rebuilds the
 * product from both maps, so an old factor never has to be divided out.
 */
#include "game/player/services/halo.h"

#include "game/config/combat/hero.h"
#include "game/config/combat/star.h"

namespace game {

Halo::Halo(HaloTypeEnum haloType) : m_HaloType(haloType) { ResetValueFromHeroDic(); }

void Halo::ReplaceStar(const std::shared_ptr<JsonClass::Star>& star) {
  (star->IsTurretStar ? TurretStarDic : HeroStarDic).Set(star->Type, star);
  RefreshValue();
}

void Halo::RefreshValue() {
  Value = ZVInt::One;
  ResetValueFromHeroDic();
  for (const auto& [owner, star] : TurretStarDic) Value *= star->GetStarAddPercentByHaloType(m_HaloType);
  for (const auto& [owner, star] : HeroStarDic) {
    const ZVInt factor = star->GetStarAddPercentByHaloType(m_HaloType);
    Value *= factor;
    // Hero factors of 1.2 and 1.5 for one type make 1.8 here, which GetHaloStarAddByHeroType
    // returns as 0.8. A type that ResetValueFromHeroDic did not seed counts in Value alone.
    if (ZVInt* ofType = m_ValueFromHero.Find(star->Hero()->HeroType())) *ofType *= factor;
  }
}

void Halo::ResetValueFromHeroDic() {
  for (const HeroType type : {HeroType::Infantry, HeroType::Armor, HeroType::Aircraft}) {
    m_ValueFromHero.Set(type, ZVInt::One);
  }
}

ZVInt Halo::GetHaloStarAddByHeroType(HeroType heroType) const {
  return m_ValueFromHero.ValueOr(heroType, ZVInt::One) - ZVInt::One;
}

}  // namespace game

/// Picks sprites by kind and quality.
#include "game/core/resource_define.h"

#include <array>

#include "game/config/record_enums.h"

namespace game {
namespace {

// Turns a turret type, hero type, quality, award type or terrain type into the name of a sprite.
// Nothing is loaded or cached: a call copies a constant of ResourceDefine into a new string. The
// two quality look-ups share this helper, which counts from 1, so quality 1 takes index 0, quality
// 5 takes index 4, and 0 or 6 gives an empty name. Callers have to expect that empty name from
// every look-up but the turret one.
std::string OfQuality(int quality, const std::array<const char*, 5>& sprites) {
  return quality >= 1 && quality <= std::ssize(sprites) ? sprites[quality - 1] : "";
}

}  // namespace

std::string ResourceDefine::GetTurretTypeIcon(int turretType) {
  // Types 3 and 4 share one icon and 5 and 6 another; every number outside 3 to 6 ends at the gun.
  if (turretType == 3 || turretType == 4) return Sprite_TurretTypeIconLaser;
  if (turretType == 5 || turretType == 6) return Sprite_TurretTypeIconMissile;
  return Sprite_TurretTypeIconGun;
}

std::string ResourceDefine::GetHeroTypeIcon(HeroType type) {
  switch (type) {
    case HeroType::Infantry:
      return Sprite_HeroTypeIcon_Infantry;
    case HeroType::Armor:
      return Sprite_HeroTypeIcon_Armor;
    case HeroType::Aircraft:
      return Sprite_HeroTypeIcon_Aircraft;
    default:
      return "";
  }
}

std::string ResourceDefine::GetHeroBgSprite(int quality) {
  return OfQuality(quality, {Sprite_HeroBg_1, Sprite_HeroBg_2, Sprite_HeroBg_3, Sprite_HeroBg_4, Sprite_HeroBg_5});
}

std::string ResourceDefine::GetHeroBgSpriteOnStarUp(int quality) {
  return OfQuality(quality, {Sprite_HeroBg_StarUp_1, Sprite_HeroBg_StarUp_2, Sprite_HeroBg_StarUp_3,
                             Sprite_HeroBg_StarUp_4, Sprite_HeroBg_StarUp_5});
}

std::string ResourceDefine::GetBoxContentIcon(AwardType type) {
  switch (type) {
    case AwardType::Coin:
      return Sprite_ResourceIcon_Coin;
    case AwardType::Diamond:
      return Sprite_ResourceIcon_Diamond;
    case AwardType::SkillChip:
      return Sprite_ResourceIcon_SkillChip;
    case AwardType::HeroChip:
      return Sprite_ResourceIcon_HeroChip;
    case AwardType::Part:
      // A Part is shown with the sprite of the hero star-up item.
      return Sprite_ResourceIcon_HeroStarUpItem;
    case AwardType::AdvancedChip:
      return Sprite_ResourceIcon_AdvancedChip;
    default:
      return "";
  }
}

std::string ResourceDefine::GetParadropBgSprite(TerrainType type) {
  switch (type) {
    case TerrainType::Ice:
      return Sprite_ParadropBg_Ice;
    case TerrainType::Desert:
      return Sprite_ParadropBg_Desert;
    case TerrainType::Oasis:
      return Sprite_ParadropBg_Oasis;
    default:
      return "";
  }
}

}  // namespace game

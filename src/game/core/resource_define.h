/// The sprites, materials and effects that code names.
#pragma once

#include <string>

namespace game {

// Gathers the asset names that code refers to, as compile-time character arrays, with static
// look-ups that choose among them by a game value. The enums are only declared here, which is
// enough to pass them by value, since a scoped enum has int as its underlying type by default; a
// caller that names an enumerator needs game/config/record_enums.h as well. The look-ups return
// std::string copies, so callers never hold a pointer into the arrays.
enum class AwardType;
enum class HeroType;
enum class TerrainType;

struct ResourceDefine {
  static constexpr char Sprite_TurretTypeIconGun[] = "IC_TurretType_1";
  static constexpr char Sprite_TurretTypeIconLaser[] = "IC_TurretType_2";
  static constexpr char Sprite_TurretTypeIconMissile[] = "IC_TurretType_3";
  static constexpr char Sprite_HeroTypeIcon_Infantry[] = "IC_new_08";
  // The numbers in the asset names do not follow the order of the hero types: armor is 10 and
  // aircraft 09.
  static constexpr char Sprite_HeroTypeIcon_Armor[] = "IC_new_10";
  static constexpr char Sprite_HeroTypeIcon_Aircraft[] = "IC_new_09";
  static constexpr char Sprite_HeroBg_1[] = "SK_heroBG_001";
  static constexpr char Sprite_HeroBg_2[] = "SK_heroBG_002";
  static constexpr char Sprite_HeroBg_3[] = "SK_heroBG_003";
  static constexpr char Sprite_HeroBg_4[] = "SK_heroBG_004";
  static constexpr char Sprite_HeroBg_5[] = "SK_heroBG_005";
  static constexpr char Sprite_HeroBg_StarUp_1[] = "SK_herobox_01";
  static constexpr char Sprite_HeroBg_StarUp_2[] = "SK_herobox_02";
  static constexpr char Sprite_HeroBg_StarUp_3[] = "SK_herobox_03";
  static constexpr char Sprite_HeroBg_StarUp_4[] = "SK_herobox_04";
  static constexpr char Sprite_HeroBg_StarUp_5[] = "SK_herobox_05";
  static constexpr char Sprite_ResourceIcon_Coin[] = "IC_0020";
  static constexpr char Sprite_ResourceIcon_Exp[] = "IC_exp_orange";
  static constexpr char Sprite_ResourceIcon_Diamond[] = "IC_0021";
  // Skill chips and hero chips have the same sprite name, so the picture alone does not tell them
  // apart.
  static constexpr char Sprite_ResourceIcon_SkillChip[] = "IC_new_12";
  static constexpr char Sprite_ResourceIcon_HeroChip[] = "IC_new_12";
  static constexpr char Sprite_ResourceIcon_HeroStarUpItem[] = "IC_new_11";
  static constexpr char Sprite_ResourceIcon_AdvancedChip[] = "IC_new_20";
  static constexpr char Sprite_ParadropBg_Ice[] = "SK_Paradrop_01";
  static constexpr char Sprite_ParadropBg_Desert[] = "SK_Paradrop_02";
  static constexpr char Sprite_ParadropBg_Oasis[] = "SK_Paradrop_03";
  static constexpr char Material_MonsterIsOnFire[] = "overlay_fire_02";
  static constexpr char Material_MonsterIsFrozon[] = "overlay_ice_02";
  static constexpr char Effect_AdBuffActive[] = "ui_square_01";

  /// The gun's icon for an unknown type.
  static std::string GetTurretTypeIcon(int turretType);

  // These give an empty name for a value that has no sprite.
  static std::string GetHeroTypeIcon(HeroType type);
  // Quality runs from 1 to 5, one sprite for each step.
  static std::string GetHeroBgSprite(int quality);
  static std::string GetHeroBgSpriteOnStarUp(int quality);
  static std::string GetBoxContentIcon(AwardType type);
  static std::string GetParadropBgSprite(TerrainType type);
};

}  // namespace game

/// The physics layers of the battle, and the masks that its queries use.
#pragma once

#include "engine/scene/scene_object.h"

namespace game {

// Numbers the physics layers once, and builds from those numbers the masks that say what a query
// may hit. An object is put on a layer by its plain number, while queries take masks, so the two
// must not be swapped. A new layer needs its number, its bit, and a place in each target mask that
// should see it.
struct BattleIntLayerEnum {
  static constexpr int Obstacle = 10;
  static constexpr int Attacker = 12;
  static constexpr int Defender = 13;
  static constexpr int Terrain = 14;
  static constexpr int Shield = 15;
  static constexpr int PlayerBase = 16;
  static constexpr int Bullet = 17;
  static constexpr int Explodable = 18;
};

struct BattleLayerEnum {
  using Mask = engine::LayerMask;

  static constexpr Mask Obstacle = engine::LayerBit(BattleIntLayerEnum::Obstacle);
  static constexpr Mask Attacker = engine::LayerBit(BattleIntLayerEnum::Attacker);
  static constexpr Mask Defender = engine::LayerBit(BattleIntLayerEnum::Defender);
  static constexpr Mask Terrain = engine::LayerBit(BattleIntLayerEnum::Terrain);
  static constexpr Mask Shield = engine::LayerBit(BattleIntLayerEnum::Shield);
  static constexpr Mask PlayerBase = engine::LayerBit(BattleIntLayerEnum::PlayerBase);
  static constexpr Mask Bullet = engine::LayerBit(BattleIntLayerEnum::Bullet);
  static constexpr Mask Explodable = engine::LayerBit(BattleIntLayerEnum::Explodable);

  /// What a tap can aim at.
  static constexpr Mask MainTurretTarget = Obstacle | Attacker | Terrain | Explodable;
  /// What each side's shots can hit.
  static constexpr Mask DefenderTarget = MainTurretTarget | Shield;
  // Leaves out the attackers themselves, and has the player's base, which the defenders' mask
  // lacks.
  static constexpr Mask AttackerTarget = Obstacle | Defender | Terrain | Shield | PlayerBase | Explodable;
  // The union covers both camps but not Bullet, which is in neither target mask.
  static constexpr Mask ALL = AttackerTarget | DefenderTarget;
};

}  // namespace game

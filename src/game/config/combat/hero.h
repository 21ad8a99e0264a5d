/// A hero. The rows are the player's heroes themselves; they grow with the base and through their stars.
#pragma once

#include "game/config/combat/monster.h"

namespace game::JsonClass {

class Hero : public Record<Hero, Monster> {
 public:
  /// Heroes of this quality carry no halos and list no star features.
  static constexpr int kTopQuality = 5;

  int Quality = 0;
  std::string Icon;
  std::string Image;
  int StarSid = 0;
  /// The first price of the level that all heroes share.
  int UpgradeCost = 0;
  /// Growth per star.
  float StarBuff = 0;
  bool IsOpen = false;
  int EnergyAddType = 0;
  float MaxEnergy = 0;

  // Not in the table.
  /// 0 while locked.
  int StarLevel = 0;
  /// The hero holds the slot of its type.
  bool IsUsed = false;
  bool IsNew = false;
  HeroEnergyAddTypeEnum HeroEnergyAddType{};
  float AttackCDWithLevel = 0;
  /// Attacks per minute.
  float AttackSpeedWithLevel = 0;

  static void Describe(engine::Type<Hero>& type);

  void Init() override;
  void LevelChange(bool init = false) override;
  /// Takes over another record's life, attack, cooldown and range.
  void Refresh(const Hero* hero);

  game::HeroType HeroType() const { return static_cast<game::HeroType>(Type); }
  HaloTypeEnum HaloType() const;
  bool IsUnlocked() const { return StarLevel > 0; }
  bool LevelIsMax() const { return false; }
  std::string GetTypeIcon() const;

  /// Begins as a star of level 0 that stands before the hero's first. Null when the table has none.
  std::shared_ptr<JsonClass::Star> Star() const;
  void SetStar(std::shared_ptr<JsonClass::Star> star) { m_Star = std::move(star); }
  std::shared_ptr<JsonClass::Star> GetHeroStarByStarLevel(int starLevel) const;
  /// The first skill of the present star, if any.
  std::shared_ptr<JsonClass::Skill> Skill() const;
  /// The player has the chips, and the next star's first extra material.
  bool CanStarUp() const;
  /// Charges nothing. The first call only unlocks the hero.
  void StarUp();

  /// Also refreshes the hero's unit in the battle, with the values as they stand before this one is stored.
  ZVInt GetAtkByLevel(int level) const override;
  ZVInt GetAtkByLevelWithoutAdd(int level) const;
  ZVInt GetLifeByLevel(int level) const override;
  ZVInt GetUpCoinByLevel(int level) const override;
  float GetRangeByLevel(int level) const override;
  float GetAttackCDByLevel(int level) const;
  float GetAttackSpeedByLevel(int level) const;

  // Previews of another star.
  ZVInt GetAtkByStarLevel(int starLevel) const;
  ZVInt GetLifeByStarLevel(int starLevel) const;
  float GetRangeByStarLevel(int starLevel) const;
  /// Attacks per minute, despite the name.
  float GetAttackCDByStarLevel(int starLevel) const;

 private:
  ZVInt AtkAtStar(int starLevel) const;
  void RefreshUnitInBattle() const;

  mutable std::shared_ptr<JsonClass::Star> m_Star;
};

}  // namespace game::JsonClass

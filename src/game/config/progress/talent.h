/// The talents, with the player's level in each, and the prices of the draws that raise them.
#pragma once

#include "game/config/json_base.h"

namespace game::JsonClass {

class Talent : public Record<Talent> {
 public:
  std::string Name;
  std::string BgPath;
  int MaxLevel = 0;
  /// Growth per level.
  float AddValueStr = 0;
  float Weight = 0;
  std::string TipName;
  float FightPower = 0;

  // Not in the table.
  int CurrentLevel = 0;
  /// These follow from the Sid.
  int Type = 0;
  game::TalentType TalentType{};
  int Quality = 0;

  static void Describe(engine::Type<Talent>& type);

  void Init() override;
  // These tell the player model.
  void SetCurretLevel(int level);
  void LevelUp() { SetCurretLevel(CurrentLevel + 1); }
  void LevelChange() const;

  float CurWeight() const { return Weight * (1 + WeightFactor()); }
  /// Favours a talent that lags behind the others of its quality.
  float WeightFactor() const;
};

/// The price of the draw whose number is the row's Sid.
class TalentCount : public Record<TalentCount> {
 public:
  int Cost = 0;

  static void Describe(engine::Type<TalentCount>& type);
};

}  // namespace game::JsonClass

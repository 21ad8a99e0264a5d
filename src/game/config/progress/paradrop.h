/// The kinds of supply drop.
#pragma once

#include "game/config/json_base.h"
#include "game/config/progress/award_pool.h"

namespace game::JsonClass {

class Paradrop : public Record<Paradrop> {
 public:
  std::string Name;
  std::string AwardStr;
  int LevelFrom = 0;
  int LevelTo = 0;
  /// Opening it takes an advert.
  bool HaveAD = false;
  /// What a ParaControl row asks for.
  int Type = 0;
  /// Its weight in the draw.
  float Probability = 0;
  int ParaType = 0;

  static void Describe(engine::Type<Paradrop>& type);

  ParadropType DropType() const { return static_cast<ParadropType>(ParaType); }
  bool CheckLevel(int level) const { return LevelFrom <= level && level <= LevelTo; }
  AwardCounts CreateAward() { return m_AwardGroupList.Draw(Sid, AwardStr); }

 private:
  AwardPool m_AwardGroupList;
};

/// Fixes the `Type` of the drop whose number is the row's Sid.
class ParaControl : public Record<ParaControl> {
 public:
  int Type = 0;

  static void Describe(engine::Type<ParaControl>& type);
};

}  // namespace game::JsonClass

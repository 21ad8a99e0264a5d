/// The questions about the tables that take more than one row to answer.
#pragma once

#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/config/records_fwd.h"
#include "game/core/general_manager.h"

namespace game {

class CommonManager : public IManager {
 public:
  using StarList = std::vector<std::shared_ptr<JsonClass::Star>>;

  /// Builds the look-ups, once the last table is filled.
  void Init();

  /// A star past the table's end is generated once and then shared. Null when there is none.
  std::shared_ptr<JsonClass::Star> GetTurretStarByStarLevel(const JsonClass::Turret& turret, int starLevel);
  std::shared_ptr<JsonClass::Star> GetHeroStarByStarLevel(const JsonClass::Hero& hero, int starLevel);
  /// The stars that a turret's star screen lists; an entry may be null. A `starCount` of 0 means as many as fit.
  StarList GetTurretFeatureList(const JsonClass::Turret& turret, int offset = 0, int starCount = 0);
  /// The stars about a hero's own that add something.
  StarList GetHeroFeatureList(const JsonClass::Hero& hero);

  /// A new copy of the kind's highest row at that level.
  std::shared_ptr<JsonClass::Skill> GetSkillByKindAndLevel(int kind, int level) const;
  /// The price of the talent draw that follows `upNum` earlier ones.
  int GetTalentCountCost(int upNum) const;
  /// The reward for a day of the player's present sign-in week.
  std::shared_ptr<JsonClass::Sign> GetSign(int signNum) const;
  std::shared_ptr<JsonClass::Handbook> GetHandbookSid(const JsonClass::Fightable* monster) const;

 private:
  using StarMap = std::unordered_map<int, std::shared_ptr<JsonClass::Star>>;

  /// One owner's stars: that of level s has the Sid `SidBefore` + s.
  struct StarChain {
    int Owner;
    int SidBefore;
    int TableLength;
    const StarMap& HighestRows;
  };

  std::shared_ptr<JsonClass::Star> GetStar(const StarChain& chain, int starLevel, int askerSid);

  /// The last row of each owner; the main turret is owner 0.
  StarMap m_MaxTurretStarDic;
  StarMap m_MaxHeroStarDic;
  std::shared_ptr<JsonClass::Star> m_MaxMainTurretStar;
  /// Generated stars, by owner and star level.
  std::map<std::pair<int, int>, std::shared_ptr<JsonClass::Star>> m_StarDic;
  std::unordered_map<int, std::shared_ptr<JsonClass::Skill>> m_MaxPlayerSkillDic;
  std::unordered_map<int, int> m_MonsterHandbookDic;
  std::shared_ptr<JsonClass::TalentCount> m_MaxTalentCount;
};

}  // namespace game

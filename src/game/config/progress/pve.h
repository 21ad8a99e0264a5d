/// A level and its waves. Its Sid is its number; a battle plays a private copy.
#pragma once

#include "engine/math/math.h"
#include "game/config/json_base.h"
#include "game/config/progress/award_pool.h"

namespace game {
class BornGroup;
}

namespace game::JsonClass {

/// One entry of a wave text: which monsters appear, when and where.
class NPC {
 public:
  /// Seconds since the waves began.
  float InitTime = 0;
  std::string Position;
  std::string MonsterSid;
  std::string Count;
  /// Shared rows; null for a Sid that has none.
  std::vector<std::shared_ptr<Monster>> Monsters;
  int TotalMonsterCount = 0;
  /// The event that added the entry; 0 for the level's own.
  int ActivitySid = 0;

  /// `parts` is "time|x,y,z|Sids|counts", split at the bars.
  NPC(const std::vector<std::string>& parts, int activitySid);

  /// Reads the texts, and marks the monsters as met.
  void BattleInit();
  /// Where the entry's nth monster stands: the first on the centre, the others on rings about it.
  engine::Vector3 GetPlace(int index) const;
  /// Acts once.
  void CreateMonsters(const std::shared_ptr<BornGroup>& bornGroup);

 private:
  engine::Vector3 m_InitPostion{0};
  std::vector<int> m_MonsterCounts;
  bool m_IsCreate = false;
};

class PVE : public Record<PVE> {
 public:
  static constexpr std::optional<LoopRange> kLoopRange = LoopRange{1001, 2000};

  int Level = 0;
  std::string Name;
  /// The wave text: entries, separated by semicolons.
  std::string NPC;
  bool IsBossLevel = true;
  int ChapterSid = 0;
  std::string AwardStr;
  std::string ExtraAwardStr;
  /// The base of the idle income that winning this level sets.
  int AwardCoin = 0;
  /// 0 means the next number.
  int NextSid = 0;
  int LastSid = 0;
  float AttackFactor = 1;
  float LifeFactor = 1;
  float BossAttackFactor = 1;
  float BossLifeFactor = 1;
  float CoinFactor = 1;
  bool IsDiffcult = false;

  // Not in the table.
  /// The boss award has been taken.
  bool IsGetAward = false;
  bool IsFirstChallenge = false;
  /// The entries that have yet to spawn.
  std::vector<std::shared_ptr<JsonClass::NPC>> NPCArray;
  int TotalMonsterCount = 0;
  /// The monsters spawned so far.
  int CurrentTotalCount = 0;

  static void Describe(engine::Type<PVE>& type);

  std::shared_ptr<JsonClass::Chapter> Chapter() const;
  std::shared_ptr<PVE> Next() const;

  /// Prepares the waves, those of running events included, and the awards.
  void BattleInit();
  void InitNPC(const std::string& str, int activitySid = 0);
  bool CheckNormalMonsterInitOver() const { return NPCArray.empty(); }
  void OnBattleStart() {}
  void OnBattleWin() {}

  void InitAward();
  AwardCounts CreateAward(bool extra = false);

 private:
  void OnLoopCloned() override;

  AwardPool m_AwardGroupList;
  AwardPool m_ExtraAwardGroupList;
};

}  // namespace game::JsonClass

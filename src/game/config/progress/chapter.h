/// A run of levels on one map. Its Sid is its number.
#pragma once

#include "game/config/json_base.h"

namespace game::JsonClass {

class Chapter : public Record<Chapter> {
 public:
  static constexpr std::optional<LoopRange> kLoopRange = LoopRange{22, 41};

  /// The text takes the chapter's number.
  std::string Name = "chapter_Name";
  std::string Icon;
  std::string Scene;
  std::string BGM;
  int Type = 0;

  static void Describe(engine::Type<Chapter>& type);

  /// The Sid of the chapter that holds a level past the first fifty.
  static int SidOfLevel(int level);

  game::TerrainType TerrainType() const { return static_cast<game::TerrainType>(Type); }
  /// How many levels it has.
  int TotalCount() const;
  /// The player's level within the chapter, from 1.
  int CurIndex() const;
  bool IsFinished() const;
  bool IsUnlocked() const;
  std::string GetShowName() const;

 private:
  void OnLoopCloned() override { Sid = LoopSid; }
};

}  // namespace game::JsonClass

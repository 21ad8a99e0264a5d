/// Everything that can be awarded, and the chips that upgrade turrets, skills and heroes.
#pragma once

#include "game/config/json_base.h"
#include "game/core/zv_int.h"

namespace game::JsonClass {

class Awards : public Record<Awards> {
 public:
  std::string Name;
  /// The chip, box, turret or skin that is given, by type.
  int AwardSid = 0;
  int Type = 0;
  int Order = 0;
  int Quality = 1;

  // Not in the table.
  AwardType ResourceType{};

  static void Describe(engine::Type<Awards>& type);

  void Init() override { ResourceType = static_cast<AwardType>(Type); }

  /// For the kinds that are kept as a plain count, such as parts.
  int PlayerOwnCount() const { return m_PlayerOwnCount; }
  /// Announces `E_PlayerPartChange` for a part.
  void SetPlayerOwnCount(int count);
  void GetAward(int count) const;
  /// Coins are awarded in seconds of income. Zero for any other type.
  ZVInt GetCoinAndExpAwardCount(int count) const;

  /// Empty when the thing awarded has no row.
  std::string GetIconPath() const;
  std::string GetCardBG() const;

 private:
  int m_PlayerOwnCount = 0;
};

class Chip : public Record<Chip> {
 public:
  std::string Name;
  int Order = 0;
  int Type = 0;
  /// The turret's Sid, the skill's kind or the hero's Sid.
  int TargetType = 0;

  // Not in the table.
  int PlayerOwnCount = 0;

  static void Describe(engine::Type<Chip>& type);

  game::ChipType ChipType() const { return static_cast<game::ChipType>(Type); }
};

}  // namespace game::JsonClass

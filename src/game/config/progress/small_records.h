/// The records that are little more than their columns.
#pragma once

#include "game/config/json_base.h"

namespace game::JsonClass {

/// A number that code looks up by a fixed Sid.
class Global : public Record<Global> {
 public:
  // Daily caps on the diamond bonuses of the advert boosts.
  static constexpr int kAtkBuffDiamondCap = 2;
  static constexpr int kIncomeBuffDiamondCap = 26;
  static constexpr int kAutoAtkBuffDiamondCap = 27;
  // Daily caps on what supply drops give.
  static constexpr int kAdDropDiamondCap = 28;
  static constexpr int kFreeDropDiamondCap = 29;
  static constexpr int kAdDropPartCap = 30;
  static constexpr int kFreeDropPartCap = 31;
  /// Diamonds for another name in the championship.
  static constexpr int kRenamePrice = 45;

  int IntValue = 0;
  std::string StringValue;

  static void Describe(engine::Type<Global>& type);

  /// 0 when there is no such row.
  static int IntValueOf(int sid);
};

/// One day of the sign-in.
class Sign : public Record<Sign> {
 public:
  /// Two semicolon lists: the awards' Sids, and their counts.
  std::string AwardStr;
  std::string AwardCount;

  static void Describe(engine::Type<Sign>& type);
};

/// The look of the base's wall. `Path` is the wall from its third stage on.
class BaseSkin : public Record<BaseSkin> {
 public:
  std::string PathFirst;
  std::string PathSecond;
  std::string IconPath;
  std::string Name;
  /// The columns' material.
  std::string ColumnPath;
  std::string DeathPrefab1;
  std::string DeathPrefab2;
  std::string DeathPrefab3;

  // Not in the table.
  bool IsShow = false;
  bool IsUnlocked = false;

  static void Describe(engine::Type<BaseSkin>& type);

  const std::string& GetDeathPrefab(int wallIndex) const;
};

/// A screen that waits its turn among the pop-ups.
class PopView : public Record<PopView> {
 public:
  /// The view model's name, without "Control".
  std::string Name;

  static void Describe(engine::Type<PopView>& type);
};

class FunctionUnlock : public Record<FunctionUnlock> {
 public:
  int Level = 0;

  // Not in the table.
  bool IsUnlocked = false;

  static void Describe(engine::Type<FunctionUnlock>& type);

  FunctionEnum FunctionType() const { return static_cast<FunctionEnum>(Sid); }
};

/// A teaser for something that the player has yet to unlock.
class FunctionPreview : public Record<FunctionPreview> {
 public:
  /// The text key of the condition.
  std::string Level;
  std::string Name;
  /// The kind of condition, its threshold, and the row that it is about.
  int Conditions = 0;
  int Judge = 0;
  int TargetSid = 0;
  bool IconColor = false;
  int Type = 0;
  std::string Icon;
  std::string InfoKey;
  std::string SpecialInfo;

  static void Describe(engine::Type<FunctionPreview>& type);
};

}  // namespace game::JsonClass

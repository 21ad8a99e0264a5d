/// A box or a goods slot of the shop, with its live state. Times are universal stamps in milliseconds.
#pragma once

#include <cstdint>

#include "game/config/json_base.h"
#include "game/config/progress/award_pool.h"
#include "game/core/date_time.h"

namespace game::ZV {
struct StoreBoxSaveData;
}

namespace game::JsonClass {

class Box : public Record<Box> {
 public:
  std::string Name;
  std::string AwardStr;
  int Type = 0;
  /// Openings per refresh.
  int Times = 0;
  /// The cooldown, in seconds.
  int Time = 0;
  /// In diamonds.
  float Price = 0;
  bool NeedShow = false;
  /// "AwardType,min,max;...": the contents as the details show them.
  std::string DetailStr;
  /// The level from which this row of its kind applies.
  int Level = 0;
  int Kind = 0;
  /// A goods slot: it sells one award, drawn anew at each refresh.
  bool IsRandom = false;
  /// Comma list of the hours of the day at which it refreshes.
  std::string HourIntervalStr;
  int DiamondLimit = 0;
  /// Which box the opening pop-up shows.
  int Index = 0;
  /// Openings left. A row that gives 0 starts unlimited.
  int RemainCount = 0;

  // Not in the table.
  /// The cooldown has run out.
  bool IsFree = false;
  /// 0 before the first refresh.
  std::int64_t LastRefreshTime = 0;
  std::int64_t LastBuyTime = 0;
  /// What a goods slot has on sale; 0 for a box.
  int AwardSid = 0;
  int Count = 0;
  /// Latest first.
  std::vector<int> HourIntervalList;

  static void Describe(engine::Type<Box>& type);

  /// Applies to every row of the saved kind.
  static void InitFormSaveData(const ZV::StoreBoxSaveData& data);

  void Init() override;
  game::BoxType BoxType() const { return static_cast<game::BoxType>(Type); }

  /// Asks the shop to sell it.
  void OnClick();
  /// Reports the purchase, and opens the box.
  void Send();
  void GetAward();
  AwardCounts CreateAward();
  std::shared_ptr<Awards> GetCurrentItem() const;

  /// Restocks a goods slot, whatever the hour.
  void Refresh();
  /// Restocks when a refresh hour has come; one hour for each call.
  void Refresh(bool& needSave);
  bool CheckNeedRefresh(std::int64_t& refreshTime) const;
  /// 0 when there is none.
  std::int64_t GetNextRefreshTime() const;

  /// The end of the cooldown, in local time.
  DateTime TargetTime() const;
  /// Seconds until then; negative once it has passed.
  int RemainTime() const;
  std::string GetTip() const;

 private:
  bool Restock();
  std::optional<DateTime> FirstHourOfTodayAfter(DateTime moment) const;
  DateTime FirstHourOfTomorrow() const;

  AwardPool m_AwardGroupList;
};

}  // namespace game::JsonClass

/// The shop, and the accounts of diamonds, which the server owns.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/config/records_fwd.h"
#include "game/core/general_manager.h"
#include "game/player/player_enums.h"
#include "game/player/save/diamond_record.h"

namespace game {

/// The body of the bulk upload, and the server's acknowledgement of it.
struct DiamondRecordSendData {
  std::optional<std::vector<ZV::DiamondRecord>> RecordList;
  std::string UserID;

  static void Describe(engine::Type<DiamondRecordSendData>& type);
};

/// The state of a kind of box after a purchase. Times are universal milliseconds.
struct BuyResultBoxData {
  int Kind = 0;
  int Count = 0;  ///< Purchases used in this period.
  std::int64_t LastCDTime = 0;
  std::int64_t LastFreshTime = 0;

  static void Describe(engine::Type<BuyResultBoxData>& type);
};

class StoreManager : public IManager {
 public:
  using BoxPtr = std::shared_ptr<JsonClass::Box>;

  /// The row on offer for each kind: of the boxes, and of the goods slots.
  std::map<int, BoxPtr> BoxInfoDic;
  std::map<int, BoxPtr> RandomBoxInfoDic;
  /// From the start of a purchase until its cards are granted.
  BoxPtr CurrentBox;
  int RedPointNum = 0;
  /// Changes whose report failed. They count locally, and are saved until the bulk upload is acknowledged.
  std::vector<ZV::DiamondRecord> DiamondRecordList;
  /// Changes reported and not yet answered. The channel answers in order, so a reply belongs to the oldest.
  std::deque<ZV::DiamondRecord> CacheDiamondRecords;

  // The shop: store_manager.cpp.

  void RefreshBoxInfo();
  /// Restocks every goods slot.
  void RefreshGoods();
  /// Restocks whatever has come to its refresh hour.
  void RefreshStore();
  void RefreshRedPoint(int count);
  void BuyBox(const BoxPtr& item);
  /// Offers the box for diamonds.
  void CheckResource(const BoxPtr& item);
  void SendBuy(int sid, int itemSid);
  void ReceiveBuy(const std::string& data);
  void ReceiveRefresh(const std::string& data);
  void SendRequireServerData();

  // Diamonds: store_manager_diamonds.cpp.

  void SendDiamondChange(int change, DiamondChangeReason diamondChangeReason, int reasonId);
  /// Once for each finished report: with true before its reply is handled, with false when there is no usable reply.
  void OnSendDiamondRecord(bool suc);
  void ReceiveDiamondChange(const std::string& data);
  /// The bulk upload. One at a time, or the server would be sent the same records twice.
  void SendDiamondRecord();
  void ReceiveDiamondRecord(const std::string& data);
  void ClearDiamondRecord(const DiamondRecordSendData& diamondRecordSendData);

 private:
  /// No two changes share a time, so that the server can tell a change that it has booked when it comes again.
  std::int64_t m_LastRecordTime = 0;
};

}  // namespace game

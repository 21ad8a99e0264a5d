/// The reporting of diamond changes, and the keeping of those that the server has yet to hear of.
#include <algorithm>

#include "game/app/online/http_client.h"
#include "game/app/online/server_reply.h"
#include "game/core/tool_kit.h"
#include "game/player/player.h"
#include "game/player/services/store_manager.h"
#include "game/player/user_request.h"

namespace game {
namespace {

/// The other changes reach the server with the request that makes them.
bool NeedsReport(DiamondChangeReason reason) {
  using enum DiamondChangeReason;
  return reason != Store && reason != Reissue && reason != Gift && reason != ActivityExchange && reason != Mail;
}

/// False for a reply that is to be ignored.
bool TakeTotalAndCode(const ServerReply& reply) {
  if (!reply.Has("Result")) return false;
  TakeDiamondTotal(reply);
  ToastFrom(reply, "Code");
  return true;
}

}  // namespace

void DiamondRecordSendData::Describe(Type<DiamondRecordSendData>& type) {
  type.Field("RecordList", &DiamondRecordSendData::RecordList);
  type.Field("UserID", &DiamondRecordSendData::UserID);
}

void StoreManager::SendDiamondChange(int change, DiamondChangeReason diamondChangeReason, int reasonId) {
  if (!NeedsReport(diamondChangeReason)) return;
  if (Player::Instance()->UserID.empty()) return Player::Instance()->SetDiamond(change);
  m_LastRecordTime = std::max(ToolKit::GetCurretTimeMilliStamp(), m_LastRecordTime + 1);
  CacheDiamondRecords.push_back({change, static_cast<int>(diamondChangeReason), reasonId, m_LastRecordTime});
  // A change whose answer is lost goes up again with the bulk upload; its time tells the server that it has it.
  const std::string query = Format("&ChangeNum={0}&Reason={1}&ReasonId={2}&AddTime={3}", change, diamondChangeReason,
                                   reasonId, m_LastRecordTime);
  HttpClient::Instance()->Get(UserRequest("DiamondChange") + query, HttpResponseType::Diamond);
}

void StoreManager::OnSendDiamondRecord(bool suc) {
  if (CacheDiamondRecords.empty()) return;
  const ZV::DiamondRecord record = CacheDiamondRecords.front();
  CacheDiamondRecords.pop_front();
  if (suc) return;
  DiamondRecordList.push_back(record);
  Player::Instance()->SetDiamond(record.Count);
  Player::Instance()->SavePlayerData(false);
}

void StoreManager::ReceiveDiamondChange(const std::string& data) { TakeTotalAndCode(ServerReply(data)); }

void StoreManager::SendDiamondRecord() {
  const std::string& userId = Player::Instance()->UserID;
  if (userId.empty() || DiamondRecordList.empty()) return;
  HttpClient& client = *HttpClient::Instance();
  if (client.IsAwaiting(HttpResponseType::DiamondRecord)) return;
  client.Post(HttpClient::ServerURL + "/PVEOfflineAdd", ToJson(DiamondRecordSendData{DiamondRecordList, userId}),
              HttpResponseType::DiamondRecord);
}

void StoreManager::ReceiveDiamondRecord(const std::string& data) {
  const ServerReply reply(data);
  if (!TakeTotalAndCode(reply)) return;
  if (const auto booked = reply.Find("DiamondRecordSendData")) {
    ClearDiamondRecord(FromJson<DiamondRecordSendData>(*booked));
  }
}

void StoreManager::ClearDiamondRecord(const DiamondRecordSendData& diamondRecordSendData) {
  if (!diamondRecordSendData.RecordList) return;
  for (const ZV::DiamondRecord& booked : *diamondRecordSendData.RecordList) {
    const auto kept = std::ranges::find_if(DiamondRecordList, [&](const auto& r) { return r.CheckEqual(booked); });
    if (kept != DiamondRecordList.end()) DiamondRecordList.erase(kept);
  }
  Player::Instance()->SavePlayerData(false);
}

}  // namespace game

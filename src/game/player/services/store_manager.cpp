/// The shop: what it offers, and the purchase of a box.
#include "game/player/services/store_manager.h"

#include "game/app/analytics/events.h"
#include "game/app/online/http_client.h"
#include "game/app/online/server_reply.h"
#include "game/app/online/unsent_claims.h"
#include "game/config/records.h"
#include "game/core/messenger.h"
#include "game/core/red_point_type.h"
#include "game/core/text/localization.h"
#include "game/player/player.h"
#include "game/player/saturate.h"
#include "game/player/services/mission_manager.h"
#include "game/player/services/pve_manager.h"
#include "game/player/user_request.h"
#include "game/ui/framework/dialog.h"
#include "game/ui/framework/ui_manager.h"

namespace game {
namespace {

using JsonClass::Box;

const GeneralManager::Registration<StoreManager> kManager;

// Kinds from 4 to 9 inclusive count as goods in ReceiveBuy; RefreshGoods checks the lower bound
// only.
constexpr int kFirstGoodsKind = 4;
constexpr int kLastGoodsKind = 9;

void ShopGetFreeEvent(const Box& box) {
  const std::string name = Localization::Get(box.Name);
  RecordEvent(ShopTradeEvent(ShopTradeEvent::ShopType::Store, name, name, 1, 0, "免费"));
}

void ShopGetByDiamondEvent(const Box& box) {
  const std::string name = Localization::Get(box.Name);
  // A random box is logged with its count, such as Name*5, and any other as a single item.
  const std::string item = box.IsRandom ? Format("{0}*{1}", name, box.Count) : name;
  RecordEvent(ShopTradeEvent(ShopTradeEvent::ShopType::Store, name, item, box.IsRandom ? box.Count : 1,
                             static_cast<int>(box.Price), "钻石"));
}

void TakeForFree(Box& box) {
  box.Send();
  ShopGetFreeEvent(box);
}

void BuyForAdvert(const StoreManager::BoxPtr& box) {
  if (box->RemainCount <= 0) return;
  Player::Instance()->AdBoxName = Localization::Get(box->Name);
  // The callback holds its own reference to the box, which thus outlives the advert. Nothing is
  // granted unless the advert was watched.
  Player::Instance()->WatchAds(AdvertisingType::Box, [box](bool watched) {
    if (watched) TakeForFree(*box);
  });
}

void BuyForDiamonds(Box& box) {
  Player& player = *Player::Instance();
  // A reply may have lowered the total while the dialog was open.
  if (!player.CheckResource(box.Price)) return;
  box.Send();
  player.CostDiamond(static_cast<int>(box.Price), DiamondChangeReason::Store);
  ShopGetByDiamondEvent(box);
}

// The state belongs to a kind, so every row of that kind takes it, whichever level it is for. With
// Times 3, a Count of 1 leaves 2, and a Count of 5 leaves 0 rather than a negative stock.
void TakeBoxState(const BuyResultBoxData& state) {
  for (const auto& box : SampleFactory::BoxSampleFactory) {
    if (box->Kind != state.Kind) continue;
    box->RemainCount = std::max(0, SaturatedSum(box->Times, Negated(state.Count)));
    box->LastRefreshTime = state.LastFreshTime;
    box->LastBuyTime = state.LastCDTime;
  }
  Messenger::Broadcast(EGameEvent::E_RefreshStoreView);
}

}  // namespace

// These names are the keys that FromJson looks for in the reply's BoxData.
void BuyResultBoxData::Describe(Type<BuyResultBoxData>& type) {
  type.Field("Kind", &BuyResultBoxData::Kind);
  type.Field("Count", &BuyResultBoxData::Count);
  type.Field("LastCDTime", &BuyResultBoxData::LastCDTime);
  type.Field("LastFreshTime", &BuyResultBoxData::LastFreshTime);
}

// Keeps, for each kind, the highest row that the player's level allows. With rows for levels 1, 10
// and 20 in that order and a player at 15, the first is taken at once, 10 replaces it and 20 is
// passed over. The first row is taken whatever its level, so a kind in the table is never without
// an offer. CurrentPVE must be set.
void StoreManager::RefreshBoxInfo() {
  const int level = Require(GeneralManager::GetManager<PVEManager>()->CurrentPVE, "the level").Level;
  for (const BoxPtr& row : SampleFactory::BoxSampleFactory) {
    BoxPtr& offered = (row->IsRandom ? RandomBoxInfoDic : BoxInfoDic)[row->Kind];
    if (!offered || (level >= row->Level && offered->Level < row->Level)) offered = row;
  }
}

void StoreManager::RefreshGoods() {
  for (const BoxPtr& box : SampleFactory::BoxSampleFactory) {
    if (box->Kind >= kFirstGoodsKind) box->Refresh();
  }
  Player::Instance()->SavePlayerData(true);
}

void StoreManager::RefreshStore() {
  bool anyChanged = false;
  for (const BoxPtr& box : SampleFactory::BoxSampleFactory) {
    bool changed = false;
    box->Refresh(changed);
    anyChanged |= changed;
  }
  // One save after the loop covers all boxes, and none is made when nothing changed.
  if (anyChanged) Player::Instance()->SavePlayerData(true);
}

void StoreManager::RefreshRedPoint(int count) {
  // Stores the new count and compares the old one in a single step, so an unchanged count sends no
  // event.
  if (std::exchange(RedPointNum, count) == count) return;
  Messenger::Broadcast(EGameEvent::E_StoreEditRedPoint, count > 0 ? RedPointTypeEnum::Count : RedPointTypeEnum::None,
                       std::max(count, 0));
}

void StoreManager::BuyBox(const BoxPtr& item) {
  if (!HttpClient::CheckNetworkReachability()) return UIManager::Instance()->PopWarningView("NetworkError");
  // Only the reply uses up the stock or starts the cooldown, so until then the same offer could be taken again.
  if (HttpClient::Instance()->IsAwaiting(HttpResponseType::Buy)) return;
  // Earlier claims go up first, and this call then buys nothing.
  if (HasUnsentClaims(HttpResponseType::Buy)) return ResendUnsentClaims();
  CurrentBox = item;
  switch (item->BoxType()) {
    case BoxType::Free:
      return BuyForAdvert(item);
    case BoxType::Time:
      // Free once the cooldown has run out; before that the same box costs diamonds.
      item->IsFree = item->RemainTime() <= 0;
      return item->IsFree ? TakeForFree(*item) : CheckResource(item);
    case BoxType::Diamond:
      return CheckResource(item);
  }
}

// Only asks. The charge and the grant wait for BuyForDiamonds, which runs if the player confirms.
void StoreManager::CheckResource(const BoxPtr& item) {
  const Player& player = *Player::Instance();
  if (!player.CheckResource(item->Price)) return;
  const std::string name = Localization::Get(item->Name);
  RecordEvent(
      CostCoinsEvent(GetCoinsEvent::CoinTypeEnum::Diamod, name, static_cast<int>(item->Price), player.Diamond()));
  const std::string question = Localization::Format("Dialog_Content_Box", item->Price, name);
  UIManager::Instance()->PopDialogView(std::make_shared<UIDialogShowParameter>("Dialog_Title_Box", question, nullptr,
                                                                               [item] { BuyForDiamonds(*item); }));
}

// Nothing is sent for a player without a user ID. The Buy type is what BuyBox checks to hold back
// a second purchase.
void StoreManager::SendBuy(int sid, int itemSid) {
  if (Player::Instance()->UserID.empty()) return;
  SendClaim(UserRequest("ShopBuy") + Format("&BoxSid={0}&ResultSid={1}", sid, itemSid), HttpResponseType::Buy);
}

// A reply without Result is ignored. The diamond total and the box state are taken from refusals
// too, which brings the local stock in line with the server; mission progress and the save need
// success.
void StoreManager::ReceiveBuy(const std::string& data) {
  const ServerReply reply(data);
  if (!reply.Has("Result")) return;
  TakeDiamondTotal(reply);
  if (!reply.Succeeded()) reply.Has("Notice") ? ShowRefusal(reply) : UIManager::Instance()->PopWarningView(data);
  if (const auto text = reply.Find("BoxData")) {
    const auto state = FromJson<BuyResultBoxData>(*text);
    const bool isGoods = kFirstGoodsKind <= state.Kind && state.Kind <= kLastGoodsKind;
    if (isGoods && reply.Succeeded()) MissionManager::Report(MissionTargetType::GoodsBuyCount, 1);
    TakeBoxState(state);
  }
  if (reply.Succeeded()) Player::Instance()->SavePlayerData(false);
}

void StoreManager::ReceiveRefresh(const std::string& data) {
  const ServerReply reply(data);
  // Taken before the success check, so a refused refresh also updates the count.
  if (const auto used = reply.FindInt("UseRefreshCount")) Player::Instance()->GoodsRefreshCount = *used;
  if (reply.Succeeded()) {
    // Restocked before the events, so that views redraw with the new goods.
    RefreshGoods();
    Messenger::Broadcast(EGameEvent::E_RefreshGoods);
    Messenger::Broadcast(EGameEvent::E_RefreshStoreView);
  } else if (reply.Has("Result")) {
    UIManager::Instance()->PopWarningView(reply.Find("Notice").value_or(data));
  }
}

void StoreManager::SendRequireServerData() {
  if (Player::Instance()->UserID.empty()) return;
  HttpClient::Instance()->Get(UserRequest("ServerData"), HttpResponseType::Save);
}

}  // namespace game

/// Everything that moves diamonds: reported changes, the shop, missions and gift codes.
#include <fmt/format.h>

#include <algorithm>

#include "server/endpoints.h"
#include "server/numbers.h"

namespace server {
namespace {

constexpr int kLastFixedBoxKind = 3;  // The kinds above it are the goods.

/// The client counts the cooldown in whole seconds, so it sees a box as free a little early.
constexpr Time kCooldownGrace = 2 * kSecond;

int PriceNow(const BoxRow& box, const BoxCounter& counter, Time now) {
  const bool isCoolingDown = now + kCooldownGrace < counter.LastBuyTime + box.CooldownSeconds * kSecond;
  return box.Type == BoxType::Priced || (box.Type == BoxType::Timed && isCoolingDown) ? box.Price : 0;
}

bool WasRestocked(const Call& call, const BoxRow& box, const BoxCounter& counter) {
  return std::ranges::any_of(box.RefreshHours,
                             [&](int hour) { return call.LastLocalHour(hour, call.Now) > counter.LastBuyTime; });
}

std::string RecordKey(int count, int reason, int reasonId, Time addTime) {
  return fmt::format("{},{},{},{}", count, reason, reasonId, addTime);
}

std::string CopyOf(const std::string& recordKey, int copy) { return fmt::format("{}#{}", recordKey, copy); }

/// A client that has missed an answer asks again under the same id.
bool IsRepeatedClaim(Call& call) {
  const std::string id = call.Optional("ClaimID");
  return !id.empty() && !call.Accounts.Book(call.Player().Id, "claim " + id);
}

}  // namespace

void DiamondChange(Call& call) {
  const int change = call.Number("ChangeNum");
  call.Player().AddDiamonds(change);
  // When its answer is lost, the client puts the change into its next bulk upload, which must not pay it again.
  if (!call.Optional("AddTime").empty()) {
    const std::string key = RecordKey(change, call.Number("Reason"), call.Number("ReasonId"), call.Stamp("AddTime"));
    for (int copy = 1; !call.Accounts.Book(call.Player().Id, CopyOf(key, copy));) ++copy;
  }
  call.ReplyWithDiamonds();
}

/// The client posts its list again until it hears back, so each record is remembered.
void BookRecords(Call& call) {
  const Json upload = Json::parse(call.Body);
  Account& player = call.Player(upload.at("UserID"));
  std::map<std::string, int> copies;  // Equal records in one list are separate changes of the same millisecond.
  for (const Json& record : upload.at("RecordList")) {
    const int count = WholeNumber<int>(record.at("Count"));
    const std::string key =
        RecordKey(count, WholeNumber(record, "ReasonTypeId", 0), WholeNumber(record, "ReasonContentId", 0),
                  WholeNumber(record, "AddTime", Time()));
    if (call.Accounts.Book(player.Id, CopyOf(key, ++copies[key]))) player.AddDiamonds(count);
  }
  call.Reply["DiamondRecordSendData"] = call.Body;
  call.ReplyWithDiamonds();
}

void ShopBuy(Call& call) {
  const BoxRow* box = call.Rules.FindBox(call.Number("BoxSid"));
  if (!box) throw Refusal{"BadRequest"};
  const int goods = call.Number("ResultSid");
  BoxCounter& counter = call.Player().Boxes[box->Kind];

  if (!IsRepeatedClaim(call)) {
    call.Charge(PriceNow(*box, counter, call.Now));
    call.Player().AddDiamonds(goods ? call.Rules.DiamondsOfGoods(*box, goods) : call.Rules.CertainDiamonds(*box));
    counter.Count = WasRestocked(call, *box, counter) ? 1 : counter.Count + 1;
    counter.LastBuyTime = call.Now;
  }

  // An older "LastFreshTime" would make the client restock what it has just bought.
  call.Reply["BoxData"] = {{"Kind", box->Kind},
                           {"Count", counter.Count},
                           {"LastCDTime", counter.LastBuyTime},
                           {"LastFreshTime", counter.LastBuyTime}};
  call.ReplyWithDiamonds();
}

void FreshBoxCount(Call& call) {
  Account& player = call.Player();
  if (player.LastGoodsRefreshTime < call.LastLocalHour(0, call.Now)) player.GoodsRefreshes = 0;
  if (player.GoodsRefreshes >= call.Offer.GoodsRefreshesPerDay) {
    throw Refusal{"NoRefreshesLeft", {{"UseRefreshCount", player.GoodsRefreshes}}};
  }
  player.Boxes.erase(player.Boxes.upper_bound(kLastFixedBoxKind), player.Boxes.end());
  player.LastGoodsRefreshTime = call.Now;
  call.Reply["UseRefreshCount"] = ++player.GoodsRefreshes;
}

/// The same mission rightly comes again (daily tasks, exchanges), so only its id tells a repeated claim.
void GetActivityReward(Call& call) {
  const MissionRow* mission = call.Rules.FindMission(call.Number("MissionSid"));
  if (!mission) throw Refusal{"BadRequest"};
  if (IsRepeatedClaim(call)) return call.ReplyWithDiamonds();
  Account& player = call.Player();
  const bool isResign = call.Flag("ReSign");
  if (mission->BelongsToEvent) {
    call.Charge(call.Rules.DiamondsIn(mission->Needs) + (isResign ? call.Offer.MakeUpSignInPrice : 0));
  }

  if (isResign && !mission->AdvertAwards.empty()) {
    player.AddDiamonds(call.Rules.DiamondsOfMission(mission->AdvertAwards, player.Level));
  } else if (call.Flag("OldGot")) {
    player.AddDiamonds(call.Offer.OwnedPresentDiamonds);
  } else {
    player.AddDiamonds(call.Rules.DiamondsOfMission(mission->Awards, player.Level));
  }
  call.ReplyWithDiamonds();
}

void GetGiftCode(Call& call) {
  const auto gift = call.Offer.GiftCodes.find(call.Optional("GiftCode"));
  if (gift == call.Offer.GiftCodes.end()) throw Refusal{"GiftCodeUnknown"};
  const auto& [code, items] = *gift;
  if (!call.Player().UsedGiftCodes.insert(code).second) throw Refusal{"GiftCodeUsed"};
  call.Player().AddDiamonds(call.Rules.DiamondsIn(items));
  call.Reply["Items"] = items;
  call.ReplyWithDiamonds();
}

}  // namespace server

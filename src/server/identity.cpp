/// Who the player is: user ids, the stored save, the real-name check and bound logins.
#include <fmt/format.h>

#include <chrono>
#include <regex>

#include "server/endpoints.h"
#include "server/numbers.h"

namespace server {
namespace {

constexpr const char* kMayPlay = "1";
constexpr const char* kMustVerify = "4";
constexpr std::chrono::years kAdultAge(18);

/// The save's total already holds the records that it has yet to upload; those are booked when they arrive.
int64_t DiamondsBroughtAlong(const Json& save) {
  int64_t diamonds = WholeNumber(save, "Diamond", 0);
  for (const Json& record : save.value("DiamondRecordList", Json())) diamonds -= WholeNumber(record, "Count", 0);
  return diamonds;
}

/// An identity number has 18 characters, of which the 7th to the 14th are the date of birth.
std::chrono::year_month_day BirthdayOf(const std::string& number) {
  static const std::regex kLayout(R"(\d{6}(\d{4})(\d\d)(\d\d)\d{3}[\dXx])");
  std::smatch parts;
  if (!std::regex_match(number, parts, kLayout)) throw Refusal{"WrongIdentity"};
  return std::chrono::year(std::stoi(parts[1])) / std::stoi(parts[2]) / std::stoi(parts[3]);
}

std::string PhoneLogin(const Call& call) { return fmt::format("{}-{}", call.Optional("Zone"), call.Required("PhoneNum")); }

void Bind(Call& call, const std::string& login) {
  const int platform = call.Number("Platform");
  const std::string& id = call.Player().Id;
  // A refusal must not name the platform, or the client counts as bound.
  if (call.Accounts.OwnerOf(platform, login).value_or(id) != id) throw Refusal{"LoginTaken"};
  call.Accounts.Bind(platform, login, id);
  call.Reply["Platform"] = platform;
}

void Switch(Call& call, const std::string& login) {
  const int platform = call.Number("Platform");
  const std::optional<std::string> owner = call.Accounts.OwnerOf(platform, login);
  if (!owner) throw Refusal{"LoginUnknown", {{"Platform", platform}, {"OpenID", login}}};
  call.Reply["UserID"] = *owner;
}

}  // namespace

void UserIdCheck(Call& call) {
  const bool isNew = call.Optional("UserID").empty();
  if (isNew) call.Player(call.Accounts.NewUserId()).KnowsDiamonds = true;
  call.Reply["UserID"] = call.Player().Id;
  call.Reply["CoverData"] = false;
}

void Login(Call& call) {
  if (!call.Player().Save.empty()) call.Reply["Player"] = call.Player().Save;
  call.Reply["GMAccount"] = call.Offer.GameMaster;
  call.Reply["PhoneCode"] = false;
  // These three read backwards: the level locks stay on, and the gift-code and real-name entries show.
  call.Reply["AllFuncOpen"] = true;
  call.Reply["GiftUse"] = false;
  call.Reply["IDCertifyUse"] = false;
}

void Save(Call& call) {
  const Json save = Json::parse(call.Body);
  Account& player = call.Player(save.at("UserID"));
  SettleGroup(call);  // Before the level moves: what was won after the period must not count in it.
  player.Save = call.Body;
  player.Level = std::max(player.Level, WholeNumber(save, "PVESid", 0));
  // Read in any case, so that no save with a bad total is kept.
  const int64_t broughtAlong = DiamondsBroughtAlong(save);
  if (!player.KnowsDiamonds) player.AddDiamonds(broughtAlong);
  player.KnowsDiamonds = true;
  ServerData(call);
}

void ServerData(Call& call) {
  const Account& player = call.Player();
  if (player.KnowsDiamonds) call.Reply["ServerCertifyData"] = {{"UserId", player.Id}, {"Diamond", player.Diamonds}};
}

void DeleteAccount(Call& call) {
  call.Accounts.Remove(call.Required("UserID"));
  call.Player().KnowsDiamonds = true;
}

void UserIdReplace(Call& call) {
  const std::string oldId = call.Required("OldUserID");
  const std::string newId = call.Required("NewUserID");
  if (!call.Accounts.Find(oldId)) throw Refusal{"BadRequest"};
  if (oldId != newId) call.Accounts.Rename(oldId, newId);
  call.Reply["OldUserID"] = oldId;
}

void AdultCheck(Call& call) {
  call.Reply["Status"] = call.Offer.RequireRealName && !call.Player().IsVerified ? kMustVerify : kMayPlay;
  call.Reply["Notice"] = "";
}

/// Only the outcome is kept, never the name or the number.
void IdCardCheck(Call& call) {
  using namespace std::chrono;
  const year_month_day today = floor<days>(sys_time<milliseconds>(milliseconds(call.Now)));
  const year_month_day birthday = BirthdayOf(call.Optional("idNum"));
  if (call.Optional("name").empty() || !birthday.ok() || birthday > today) throw Refusal{"WrongIdentity"};
  call.Player(call.Required("userID")).IsVerified = true;
  call.Reply["isAdult"] = birthday + kAdultAge <= today ? "1" : "0";
}

void BindAccount(Call& call) { Bind(call, call.Required("OpenID")); }

void PhoneBind(Call& call) { Bind(call, PhoneLogin(call)); }

void SwitchAccount(Call& call) { Switch(call, call.Required("OpenID")); }

void SwitchPhone(Call& call) {
  if (call.Optional("CheckCode") != call.Offer.PhoneCode) {
    throw Refusal{"WrongPhoneCode", {{"Platform", call.Number("Platform")}}};
  }
  Switch(call, PhoneLogin(call));
}

}  // namespace server

/// One request as an endpoint sees it: its query, the caller's account and the reply being written.
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "server/content.h"
#include "server/store.h"
#include "server/tables.h"

namespace server {

using Json = nlohmann::json;

/// Thrown to answer "Result": "false". Whatever the request had changed is undone.
struct Refusal {
  std::string Notice;  // A key of the content's notices.
  Json Details = Json::object();
};

class Call {
 public:
  using Query = std::multimap<std::string, std::string>;

  Call(const Query& query, const Content& content, const Tables& tables, Store& store, Time now, std::string baseUrl);

  /// The first value of a query key; empty without one.
  std::string Optional(const std::string& key) const;
  /// These refuse a request whose value is missing, empty or malformed.
  std::string Required(const std::string& key) const;
  int Number(const std::string& key) const;
  /// Milliseconds.
  Time Stamp(const std::string& key) const;
  bool Flag(const std::string& key) const { return Optional(key) == "True"; }

  /// The account of "UserID", or of the given id. It is made when missing, and stored when the request succeeds.
  Account& Player();
  Account& Player(const std::string& id);
  void KeepAccount();

  /// Refuses when the player is short.
  void Charge(int diamonds);
  void ReplyWithDiamonds();

  std::string Say(const Text& text) const { return text.In(Optional("Language")); }

  /// The last time, up to `moment`, at which the player's clock showed this hour.
  Time LastLocalHour(int hour, Time moment) const;

  Json Refuse(const Refusal& refusal) const;

  const Content& Offer;
  const Tables& Rules;
  Store& Accounts;
  const Time Now;
  const std::string BaseUrl;
  std::string Body;
  Json Reply = {{"Result", "true"}};

 private:
  const Query& m_Query;
  std::optional<Account> m_Player;
};

}  // namespace server

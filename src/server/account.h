/// All that the server knows of one player.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace server {

/// Times are milliseconds since 1970 UTC.
using Time = int64_t;
constexpr Time kSecond = 1000;
constexpr Time kHour = 3600 * kSecond;
constexpr Time kDay = 24 * kHour;

struct BoxCounter {
  int Count = 0;  // Purchases since the box's last refresh hour.
  Time LastBuyTime = 0;
};

enum class MailStatus { New, Read, Claimed };

struct Mail {
  std::string Id;
  std::string Letter;  // Names its words in the server's content, so that they follow the player's language.
  std::string Items;
  Time CreateTime = 0;
  Time EndTime = 0;
  int Rank = 0;  // Of a championship prize.
  MailStatus Status = MailStatus::New;
};

struct RankGroup {
  int Number = 0;     // How many groups the player has joined.
  Time EndTime = 0;   // 0 while in none.
  int StartLevel = 0;
};

struct Account {
  std::string Id;
  std::string Save;  // The client's text, unchanged; empty before the first upload.
  Time CreateTime = 0;
  int Level = 1;  // The highest that the client has reported.

  /// False for an id that this server did not hand out, until its first upload tells what it brings along.
  bool KnowsDiamonds = false;
  int Diamonds = 0;

  std::map<int, BoxCounter> Boxes;  // By kind.
  int GoodsRefreshes = 0;
  Time LastGoodsRefreshTime = 0;
  std::set<std::string> UsedGiftCodes;
  std::vector<Mail> Mails;  // Oldest first.
  std::string PlayerName;
  RankGroup Group;
  bool IsVerified = false;

  /// Keeps the total between 0 and the most that the client can hold.
  void AddDiamonds(int64_t change);
};

}  // namespace server

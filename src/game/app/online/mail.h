/// One mail, as the server sends it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/core/prelude.h"

namespace game {

struct AwardBase;

struct Mail {
  static constexpr int kUnread = 0;
  static constexpr int kRead = 1;
  static constexpr int kAwardsTaken = 2;
  static constexpr int kDeleted = 3;

  std::string ID;
  std::string Title;
  std::string Body;
  std::int64_t CreateTime = 0;  ///< Universal milliseconds, as is EndTime.
  std::int64_t EndTime = 0;
  std::optional<std::string> Items;  ///< "sid,count;sid,count". The mail list sorts a missing one unlike an empty one.
  int Status = kUnread;

  const std::string& MailTitle() const { return Title; }
  const std::string& MailText() const { return Body; }
  /// When it was sent, in local time.
  std::string MailDate() const;
  std::vector<AwardBase> Awards() const;
  /// It still wants the player: to take its awards or, if it has none, to open it.
  bool NotGet() const;
  bool IsOpen() const { return Status == kRead || Status == kAwardsTaken; }

  static void Describe(Type<Mail>& type) {
    type.Field("ID", &Mail::ID);
    type.Field("Title", &Mail::Title);
    type.Field("Body", &Mail::Body);
    type.Field("CreateTime", &Mail::CreateTime);
    type.Field("EndTime", &Mail::EndTime);
    type.Field("Items", &Mail::Items);
    type.Field("Status", &Mail::Status);
  }
};

}  // namespace game

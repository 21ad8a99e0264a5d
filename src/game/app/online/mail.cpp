/*
 * Works out a mail's readable state from its raw server fields: the localized date, the parsed
 * awards, and whether the player still has something to do.
 */
#include "game/app/online/mail.h"

#include <fmt/format.h>

#include "game/core/text/localization.h"
#include "game/core/tool_kit.h"
#include "game/player/awards/award_base.h"

namespace game {

std::string Mail::MailDate() const {
  const DateTime sent = ToolKit::GetDateTimeWithKind(CreateTime);
  const auto twoDigits = [](int number) { return fmt::format("{:02}", number); };
  return Localization::Format("Mail_Date", sent.Year(), twoDigits(sent.Month()), twoDigits(sent.Day()),
                              twoDigits(sent.Hour()), twoDigits(sent.Minute()));
}

std::vector<AwardBase> Mail::Awards() const { return ToolKit::GetAwards(Items.value_or("")); }

// A read mail still counts while its awards wait; without awards, reading it is enough.
bool Mail::NotGet() const { return Awards().empty() ? !IsOpen() : Status != kAwardsTaken; }

}  // namespace game

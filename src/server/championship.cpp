/// The championship: the player races made-up rivals for a period and is paid by mail.
#include <fmt/format.h>

#include <algorithm>

#include "server/endpoints.h"

namespace server {
namespace {

constexpr const char* kPrizeLetter = "championship";

struct Standing {
  std::string UserId;
  std::string Name;
  int Levels = 0;
  bool IsPlayer = false;
};

// Also 0 while in no group, since an EndTime of 0 lies before the current time.
Time RemainingTime(Call& call) { return std::max<Time>(0, call.Player().Group.EndTime - call.Now); }

int LevelsGained(const Account& player) {
  return player.Group.EndTime == 0 ? 0 : std::max(0, player.Level - player.Group.StartLevel);
}

/// Best first. Rivals climb evenly through the period and win ties, so that merely joining earns no rank.
std::vector<Standing> Standings(Call& call) {
  const Time period = call.Offer.RankHours * kHour;
  const Time elapsed = std::max<Time>(0, period - RemainingTime(call));
  std::vector<Standing> standings;
  for (const Rival& rival : call.Offer.Rivals) {
    // The division rounds down: a rival with 30 levels over 72 hours shows 10 after 24 hours. Once
    // the time is up, the full number counts.
    const int levels = static_cast<int>(rival.Levels * elapsed / period);
    standings.push_back({fmt::format("rival-{}", standings.size() + 1), rival.Name, levels});
  }
  const Account& player = call.Player();
  standings.push_back({player.Id, player.PlayerName, LevelsGained(player), true});
  // The player was pushed last and the sort is stable, so equal rivals stay ahead.
  std::ranges::stable_sort(standings, std::greater(), &Standing::Levels);
  return standings;
}

std::string PrizeOf(const Content& offer, int rank) {
  // Takes the first step that reaches the rank, so the steps must be listed with rising ToRank.
  // With steps to 1, 3 and 10, rank 2 gets the second and rank 11 nothing.
  const auto prize = std::ranges::find_if(offer.Prizes, [rank](const Prize& step) { return rank <= step.ToRank; });
  return prize == offer.Prizes.end() ? "" : prize->Items;
}

std::string CheckedName(const Call& call) {
  const std::string name = call.Optional("PlayerName");
  // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so the limit counts code
  // points, not bytes.
  const auto startsCharacter = [](char byte) { return (byte & 0xC0) != 0x80; };
  // Unsigned, because bytes above 0x7F would be negative in a signed char and pass for control
  // characters.
  const auto isMarkup = [](unsigned char byte) { return byte < ' ' || byte == '<' || byte == '>'; };
  const bool isBlank = name.find_first_not_of(' ') == std::string::npos;
  if (isBlank || std::ranges::any_of(name, isMarkup) ||
      std::ranges::count_if(name, startsCharacter) > call.Offer.MaxNameLength) {
    throw Refusal{"WrongName"};
  }
  return name;
}

}  // namespace

void SettleGroup(Call& call) {
  RankGroup& group = call.Player().Group;
  if (group.EndTime == 0 || call.Now < group.EndTime) return;
  // Ranked before EndTime is cleared, since LevelsGained answers 0 without a group. The cleared
  // EndTime then keeps a second call from mailing the prize again.
  const std::vector<Standing> standings = Standings(call);
  Mail& mail = Deliver(call, fmt::format("{}-{}", kPrizeLetter, group.Number), kPrizeLetter);
  mail.Rank = static_cast<int>(std::ranges::find(standings, true, &Standing::IsPlayer) - standings.begin()) + 1;
  mail.Items = PrizeOf(call.Offer, mail.Rank);
  group.EndTime = 0;
}

void GetGroupRankState(Call& call) {
  SettleGroup(call);
  const RankGroup& group = call.Player().Group;
  call.Reply["GroupId"] = group.EndTime == 0 ? "" : fmt::to_string(group.Number);
  call.Reply["RankRemainTime"] = RemainingTime(call);
}

void ChangeName(Call& call) {
  const std::string name = CheckedName(call);
  Account& player = call.Player();
  // The first name and an unchanged one are free. Charge throws when the player is short, before
  // the name is touched.
  if (!player.PlayerName.empty() && player.PlayerName != name) call.Charge(call.Rules.RenamePrice());
  call.Reply["PlayerName"] = player.PlayerName = name;
  call.ReplyWithDiamonds();
}

void JoinGroupRank(Call& call) {
  SettleGroup(call);
  Account& player = call.Player();
  if (player.PlayerName.empty()) player.PlayerName = CheckedName(call);
  // Joining again during a running group keeps its start level and end.
  if (player.Group.EndTime == 0) {
    player.Group = {player.Group.Number + 1, call.Now + call.Offer.RankHours * kHour, player.Level};
  }
  GetGroupRankState(call);
}

void GetGroupRankList(Call& call) {
  GetGroupRankState(call);
  call.Reply["MyPassNum"] = LevelsGained(call.Player());
  if (RemainingTime(call) == 0) return;
  for (int rank = 1; const Standing& standing : Standings(call)) {
    call.Reply["GroupRankList"].push_back({{"UserId", standing.UserId},
                                           {"UserName", standing.Name},
                                           {"Rank", rank},
                                           {"PassLevelNum", standing.Levels},
                                           {"Reward", PrizeOf(call.Offer, rank)}});
    ++rank;
  }
}

void UpGroupRank(Call& call) {
  // Settled first, so that a level reported after the period does not count in it.
  GetGroupRankState(call);
  call.Player().Level = std::max(call.Player().Level, call.Number("PveLevel"));
}

}  // namespace server

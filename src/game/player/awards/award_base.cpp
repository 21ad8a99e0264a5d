/*
 * Turns award lists, given as text or as a map of counts, into entries ready to show, and tests
 * whether the player owns enough of an award. The text readers pass each pair through `AddAward`,
 * which drops and logs a pair that is not numeric. The `AwardBase` constructor then fills the
 * entry from the awards table, so a number without a row still yields an entry, an empty one. Coin
 * amounts use the player's income at the time of building and do not follow later changes.
 */
#include "game/player/awards/award_base.h"

#include "game/config/records.h"
#include "game/core/brevik_debug.h"
#include "game/core/text/localization.h"
#include "game/core/tool_kit.h"
#include "game/player/player.h"

namespace game {
namespace {

bool OwnsChips(const Player::ChipMap& chips, int target, float count) {
  const auto chip = chips.ValueOr(target);
  // A chip without a record counts as not owned, even when `count` is 0.
  return chip && count <= chip->PlayerOwnCount;
}

/// Mail and gift codes bring these texts from the server, so a piece that is no number is no prize of 0.
void AddAward(std::vector<AwardBase>& awards, std::string_view sid, std::string_view count) {
  const auto awardSid = Parse<int>(sid);
  const auto awardCount = Parse<int>(count);
  if (!awardSid || !awardCount) return BrevikDebug::LogError("奖励物品配置出错！");
  awards.emplace_back(*awardSid, *awardCount);
}

}  // namespace

AwardBase::AwardBase(int sid, int count) {
  const auto row = SampleFactory::AwardsSampleFactory.Get(sid);
  if (!row) {
    BrevikDebug::Log(ToText(sid) + "号物品不在奖励列表中");
    return;
  }
  Sid = sid;
  Name = Localization::Get(row->Name);
  Type = row->ResourceType;
  IconPath = row->Path;
  Count = count;
  CountStr = ToText(count);

  switch (Type) {
    case AwardType::Coin:
      // With an income of 50, a count of 60 comes to 3000 and is shown as "3K". Without income the
      // text stays the plain count.
      ZVCount = ToZVInt(count) * Player::Instance()->CoinAddSpeed();
      if (ZVCount != ZVInt::Zero) CountStr = ToolKit::ConvertToK(ZVCount);
      break;
    case AwardType::SkillChip:
    case AwardType::HeroChip:
      if (const auto chip = SampleFactory::ChipSampleFactory.Get(row->AwardSid)) IconPath = chip->Path;
      break;
    case AwardType::Box:
      // From here on `Sid` no longer names an Awards row, so it must not be handed to
      // `CheckAward`, which looks there.
      Sid = row->AwardSid;
      if (const auto box = SampleFactory::BoxSampleFactory.Get(Sid)) {
        IconPath = box->Path;
        AwardStr = box->AwardStr;
      }
      break;
    case AwardType::Mainturret:
    case AwardType::BaseSkin:
      IconPath = row->GetIconPath();
      break;
    default:
      break;
  }
}

std::vector<AwardBase> ToolKit::GetAwards(std::string_view str) {
  std::vector<AwardBase> awards;
  if (str.empty()) return awards;
  for (const std::string& entry : Split(str, ';')) {
    const std::vector<std::string> numbers = Split(entry, ',');
    // A malformed entry is logged and skipped, and the others are kept: "1,5;x;2,3" gives two
    // awards.
    if (numbers.size() == 2) {
      AddAward(awards, numbers[0], numbers[1]);
    } else {
      BrevikDebug::LogError("奖励物品配置出错！");
    }
  }
  return awards;
}

std::vector<AwardBase> ToolKit::GetAwards(std::string_view str, std::string_view count) {
  const std::vector<std::string> sids = str.empty() ? std::vector<std::string>() : Split(str, ';');
  const std::vector<std::string> counts = count.empty() ? std::vector<std::string>() : Split(count, ';');
  std::vector<AwardBase> awards;
  // The lists are paired by position, so with unequal lengths no pair can be relied on.
  if (sids.size() != counts.size()) return awards;
  for (std::size_t i = 0; i < sids.size(); ++i) AddAward(awards, sids[i], counts[i]);
  return awards;
}

std::vector<AwardBase> ToolKit::GetAwards(const OrderedMap<int, int>& counts) {
  std::vector<AwardBase> awards;
  for (const auto& [sid, count] : counts) awards.emplace_back(sid, count);
  return awards;
}

bool ToolKit::CheckAward(int sid, float count) {
  const auto row = SampleFactory::AwardsSampleFactory.Get(sid);
  if (!row) return false;
  const Player& player = *Player::Instance();
  switch (row->ResourceType) {
    case AwardType::Diamond:
      return count <= player.Diamond();
    case AwardType::TalentPoint:
      return count <= player.TalentPoint;
    case AwardType::SkillChip:
      // Chips are looked up by the row's `AwardSid`, not by the `sid` passed in.
      return OwnsChips(player.SkillChipDic, row->AwardSid, count);
    case AwardType::HeroChip:
      return OwnsChips(player.HeroChipDic, row->AwardSid, count);
    default:
      return count <= row->PlayerOwnCount();
  }
}

// Quality 0 shares the background of quality 1; quality 3 gives "SK_CardBG_03".
std::string ToolKit::GetCardBG(int quality) { return Format("SK_CardBG_0{0}", quality == 0 ? 1 : quality); }

}  // namespace game

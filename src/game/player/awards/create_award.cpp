/*
 * Parses award strings into weighted groups and draws from them. Parsing lays the entries of
 * positive weight end to end on a line from 0 to the group's TotalWeight; a draw rolls one number
 * per group and sums the hits by Sid. Chip weights bend with the player's progress, so heroes,
 * skills and chip counts must be loaded before parsing, and later progress moves the ranges only
 * when the string is parsed again.
 */
#include "game/player/awards/create_award.h"

#include <algorithm>

#include "game/config/records.h"
#include "game/core/brevik_debug.h"
#include "game/player/player.h"
#include "game/player/saturate.h"

namespace game {
namespace {

/// The chips that the player has had, spent or not, for all heroes or skills of one quality.
struct Peers {
  int Count = 0;
  std::int64_t Chips = 0;

  /// Above 0 for one that has had fewer chips than their mean.
  float FactorFor(int spent, int owned) const {
    constexpr float kPull = 0.5f;
    constexpr float kSpreadShare = 0.25f;
    constexpr float kLeastSpread = 5;
    // Keeps 1 plus the factor between 0.3 and 1.7, so a positive weight stays positive and a
    // leading hero can still be drawn.
    constexpr float kLimit = 0.7f;
    // With 4 peers and 40 chips the mean is 10. One with 2 spent and 3 owned gets 5 * 0.5 / (2.5 +
    // 5), about 0.33, so its weight grows by a third. kLeastSpread keeps the divisor above 0 when
    // nobody has chips.
    const float mean = static_cast<float>(Chips) / static_cast<float>(Count);
    return std::clamp((mean - spent - owned) * kPull / (mean * kSpreadShare + kLeastSpread), -kLimit, kLimit);
  }
};

std::int64_t OwnedChips(const Player::ChipMap& chips, int target) {
  const auto chip = chips.ValueOr(target);
  return chip ? chip->PlayerOwnCount : 0;
}

int SpentChips(const JsonClass::Hero& hero) {
  const auto star = hero.Star();
  return star ? star->ConsumeChip : 0;
}

float HeroChipFactor(const JsonClass::Chip& chip) {
  const auto hero = SampleFactory::HeroSampleFactory.Get(chip.TargetType);
  if (!hero || !hero->IsUnlocked()) return 0;
  Peers peers;
  for (const auto& peer : SampleFactory::HeroSampleFactory) {
    if (peer->Quality != hero->Quality) continue;
    // A locked peer is counted but adds no chips, which lowers the mean. The chip's own hero is
    // counted too, so Count cannot be 0 below.
    ++peers.Count;
    if (peer->IsUnlocked()) peers.Chips += SpentChips(*peer) + OwnedChips(Player::Instance()->HeroChipDic, peer->Sid);
  }
  return peers.FactorFor(SpentChips(*hero), chip.PlayerOwnCount);
}

float SkillChipFactor(const JsonClass::Chip& chip) {
  const Player& player = *Player::Instance();
  const auto skill = player.GetSkillByKind(chip.TargetType);
  if (!skill || skill->IsLocked) return 0;
  Peers peers;
  for (const auto& peer : player.GetSkillsByQuality(skill->Quality)) {
    ++peers.Count;
    if (!peer->IsLocked) peers.Chips += peer->ConsumeChip + OwnedChips(player.SkillChipDic, peer->Kind);
  }
  return peers.FactorFor(skill->ConsumeChip, chip.PlayerOwnCount);
}

std::optional<CreateAward> ParseEntry(std::string_view text) {
  const std::vector<std::string> fields = Split(text, ',');
  if (fields.size() != 3) return std::nullopt;
  const auto sid = Parse<int>(fields[0]);
  const auto count = Parse<int>(fields[1]);
  const auto weight = Parse<float>(fields[2]);
  if (!sid || !count || !weight) return std::nullopt;
  return CreateAward(*sid, *count, *weight);
}

CreateAwardGroup ParseGroup(int ownerSid, const std::string& text) {
  CreateAwardGroup group;
  float sum = 0;
  for (const std::string& entryText : Split(text, ';')) {
    if (entryText.empty()) continue;
    std::optional<CreateAward> entry = ParseEntry(entryText);
    if (!entry) {
      BrevikDebug::LogError(Format("加载奖励配置出错 sid{0} {1} {2}", ownerSid, text, entryText));
      continue;
    }
    if (const float weight = entry->CurWeight(); weight > 0) {
      // Weights 2 and 3 with no factor give the ranges (0, 2] and (2, 5]. An entry without a
      // positive weight keeps an empty range and is never hit.
      entry->Min = sum;
      entry->Max = sum += weight;
    }
    group.List.push_back(*entry);
  }
  // Without a positive weight the default of 1 stays, which keeps the division below from dividing
  // by zero.
  if (sum > 0) group.TotalWeight = sum;
  for (CreateAward& entry : group.List) entry.Chance = entry.CurWeight() / group.TotalWeight;
  return group;
}

}  // namespace

CreateAward::CreateAward(int sid, int count, float weight)
    : Sid(sid), Count(count), Weight(weight), Award(SampleFactory::AwardsSampleFactory.Get(sid)) {}

float CreateAward::WeightFactor() const {
  const auto chip = Award ? SampleFactory::ChipSampleFactory.Get(Award->AwardSid) : nullptr;
  if (!chip) return 0;
  if (Award->ResourceType == AwardType::HeroChip) return HeroChipFactor(*chip);
  return Award->ResourceType == AwardType::SkillChip ? SkillChipFactor(*chip) : 0;
}

std::vector<CreateAwardGroup> ToolKit::GetAwardList(int sid, std::string_view awardStr) {
  std::vector<CreateAwardGroup> groups;
  for (const std::string& text : Split(awardStr, ':')) {
    if (!text.empty()) groups.push_back(ParseGroup(sid, text));
  }
  return groups;
}

OrderedMap<int, int> ToolKit::CreateAward(const std::vector<CreateAwardGroup>& groups) {
  // Ranges exclude their Min, so a roll of exactly 0 would miss even the first entry.
  constexpr float kLeastRoll = 0.001f;
  OrderedMap<int, int> drawn;
  for (const CreateAwardGroup& group : groups) {
    // Rounding may carry the highest roll just past the last range.
    const float roll = std::min(Random::Range(kLeastRoll, group.TotalWeight), group.TotalWeight);
    for (const auto& entry : group.List) {
      const bool isHit = entry.Min < roll && roll <= entry.Max;
      // The weight is worked out afresh here, but only as a filter, as the ranges date from
      // parsing. Groups that hit the same Sid add up: 5 and 3 give 8.
      if (isHit && entry.Count > 0 && entry.CurWeight() > 0) AddTo(drawn.GetOrAdd(entry.Sid), entry.Count);
    }
  }
  return drawn;
}

}  // namespace game

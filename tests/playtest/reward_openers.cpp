/// What `open` hands to the reward screens.
#include "game/config/records.h"
#include "game/ui/screens/battle/rewards/advertising.h"
#include "game/ui/screens/battle/rewards/award.h"
#include "game/ui/screens/battle/rewards/get_award.h"
#include "game/ui/screens/battle/rewards/offline_reward.h"
#include "playtest/opener.h"

namespace playtest {
namespace {

using namespace game;

/// Resources first, then chips of every quality.
std::vector<AwardBase> SampleAwards(std::size_t count) {
  // Three awards, each written as Sid and count with a semicolon between them; two of every chip
  // follow.
  std::vector<AwardBase> awards = ToolKit::GetAwards("20001,600;20002,50;30001,12");
  for (const auto& chip : SampleFactory::ChipSampleFactory) awards.emplace_back(chip->Sid, 2);
  // The test keeps begin() + count inside the vector. A count of 2 leaves the first two resources,
  // while one beyond the end, or a negative number turned into a huge size, leaves the whole list.
  if (count < awards.size()) awards.erase(awards.begin() + count, awards.end());
  return awards;
}

// For these two the number is how many awards there are.
const Opener kBox("AwardControl", [](std::optional<int> count) {
  // This screen wants shared list items, so each award is copied into one; the screen below takes
  // the awards as they are.
  UIAwardShowParameter::Cards cards;
  for (const AwardBase& award : SampleAwards(count.value_or(6))) {
    cards.push_back(std::make_shared<AwardListItem>(award.Sid, award.Count));
  }
  return std::make_shared<UIAwardShowParameter>(cards, true);
});
const Opener kReceived("GetAwardControl", [](std::optional<int> count) {
  return std::make_shared<GetAwardShowParameter>(SampleAwards(count.value_or(3)));
});

// Takes the seconds spent away, half an hour by default.
const Opener kOffline("OfflineRewardControl", [](std::optional<int> seconds) {
  return std::make_shared<UIOfflineRewardShowParameter>(seconds.value_or(1800));
});
// Takes the number of an AdvertisingType, 0 by default.
const Opener kBoost("AdvertisingControl", [](std::optional<int> type) {
  return std::make_shared<UIAdvertisingShowParameter>(static_cast<AdvertisingType>(type.value_or(0)));
});

}  // namespace
}  // namespace playtest

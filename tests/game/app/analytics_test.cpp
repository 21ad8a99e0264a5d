/// The analytics records' less obvious rules.
#include <gtest/gtest.h>

#include "game/app/analytics/events.h"
#include "game/config/records_fwd.h"
#include "game/player/player_enums.h"

namespace game {
namespace {

// Joins id, name and property values with spaces, in the order the event gives them. A value that
// is neither int nor string would throw in std::get.
std::string Spelt(const CustomEvent& event) {
  std::string text = Format("{0} {1}", event.id, event.name);
  for (const auto& [key, value] : event.ToProperties()) {
    text += " " + (std::holds_alternative<int>(value) ? ToText(std::get<int>(value)) : std::get<std::string>(value));
  }
  return text;
}

TEST(Analytics, RecordsAreSpeltAsTheCatalogueSays) {
  using Coin = GetCoinsEvent::CoinTypeEnum;
  using Method = GetCoinsEvent::CoinGetMethodEnum;
  // The odd rows matter most. A coin type without a name is spelt 0; a gain of -30 loses its sign
  // in both fields, a cost in the first alone. An empty text given explicitly replaces the default
  // 普通 and leaves two spaces in a row. The PVE source comes out as a number, the shop as a word.
  const std::pair<CustomEvent, const char*> cases[] = {
      {AdButtonClickEvent(AdvertisingType::RefreshGoods), "6 gt_ad_button_click 激励视频 RefreshGoods 多倍奖励 0"},
      {AdButtonShowEvent(AdvertisingType::AddAtkBuff, "箱"), "5 gt_ad_button_show 激励视频 箱 多倍奖励 5"},
      {SimplePropsGetEvent(AwardType::Part, AwardSource::PVE, 2), "27 gt_get_item Part Part 13 2"},
      {SimplePropsGetEvent(AwardType::Part, AwardSource::Shop, 2), "27 gt_get_item Part Part 商店 2"},
      {GetCoinsEvent(Coin{7}, Method::Talent, -30, 4), "31 gt_get_coins 0 商店 30 30 4 4"},
      {CostCoinsEvent(Coin::Diamod, Method::Mail, -30, 4), "32 gt_cost_coins 钻石 邮件 30 -30 4 4"},
      {PropsLevelUpEvent(PropsType::Hero, 7, "n", 1, 2), "30 gt_prop_levelup 英雄 7 n 1 2 普通 0"},
      {PropsLevelUpEvent(PropsType::Hero, 7, "n", 1, 2, "", "3"), "30 gt_prop_levelup 英雄 7 n 1 2  3"},
  };
  for (const auto& [event, spelling] : cases) EXPECT_EQ(Spelt(event), spelling);
}

}  // namespace
}  // namespace game

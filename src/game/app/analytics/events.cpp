/// How each analytics event is filled in. The Chinese texts are the analytics vocabulary, and are never shown.
#include "game/app/analytics/events.h"

#include <cstdlib>
#include <map>

#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/config/progress/pve.h"
#include "game/player/services/pve_manager.h"

namespace game {
namespace {

using Vocabulary = std::map<int, std::string>;

// The keys of these tables are the numeric values of the enums looked up in them, so renumbering
// an enum changes the reported word without any compile error.
const Vocabulary kPassTypes = {{0, "新开始"}, {1, "失败后复刷"}, {2, "成功后复刷"}};
const Vocabulary kCostMethods = {{0, "升级天赋"}, {1, "升级英雄"}, {2, "升星英雄"}};
const Vocabulary kShopTypes = {{0, "商店"}};
const Vocabulary kPropsTypes = {{0, "技能碎片"}, {1, "技能"}, {2, "炮台"}, {3, "英雄"}, {4, "英雄碎片"}, {5, "科技"}};
// The numbers have gaps. A value that falls into one, such as 7, is reported as "7" by Word.
const Vocabulary kPropsGetMethods = {{0, "PVE"},      {1, "碎片解锁"}, {2, "主炮进阶"}, {3, "基地升级"},
                                     {4, "金币升级"}, {10, "空投"},    {11, "商店"},    {12, "签到"}};
const Vocabulary kModules = {
    {1, "加载配置表"}, {2, "加载游戏资源"}, {3, "加载玩家数据"}, {4, "初始化玩家数据"}, {5, "进入主界面"}};
const Vocabulary kPositionTypes = {{0, "抽奖"}, {1, "复活"},     {2, "多倍奖励"}, {3, "体力获取"},
                                   {4, "解锁物品"}, {5, "解锁关卡"}, {6, "加速"},     {7, "升级物品"},
                                   {8, "跳过"}, {9, "保留进度"}, {10, "分享"}};
const Vocabulary kCoinTypes = {{0, "金币"}, {1, "钻石"}};
const Vocabulary kCoinMethods = {{1, "过关"}, {3, "五次广告"}, {4, "额外奖励"}, {5, "空投箱"}, {7, "签到"},
                                 {8, "活动补签"}, {10, "兑换码"}, {11, "活动"}, {12, "邮件"}, {13, "五次双倍收益广告"},
                                 {14, "五次双倍攻击广告"}, {15, "五次自动攻击广告"}, {16, "任务"}};

// Reported for a coin type without a word and for an empty stage.
constexpr const char* kMissing = "0";
// Reported when the caller gives no quality.
constexpr const char* kPlainQuality = "普通";

template <class Enum>
std::string WordOr(const Vocabulary& words, Enum value, const std::string& fallback) {
  // With kCoinTypes and the fallback "0", the value 1 gives "钻石" and 2 gives "0".
  const auto found = words.find(static_cast<int>(value));
  return found == words.end() ? fallback : found->second;
}

/// A value without a word becomes its digits.
template <class Enum>
std::string Word(const Vocabulary& words, Enum value) {
  return WordOr(words, value, ToText(value));
}

// Uses the enum's own member name instead of a vocabulary, and falls back to ToText when the value
// has no name.
template <class Enum>
std::string MemberName(Enum value) {
  return EnumName(value).empty() ? ToText(value) : std::string(EnumName(value));
}

struct AdPosition {
  std::string Name;
  int Scene = 0;
};

// Finds the reported name and scene number of an advert's place. A box name takes precedence over
// the type, and a type missing from the table is reported by its member name with scene 0.
AdPosition PositionOf(AdvertisingType type, const std::optional<std::string>& boxName) {
  using enum AdvertisingType;
  static const std::map<AdvertisingType, AdPosition> kPositions = {
      {None, {"None", 0}},
      {AddAtkBuff, {"攻击力翻倍", 3}},
      {AddCoinIncomeBuff, {"金币双倍收益", 3}},
      {DoubleOfflineReward, {"离线双倍奖励", 3}},
      {AutoAttackBuff, {"自动攻击", 5}},
      {ExtraAward, {"额外领取", 3}},
      {Box, {"商店", 5}},
      {Paradrop, {"空投箱", 5}},
  };
  // The scene comes from the Box entry whatever the type is, so that entry must stay in the table,
  // as at() throws without it.
  if (boxName) return {*boxName, kPositions.at(Box).Scene};
  return kPositions.contains(type) ? kPositions.at(type) : AdPosition{MemberName(type)};
}

// Shared by the start and end events of a challenge, so both describe the level with the same
// keys.
void SetLevel(CustomEvent& event, const JsonClass::PVE& pve) {
  event.Set("play_type", pve.IsDiffcult ? "困难模式" : "普通模式");
  event.Set("play_id", pve.Sid);
}

void SetManner(CustomEvent& event, PassType type) {
  event.Set("is_pass", Word(kPassTypes, type));
  // The automatic attack flag is read from the running battle scene at the moment the event is
  // built, not passed in. Without a scene it is "0", so an event built after the scene has gone
  // cannot report "1".
  const auto battle = BattleSceneBehaviour::Instance();
  event.Set("is_auto", battle && battle->AutoAtkOpen ? "1" : "0");
}

// The type and the name of the item both carry the award type's member name.
void SetItem(CustomEvent& event, AwardType awardType, const std::string& method, int count) {
  event.Set("item_type", MemberName(awardType));
  event.Set("item_name", MemberName(awardType));
  event.Set("method", method);
  event.Set("item_num", count);
}

void SetProp(CustomEvent& event, PropsType type, int sid, const std::string& name) {
  event.Set("prop_type", Word(kPropsTypes, type));
  event.Set("prop_id", sid);
  event.Set("prop_name", name);
}

// Unlike Word, a method without an entry becomes "商店" rather than its digits: 1 gives "过关", while
// 2, 6 and 9 give "商店".
std::string CoinMethod(GetCoinsEvent::CoinGetMethodEnum method) { return WordOr(kCoinMethods, method, "商店"); }

}  // namespace

// Looks the value up on each call, so it follows the player's progress. The PVE manager must exist
// by then.
OrderedMap<std::string, CustomEvent::Property> DynamicProp::GetDynamicSuperProperties() const {
  return {{"max_play_id", GeneralManager::GetManager<PVEManager>()->PVESid}};
}

PropsGetMethod PropsGetMethodOf(AwardSource source) {
  // Relies on both enums running in step: source 0 becomes Paradrop, source 1 the value after it,
  // and so on. Inserting or reordering members in only one of them shifts the reported methods.
  return static_cast<PropsGetMethod>(static_cast<int>(PropsGetMethod::Paradrop) + static_cast<int>(source));
}

// The base takes the event's number and name, and the body adds the properties. The other events
// here are built in the same way.
InitEvent::InitEvent(const std::string& userId) : CustomEvent(1, "gt_init_info") { Set("user_id", userId); }

RegisterEvent::RegisterEvent(const std::string& userId, DateTime time) : CustomEvent(2, "user_create") {
  Set("user_id", userId);
  Set("create_time", time);
}

AdEvent::AdEvent(int eventId, std::string eventName) : CustomEvent(eventId, std::move(eventName)) {
  Set("ad_type", "激励视频");
}

AdButtonShowEvent::AdButtonShowEvent(AdvertisingType type, const std::optional<std::string>& boxName)
    : AdEvent(5, "gt_ad_button_show") {
  const AdPosition position = PositionOf(type, boxName);
  Set("ad_position", position.Name);
  // The position type is the same for every advert button; only the name and scene depend on the
  // arguments.
  Set("ad_position_type", Word(kPositionTypes, PositionType::MultipliedReward));
  Set("rit_scene_describe", position.Scene);
}

// Builds the complete show event and then replaces its number and name, so a click carries the
// same properties as the show it follows. A property added to the show event reaches this one too.
AdButtonClickEvent::AdButtonClickEvent(AdvertisingType type, const std::optional<std::string>& boxName)
    : AdButtonShowEvent(type, boxName) {
  id = 6;
  name = "gt_ad_button_click";
}

GuideEvent::GuideEvent(int sid, const std::string& content) : CustomEvent(9, "gt_guide") {
  Set("guide_id", sid);
  Set("guide_name", content);
}

LevelUpEvent::LevelUpEvent(int level, bool hero) : CustomEvent(10, "gt_levelup") {
  Set("type", hero ? "英雄增幅器" : "玩家基地");
  Set("aflev", level);
}

StartPVEChallengeEvent::StartPVEChallengeEvent(const JsonClass::PVE& pve, PassType type)
    : CustomEvent(13, "gt_start_play") {
  SetLevel(*this, pve);
  SetManner(*this, type);
}

// SetManner looks at the battle scene here as well, so the event must be built before that scene
// is torn down for the flag to be right.
EndPVEChallengeEvent::EndPVEChallengeEvent(const JsonClass::PVE& pve, bool win, int costTime, PassType type)
    : CustomEvent(14, "gt_end_play") {
  SetLevel(*this, pve);
  Set("result", win ? "成功" : "失败");
  Set("duration", costTime);
  SetManner(*this, type);
}

SimplePropsGetEvent::SimplePropsGetEvent(AwardType awardType, AwardSource source, int count)
    : CustomEvent(27, "gt_get_item") {
  // The source is first turned into a props method, so that awards and props share one vocabulary.
  SetItem(*this, awardType, Word(kPropsGetMethods, PropsGetMethodOf(source)), count);
}

SimplePropsCostEvent::SimplePropsCostEvent(AwardType awardType, CostMethod method, int count)
    : CustomEvent(28, "gt_cost_item") {
  SetItem(*this, awardType, Word(kCostMethods, method), count);
}

PropsGetEvent::PropsGetEvent(PropsType type, int sid, const std::string& propName, PropsGetMethod method, int count,
                             const std::optional<std::string>& quality)
    : CustomEvent(29, "gt_get_prop") {
  SetProp(*this, type, sid, propName);
  Set("method", Word(kPropsGetMethods, method));
  Set("prop_num", count);
  // Only an absent quality is replaced; an empty string is passed on as it is.
  Set("prop_qua", quality.value_or(kPlainQuality));
}

PropsLevelUpEvent::PropsLevelUpEvent(PropsType type, int sid, const std::string& propName, int level, int afLevel,
                                     const std::optional<std::string>& quality, const std::string& stage)
    : CustomEvent(30, "gt_prop_levelup") {
  SetProp(*this, type, sid, propName);
  Set("prop_lev", level);
  Set("prop_aflev", afLevel);
  Set("prop_qua", quality.value_or(kPlainQuality));
  // Here emptiness, not absence, marks a missing stage, since the parameter is a plain string.
  Set("prop_stage", stage.empty() ? kMissing : stage);
}

// Turns the method into its word and leaves the rest to the overload below, which takes the text
// as given and so also serves callers with a wording of their own.
GetCoinsEvent::GetCoinsEvent(CoinTypeEnum type, CoinGetMethodEnum method, int addValue, int curretValue)
    : GetCoinsEvent(type, CoinMethod(method), addValue, curretValue) {}

GetCoinsEvent::GetCoinsEvent(CoinTypeEnum type, const std::string& method, int addValue, int curretValue)
    : CustomEvent(31, "gt_get_coins") {
  // The sign is dropped because CostCoinsEvent also passes through here: both 50 and -50 are
  // reported as 50.
  const int amount = static_cast<int>(std::llabs(addValue));
  Set("coin_type", WordOr(kCoinTypes, type, kMissing));
  Set("method", method);
  // Amount and balance go under the coin and the diamond keys alike, whichever currency it is;
  // coin_type alone tells them apart.
  Set("coin_num", amount);
  Set("diamond_num", amount);
  Set("coin_left", curretValue);
  Set("diamond_left", curretValue);
}

CostCoinsEvent::CostCoinsEvent(CoinTypeEnum type, CoinGetMethodEnum method, int addValue, int curretValue)
    : CostCoinsEvent(type, CoinMethod(method), addValue, curretValue) {}

// Starts as a GetCoinsEvent for the shared properties, then takes its own number and name. The
// diamond amount is set a second time with its sign kept: for -50 the base sets 50 and this sets
// -50.
CostCoinsEvent::CostCoinsEvent(CoinTypeEnum type, const std::string& method, int addValue, int curretValue)
    : GetCoinsEvent(type, method, addValue, curretValue) {
  id = 32;
  name = "gt_cost_coins";
  Set("diamond_num", addValue);
}

ShopTradeEvent::ShopTradeEvent(ShopType shopType, const std::string& itemType, const std::string& itemName, int itemNum,
                               int coinNum, const std::string& coinType)
    : CustomEvent(33, "gt_shoptrade") {
  // Only the shop type goes through a vocabulary; the item and coin texts are reported as the
  // caller words them.
  Set("shop_type", Word(kShopTypes, shopType));
  Set("item_type", itemType);
  Set("item_name", itemName);
  Set("item_num", itemNum);
  Set("coin_type", coinType);
  Set("coin_num", coinNum);
}

ModuleConversionEvent::ModuleConversionEvent(ModuleConversionTypeEnum type, const std::string& result)
    : CustomEvent(37, "gt_module_conversion") {
  // Number and word come from the same value, so they cannot disagree; a module without a word
  // repeats its digits as the name.
  Set("module_id", static_cast<int>(type));
  Set("module_name", Word(kModules, type));
  Set("result", result);
}

}  // namespace game

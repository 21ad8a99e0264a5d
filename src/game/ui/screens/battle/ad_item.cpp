/*
 * Drives one boost button, from the player's boosts and the tutorial's unlock state to its bound
 * properties and the glow on the battle view. Refresh recomputes everything from scratch and keeps
 * no history, so it can be run at any time. A click reads what the last Refresh left behind.
 */
#include "game/ui/screens/battle/ad_item.h"

#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/core/setting.h"
#include "game/player/player.h"
#include "game/player/player_buff.h"
#include "game/tutorial/guide_behaviour.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/screens/battle/battlefield.h"
#include "game/ui/screens/battle/rewards/advertising.h"

namespace game {
namespace {

const Registered<AdItem> kTypes;

}  // namespace

AdItem::AdItem(BattlefieldView* view, AdvertisingType type) : m_View(view), m_advertisingType(type) {}

void AdItem::Describe(Type<AdItem>& type) {
  type.Field("IsActiveProperty", &AdItem::IsActiveProperty);
  type.Field("RemainTimeProperty", &AdItem::RemainTimeProperty);
  type.Field("IsUnlockedProperty", &AdItem::IsUnlockedProperty);
  type.Field("UnlockLevelProperty", &AdItem::UnlockLevelProperty);
  type.Method("OnClickItem", &AdItem::OnClickItem);
}

FunctionEnum AdItem::Function() const {
  switch (m_advertisingType) {
    case AdvertisingType::AddAtkBuff:
      return FunctionEnum::AdAtk;
    case AdvertisingType::AddCoinIncomeBuff:
      return FunctionEnum::AdCoin;
    case AdvertisingType::AutoAttackBuff:
      return FunctionEnum::AdAuto;
    // No function belongs to other types; BattlefieldControl builds items for just the three
    // above.
    default:
      return FunctionEnum{};
  }
}

void AdItem::Refresh() {
  const bool isUnlocked = GuideBehaviour::CheckFunctionUnlocked(Function());
  // A locked function counts as having no boost, which also turns the glow off and blanks the
  // remaining time.
  const auto boost = isUnlocked ? Player::Instance()->PlayerBuffDic.ValueOr(m_advertisingType) : nullptr;
  SetIsActive(boost && IsAtWork(*boost));
  // Must follow SetIsActive, whose result it copies into the battle. Without an automatic-attack
  // boost the battle's switch is left untouched here.
  if (dynamic_cast<const PlayerAutoAttackBuff*>(boost.get())) {
    BattleSceneBehaviour::Instance()->AutoAtkOpen = IsActiveProperty;
  }
  RemainTimeProperty = boost ? boost->RemainTimeString : "";
  IsUnlockedProperty = isUnlocked;
  UnlockLevelProperty = isUnlocked ? "" : GuideBehaviour::GetFunctionUnlockedText(Function());
}

bool AdItem::IsAtWork(const PlayerBuff& boost) const {
  // The automatic attack also needs one of its two settings on. With both off, the button is
  // inactive and the glow is out, yet the remaining time still shows.
  if (m_advertisingType != AdvertisingType::AutoAttackBuff) return true;
  const Setting& setting = *Setting::Instance();
  return dynamic_cast<const PlayerAutoAttackBuff*>(&boost) && (setting.AutoTurretAttack || setting.AutoSkillRelease);
}

void AdItem::SetIsActive(bool value) {
  // Sent on every Refresh, changed or not, so the view has to bear repeated calls with the same
  // value.
  m_View->ControlBuffEffect(m_advertisingType, value);
  IsActiveProperty = value;
}

void AdItem::OnClickItem() {
  if (!GuideBehaviour::CheckFunctionUnlocked(Function())) {
    // The text is the one Refresh stored while the function was locked.
    return UIManager::Instance()->PopLocalizedWarning(UnlockLevelProperty);
  }
  UIManager::Instance()->Enter<AdvertisingControl>(std::make_shared<UIAdvertisingShowParameter>(m_advertisingType));
}

}  // namespace game

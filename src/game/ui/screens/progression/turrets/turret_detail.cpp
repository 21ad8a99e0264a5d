/*
 * Fills a turret's detail screen from its record. Showing the screen takes the turret out of the
 * parameter, then writes the figures and texts into bound properties and rebuilds the star feature
 * rows. The type, level progress and feature list live in a base class that another detail can
 * share, as does the view's content switch. The attribute button passes the same turret on to a
 * further pop-up.
 */
#include "game/ui/screens/progression/turrets/turret_detail.h"

#include "game/config/combat/star.h"
#include "game/config/combat/turret.h"
#include "game/config/common_manager.h"
#include "game/core/setting.h"
#include "game/core/text/localization.h"
#include "game/core/text/text_define.h"
#include "game/player/player.h"
#include "game/ui/framework/tween/ui_play_tween.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/screens/progression/turrets/turret_detail_attribute.h"
#include "game/ui/screens/view_motions.h"

namespace game {
namespace {

const Registered<TurretDetailView, TurretDetailControl> kTypes;

}  // namespace

// Joins two texts as coins, slash, price. The price is shortened by ConvertToK, while the coin
// part comes ready formatted from the player, who is given the price to compare with.
std::string CoinsAgainstPrice(ZVInt price) {
  return Player::Instance()->GetCoinText(price) + "/" + ToolKit::ConvertToK(price);
}

bool HasUnlockedStar(const JsonClass::Turret& turret) {
  // The star is tested first, since a turret may have none.
  const auto star = turret.TurretStar();
  return star && star->IsUnlocked();
}

void SwitchingView::Play() {
  // Without a tween assigned, the switch is skipped altogether.
  if (SwitchTween) SwitchGroups(*SwitchTween, DisappearGroup, DisappearTime, AppearGroup);
}

void TurretSheet::RefreshTypeAndLevel(const JsonClass::Turret& turret) {
  constexpr int kLevelsPerBonus = 10;
  TurretTypeIconProperty = turret.GetTypeIcon();
  TurretTypeProperty = Localization::Get(TextDefine::GetTurretTypeText(static_cast<int>(turret.TurretType)));

  // At the top level there is no next bonus to count towards, so both texts say so, the bar is
  // full and the arithmetic below is skipped.
  if (turret.LevelIsMax()) {
    LevelProgressProperty = Localization::Get(TextDefine::LevelMax);
    LevelTipProperty = Localization::Get(TextDefine::LevelMax);
    LevelProgressValueProperty = 1;
    return;
  }
  const int sinceBonus = turret.Level % kLevelsPerBonus;
  // Level 27 is 7 past the last bonus, so the next is 27 - 7 + 10 = 30: the text reads "27 / 30"
  // and the bar stands at 0.7. Exactly on a bonus, at level 30, the target is already 40 and the
  // bar is back at 0.
  const int nextBonus = turret.Level - sinceBonus + kLevelsPerBonus;
  LevelProgressProperty = Format("{0} / {1}", turret.Level, nextBonus);
  LevelTipProperty = TextDefine::GetLevelTip(nextBonus);
  // The cast comes before the division; dividing the two ints would give 0 for every remainder.
  LevelProgressValueProperty = static_cast<float>(sinceBonus) / kLevelsPerBonus;
}

void TurretSheet::RefreshFeatureList(const JsonClass::Turret& turret, int starsAhead) {
  // The number of rows is a setting; which stars fill them is left to the manager.
  const int count = Setting::Instance()->StarAttributeRowCount;
  RefreshFeatureRows(TurretFeatureList,
                     GeneralManager::GetManager<CommonManager>()->GetTurretFeatureList(turret, starsAhead, count));
}

void TurretDetailView::Describe(Type<TurretDetailView>& type) {
  type.Base<UIBaseView>();
  DescribeSwitching(type);
}

void TurretDetailControl::Describe(Type<TurretDetailControl>& type) {
  type.Base<UIBaseControl>();
  // The sheet is a separate base class, so its fields are not covered by the UIBaseControl line
  // and are described here.
  DescribeSheet(type);
  type.Field("UnlockedProperty", &TurretDetailControl::UnlockedProperty);
  type.Field("NameProperty", &TurretDetailControl::NameProperty);
  type.Field("IconProperty", &TurretDetailControl::IconProperty);
  type.Field("LevelProperty", &TurretDetailControl::LevelProperty);
  type.Field("InstructionProperty", &TurretDetailControl::InstructionProperty);
  type.Field("DamageProperty", &TurretDetailControl::DamageProperty);
  type.Field("DamageAddProperty", &TurretDetailControl::DamageAddProperty);
  type.Field("SpeedProperty", &TurretDetailControl::SpeedProperty);
  type.Field("DistanceProperty", &TurretDetailControl::DistanceProperty);
  type.Field("UpgradeCostProperty", &TurretDetailControl::UpgradeCostProperty);
  type.Field("NextFeatureProperty", &TurretDetailControl::NextFeatureProperty);
  type.Method("OnClickAttribute", &TurretDetailControl::OnClickAttribute);
  type.Method("OnClickClose", &TurretDetailControl::OnClickClose);
}

void TurretDetailControl::Show(ShowParameter parameter) {
  constexpr int kStarsAhead = 3;
  UIBaseControl::Show(parameter);
  m_Parameter = ParameterAs<UITurretDetailShowParameter>(parameter);
  // Without a turret the properties and m_Turret keep what an earlier show left in them.
  if (!m_Parameter || !m_Parameter->Turret) return;
  m_Turret = m_Parameter->Turret;
  Refresh(*m_Turret);
  RefreshFeatureList(*m_Turret, kStarsAhead);
}

void TurretDetailControl::Refresh(const JsonClass::Turret& turret) {
  UnlockedProperty = HasUnlockedStar(turret);
  IconProperty = turret.Icon;
  NameProperty = Localization::Get(turret.Name);
  InstructionProperty = Localization::Get(turret.Tips);
  RefreshTypeAndLevel(turret);
  LevelProperty = ToText(turret.Level);

  // What one more level would add to the attack, taken as the difference between the next level's
  // figure and the present one.
  const ZVInt gain = turret.GetAtkByLevel(turret.Level + 1) - turret.AtkWithLevel;
  DamageProperty = ToolKit::ConvertToK(turret.AtkWithLevel);
  // No gain leaves the text empty, so the screen does not show a zero or a negative bonus.
  DamageAddProperty = gain > ZVInt::Zero ? ToolKit::ConvertToK(gain) : "";
  SpeedProperty = ToolKit::ConvertToK(turret.AttackSpeedWithLevel);
  DistanceProperty = ToolKit::ConvertToK(turret.RangeWithLevel);
  UpgradeCostProperty = CoinsAgainstPrice(turret.UpCoinWithLevel);
}

void TurretDetailControl::OnClickAttribute() {
  // m_Turret is null until a show has brought a turret. The attribute control tests for that and
  // then refreshes nothing.
  UIManager::Instance()->Enter<TurretDetailAttributeControl>(
      std::make_shared<UITurretDetailAttributeShowParameter>(m_Turret));
}

void TurretDetailControl::OnClickClose() { UIManager::Instance()->Back(); }

}  // namespace game

/*
 * Lists the turrets that can go on one position of the base and carries out the install or
 * exchange the player picks. Show settles the argument record and the make level, then Refresh
 * builds the rows and selects the first one. The selection handler copies that row's figures to
 * the detail panel and sets m_Turret, which both buttons act on. Both lead to Install, which
 * writes the base's TurretDic and broadcasts the change; the paid button also charges coins.
 */
#include "game/ui/screens/progression/turrets/turret_make.h"

#include "game/config/combat/player_base.h"
#include "game/config/combat/star.h"
#include "game/config/combat/turret.h"
#include "game/config/sample_factory.h"
#include "game/core/messenger.h"
#include "game/core/setting.h"
#include "game/core/text/localization.h"
#include "game/core/text/text_define.h"
#include "game/player/player.h"
#include "game/player/services/turret_manager.h"
#include "game/ui/framework/model/refill.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/screens/progression/turrets/turret_detail.h"

namespace game {
namespace {

const Registered<TurretMakeItem, TurretMakeView, TurretMakeControl> kTypes;

// Looks the base up again on each call, so no caller holds on to an outdated one. The player must
// already have a base, since the pointer is dereferenced unchecked.
JsonClass::PlayerBase& CurrentBase() { return *Player::Instance()->CurretPlayerBase; }

}  // namespace

void TurretMakeItem::Describe(Type<TurretMakeItem>& type) {
  type.Field("IconProperty", &TurretMakeItem::IconProperty);
  type.Field("TurretTypeIconProperty", &TurretMakeItem::TurretTypeIconProperty);
  type.Field("LevelProperty", &TurretMakeItem::LevelProperty);
  type.Field("StarLevelProperty", &TurretMakeItem::StarLevelProperty);
  type.Field("StarLevelProgressProperty", &TurretMakeItem::StarLevelProgressProperty);
  type.Field("StarLevelProgressValueProperty", &TurretMakeItem::StarLevelProgressValueProperty);
  type.Field("SelectedProperty", &TurretMakeItem::SelectedProperty);
  type.Field("UnlockedProperty", &TurretMakeItem::UnlockedProperty);
}

// A null turret gives a row with a blank icon and level and no Turret, which
// RefreshSelectedItemInfo takes as nothing to show.
void TurretMakeItem::Refresh(const JsonClass::Turret* turret, int level) {
  SelectedProperty = false;
  Turret = turret ? turret->Clone() : nullptr;
  if (!Turret) {
    IconProperty = "";
    LevelProperty = "";
    return;
  }
  // The level goes in before anything is read, because the panel later takes its damage, range and
  // price from this same copy.
  Turret->SetLevel(level);
  IconProperty = Turret->Icon;
  TurretTypeIconProperty = Turret->GetTypeIcon();
  LevelProperty = Localization::Get(TextDefine::ShortLevel) + ToText(level);
  StarLevelProperty = ToText(Turret->StarLevel);
  if (const auto star = Turret->TurretStar()) {
    StarLevelProgressValueProperty = star->UpgradeProgressValue();
    StarLevelProgressProperty = star->UpgradeProgressText();
  }
  UnlockedProperty = HasUnlockedStar(*Turret);
}

// The handler is attached before the list is first filled, so the selection that Refresh makes
// also fills the panel.
TurretMakeControl::TurretMakeControl(TurretMakeView* view) : ControlOf(view) {
  TurretMakeList.OnSelectionChange.Add({this, &TurretMakeControl::OnSelectionChange});
}

void TurretMakeControl::Describe(Type<TurretMakeControl>& type) {
  type.Base<UIBaseControl>();
  type.Field("TurretMakeList", &TurretMakeControl::TurretMakeList);
  type.Field("DamageProperty", &TurretMakeControl::DamageProperty);
  type.Field("ContinuousDamageProperty", &TurretMakeControl::ContinuousDamageProperty);
  type.Field("SpeedProperty", &TurretMakeControl::SpeedProperty);
  type.Field("DistanceProperty", &TurretMakeControl::DistanceProperty);
  type.Field("InstructionProperty", &TurretMakeControl::InstructionProperty);
  type.Field("CostProperty", &TurretMakeControl::CostProperty);
  type.Field("UnlockedProperty", &TurretMakeControl::UnlockedProperty);
  type.Field("CanSwitchProperty", &TurretMakeControl::CanSwitchProperty);
  type.Field("CanInstallProperty", &TurretMakeControl::CanInstallProperty);
  type.Method("OnClickInstall", &TurretMakeControl::OnClickInstall);
  type.Method("OnClickSwitch", &TurretMakeControl::OnClickSwitch);
  type.Method("OnClickClose", &TurretMakeControl::OnClickClose);
}

void TurretMakeControl::Show(ShowParameter parameter) {
  UIBaseControl::Show(parameter);
  m_Parameter = ParameterAs<UITurretMakeShowParameter>(parameter);
  // Turrets are made a fixed number of levels below the base, but at least at level 1. With a
  // limit of 5, a base at level 12 makes level 7, and one at level 3 gives -2, raised to 1.
  m_Level = std::max(1, CurrentBase().Level - Setting::Instance()->TurretLevelLimit);
  // Comes last: the rows read m_Level, and the selection made in there reads m_Parameter.
  Refresh();
}

void TurretMakeControl::Refresh() {
  Refill(TurretMakeList, GeneralManager::GetManager<TurretManager>()->AllTurretList,
         [this](TurretMakeItem& row, const auto& turret) { row.Refresh(turret.get(), m_Level); });
  // Index 0 is valid only when there are rows; -1 stands for no selection.
  TurretMakeList.SelectItem(TurretMakeList.HasItems() ? 0 : -1);
}

// Unmarks the previous row first, so choosing the same row again still leaves it marked. With
// nothing selected, the panel keeps its last turret.
void TurretMakeControl::OnSelectionChange() {
  if (m_LastSelectedItem) m_LastSelectedItem->SelectedProperty = false;
  const auto selected = TurretMakeList.SelectedItem();
  if (!selected) return;
  m_LastSelectedItem = selected;
  selected->SelectedProperty = true;
  RefreshSelectedItemInfo(*selected);
}

// Shares the row's copy rather than cloning again. If the row has no turret, m_Turret becomes null
// and both buttons do nothing.
void TurretMakeControl::RefreshSelectedItemInfo(const TurretMakeItem& item) {
  m_Turret = item.Turret;
  if (!m_Turret) return;
  DamageProperty = ToolKit::ConvertToK(m_Turret->AtkWithLevel);
  SpeedProperty = ToolKit::ConvertToK(m_Turret->AttackSpeedWithLevel);
  DistanceProperty = ToolKit::ConvertToK(m_Turret->RangeWithLevel);
  InstructionProperty = Localization::Get(m_Turret->Name) + "：" + Localization::Get(m_Turret->Tips);
  RefreshCoin();
  UnlockedProperty = HasUnlockedStar(*m_Turret);
  // At most one of the two buttons is offered: an unlocked turret with IsSwitch true can be
  // switched, with IsSwitch false installed, and without an argument record neither.
  CanSwitchProperty = UnlockedProperty && m_Parameter && m_Parameter->IsSwitch;
  CanInstallProperty = UnlockedProperty && m_Parameter && !m_Parameter->IsSwitch;
}

// Runs on selection and again after payment, when the coins held have changed. Needs a non-null
// m_Turret.
void TurretMakeControl::RefreshCoin() { CostProperty = CoinsAgainstPrice(m_Turret->NeedCoinWithLevel); }

// Both callers have checked m_Parameter and m_Turret. Returns false, with the base untouched, when
// the factory has no turret for the sid.
bool TurretMakeControl::Install() {
  const auto turret = SampleFactory::TurretSampleFactory.GetInstance(m_Turret->Sid);
  if (!turret) {
    Log::Error("仓库舰炮未找到 sid {0}", m_Turret->Sid);
    return false;
  }
  turret->Index = m_Parameter->Index;
  turret->IsChange = true;  // Or the model of the turret that it replaces would stay.
  turret->SetLevel(m_Level);
  // The dictionary is updated before the broadcast, so listeners that look up this position find
  // the new turret.
  CurrentBase().TurretDic.Set(turret->Index, turret);
  Messenger::Broadcast(EGameEvent::E_RefreshPlayerBase);
  return true;
}

// Too few coins leave the screen open. Otherwise the price is charged only once Install has
// succeeded, and the screen closes either way.
void TurretMakeControl::OnClickInstall() {
  if (!m_Parameter || !m_Turret) return;
  const ZVInt price = m_Turret->NeedCoinWithLevel;
  if (!Player::Instance()->CheckResource(price)) return;
  if (Install()) {
    Player::Instance()->SetCoin(-price);
    RefreshCoin();
  }
  OnClickClose();
}

// Costs nothing. If the turret standing there has the same sid, it is left in place and the screen
// just closes; an empty position counts as different.
void TurretMakeControl::OnClickSwitch() {
  if (!m_Parameter || !m_Turret) return;
  const auto standing = CurrentBase().TurretDic.ValueOr(m_Parameter->Index);
  if (!standing || standing->Sid != m_Turret->Sid) Install();
  OnClickClose();
}

void TurretMakeControl::OnClickClose() { UIManager::Instance()->Back(); }

}  // namespace game

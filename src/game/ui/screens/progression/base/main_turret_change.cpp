/*
 * Lists the variants of the main turret and installs the one that the player confirms. Show
 * rebuilds the rows and selects that of the turret in place. Later changes of selection go through
 * OnMainTurretListSelectionChange, which moves LastSelectedListItem to an unlocked row or turns a
 * locked one down. Confirming reads LastSelectedListItem rather than the list's selection, and
 * closing broadcasts a refresh of the base with or without a new choice.
 */
#include "game/ui/screens/progression/base/main_turret_change.h"

#include "engine/ui/controls/button.h"
#include "game/config/combat/player_base.h"
#include "game/config/combat/star.h"
#include "game/config/combat/turret.h"
#include "game/config/sample_factory.h"
#include "game/core/messenger.h"
#include "game/core/text/localization.h"
#include "game/player/player.h"
#include "game/ui/framework/ui_manager.h"

namespace game {
namespace {

const Registered<MainTurretListItem, MainTurretChangeView, MainTurretChangeControl> kTypes;

/// The `UnLockStarLevel` of a variant that nobody can get yet.
constexpr int kNotOpen = -2;

// A negative UnLockStarLevel, kNotOpen included, takes the variant's own UnLockDes text. Otherwise
// a star record names the level to reach: UnLockStarLevel 3 looks up record 2003. If there is no
// such record, the tip is empty.
std::string HowToUnlock(const JsonClass::Turret& variant) {
  constexpr int kSidBeforeMainStars = 2000;
  if (variant.UnLockStarLevel < 0) return Localization::Get(variant.UnLockDes);
  const auto star = SampleFactory::StarSampleFactory.Get(kSidBeforeMainStars + variant.UnLockStarLevel);
  return star ? Localization::Format("Tip_UnlockFeature", star->Level) : "";
}

}  // namespace

MainTurretListItem::MainTurretListItem(std::shared_ptr<JsonClass::Turret> turret) : Turret(std::move(turret)) {
  NameProperty = Localization::Get(Turret->Name);
  IconProperty = Turret->Icon;
  TipProperty = Localization::Get(Turret->Tips);
  // Copied once, when the row is built, so Refresh has to settle unlocking and the IsEquip mark
  // beforehand.
  UnlockedProperty = Turret->IsUnlocked();
  BeEquipedProperty = Turret->IsEquip;
  NotOpenProperty = Turret->UnLockStarLevel == kNotOpen;
  UnlockTipProperty = HowToUnlock(*Turret);
}

void MainTurretListItem::Describe(Type<MainTurretListItem>& type) {
  type.Field("NameProperty", &MainTurretListItem::NameProperty);
  type.Field("IconProperty", &MainTurretListItem::IconProperty);
  type.Field("TipProperty", &MainTurretListItem::TipProperty);
  type.Field("UnlockedProperty", &MainTurretListItem::UnlockedProperty);
  type.Field("BeEquipedProperty", &MainTurretListItem::BeEquipedProperty);
  type.Field("NotOpenProperty", &MainTurretListItem::NotOpenProperty);
  type.Field("UnlockTipProperty", &MainTurretListItem::UnlockTipProperty);
  type.Field("BeSelectedProperty", &MainTurretListItem::BeSelectedProperty);
}

void MainTurretChangeView::Describe(Type<MainTurretChangeView>& type) {
  type.Base<UIBaseView>();
  type.Field("Button", &MainTurretChangeView::Button);
}

void MainTurretChangeView::SetButton(bool interactable) {
  if (Button) Button->Interactable = interactable;
}

MainTurretChangeControl::MainTurretChangeControl(MainTurretChangeView* view) : ControlOf(view) {
  MainTurretList.OnSelectionChange.Add({this, &MainTurretChangeControl::OnMainTurretListSelectionChange});
}

void MainTurretChangeControl::Describe(Type<MainTurretChangeControl>& type) {
  type.Base<UIBaseControl>();
  type.Field("MainTurretList", &MainTurretChangeControl::MainTurretList);
  type.Field("InstructionProperty", &MainTurretChangeControl::InstructionProperty);
  type.Method("ConFirmChoose", &MainTurretChangeControl::ConFirmChoose);
  type.Method("OnClickClose", &MainTurretChangeControl::OnClickClose);
}

void MainTurretChangeControl::Show(ShowParameter parameter) {
  Refresh();
  UIBaseControl::Show(parameter);
}

void MainTurretChangeControl::Refresh() {
  // Show may run more than once, and the rows would pile up.
  MainTurretList.Clear();
  const Player& player = *Player::Instance();
  const auto current = player.GetCurrentMainTurret();
  // Set on the record before the loop, because each row copies IsEquip in its constructor.
  if (current) current->IsEquip = true;

  for (const auto& turret : SampleFactory::TurretSampleFactory) {
    if (!turret->IsMainTurret()) continue;
    // The base checks a locked variant first, so that the row built next picks up any unlocking.
    if (!turret->IsUnlocked()) player.CurretPlayerBase->CkeckUnlockMainTurret(turret);
    const auto row = std::make_shared<MainTurretListItem>(turret);
    MainTurretList.Add(row);
    if (turret == current) {
      MainTurretList.SelectItem(MainTurretList.Count() - 1);
      // Set by hand, since the handler returns early on a first selection and leaves the mark
      // alone.
      row->BeSelectedProperty = true;
    }
  }
}

void MainTurretChangeControl::OnMainTurretListSelectionChange() {
  const auto selected = MainTurretList.SelectedItem();
  // The first selection becomes the row to fall back to, and the test below then ends the call
  // because both are the same.
  if (!LastSelectedListItem) LastSelectedListItem = selected;
  if (!selected || selected == LastSelectedListItem) return;

  MainTurretListItem& accepted = *LastSelectedListItem;
  // A refusal leaves LastSelectedListItem and the marks as they were. With A accepted and a locked
  // B clicked, the text and the button go by A, and confirming still installs A.
  if (!selected->UnlockedProperty) {
    UIManager::Instance()->PopWarningView("Locked");
    InstructionProperty = accepted.NameProperty.GetValue() + " " + accepted.TipProperty.GetValue();
    m_View->SetButton(accepted.UnlockedProperty);
    return;
  }
  accepted.BeSelectedProperty = false;
  selected->BeSelectedProperty = true;
  LastSelectedListItem = selected;
}

void MainTurretChangeControl::ConFirmChoose() {
  // Null if nothing has been selected yet; confirming then only closes the screen.
  if (LastSelectedListItem) Player::Instance()->SetCurretMainTurret(LastSelectedListItem->Turret);
  OnClickClose();
}

void MainTurretChangeControl::OnClickClose() {
  UIManager::Instance()->Back();
  Messenger::Broadcast(EGameEvent::E_RefreshPlayerBase);
}

}  // namespace game

/// The choice of which variant of the main turret stands on the base.
#pragma once

#include "game/config/records_fwd.h"
#include "game/ui/framework/screen.h"

namespace engine {
class Button;
}

namespace game {

class MainTurretListItem : public ViewBind::Context {
 public:
  std::shared_ptr<JsonClass::Turret> Turret;
  Property<std::string> NameProperty;
  Property<std::string> IconProperty;
  Property<std::string> TipProperty;
  Property<bool> UnlockedProperty;
  Property<bool> BeEquipedProperty;
  Property<bool> NotOpenProperty;
  Property<std::string> UnlockTipProperty;
  Property<bool> BeSelectedProperty;

  explicit MainTurretListItem(std::shared_ptr<JsonClass::Turret> turret);
  static void Describe(Type<MainTurretListItem>& type);
};

class MainTurretChangeControl;

class MainTurretChangeView : public ViewOf<MainTurretChangeView, MainTurretChangeControl> {
 public:
  /// The one that confirms.
  Handle<engine::Button> Button;

  static void Describe(Type<MainTurretChangeView>& type);
  void SetButton(bool interactable);
};

class MainTurretChangeControl : public ControlOf<MainTurretChangeView> {
 public:
  /// The accepted row, which confirming installs. A locked row may be the list's selection, but never this.
  std::shared_ptr<MainTurretListItem> LastSelectedListItem;
  Collection<MainTurretListItem> MainTurretList;
  Property<std::string> InstructionProperty;

  explicit MainTurretChangeControl(MainTurretChangeView* view);
  static void Describe(Type<MainTurretChangeControl>& type);

  void Show(ShowParameter parameter) override;
  void ConFirmChoose();
  void OnClickClose();

 private:
  void Refresh();
  void OnMainTurretListSelectionChange();
};

}  // namespace game

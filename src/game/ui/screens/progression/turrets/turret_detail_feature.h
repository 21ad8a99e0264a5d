/// Lists a turret's stars from the table, with those that it has reached lit.
#pragma once

#include "game/config/records_fwd.h"
#include "game/ui/framework/screen.h"

namespace game {

// The control reads the turret only while it is being shown and keeps no pointer of its own to it.
struct UITurretDetailFeatureShowParameter : UIBaseShowParameter {
  explicit UITurretDetailFeatureShowParameter(std::shared_ptr<JsonClass::Turret> turret) : Turret(std::move(turret)) {}

  std::shared_ptr<JsonClass::Turret> Turret;
};

// One row of the list. It copies what it needs into its properties and holds no reference to the
// star.
class TurretDetailFeatureItem : public ViewBind::Context {
 public:
  Property<std::string> StarLevelProperty;
  Property<std::string> TipsProperty;
  Property<Color> ColorProperty;
  // Lets the layout tell alternate rows apart.
  Property<bool> OddProperty;

  static void Describe(Type<TurretDetailFeatureItem>& type);
  // `reachedStarLevel` is the turret's present star level and affects the colour alone.
  void Refresh(const JsonClass::Star& star, int reachedStarLevel);
};

class TurretDetailFeatureControl;

class TurretDetailFeatureView : public ViewOf<TurretDetailFeatureView, TurretDetailFeatureControl> {};

class TurretDetailFeatureControl : public ControlOf<TurretDetailFeatureView> {
 public:
  // Refilled on each show that brings a turret; otherwise the earlier rows stay.
  Collection<TurretDetailFeatureItem> TurretFeatureList;

  using ControlOf::ControlOf;
  static void Describe(Type<TurretDetailFeatureControl>& type);

  void Show(ShowParameter parameter) override;
  void OnClickClose();

 private:
  void Refresh(const JsonClass::Turret& turret);
};

}  // namespace game

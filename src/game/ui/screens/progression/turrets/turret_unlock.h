/// Presents a newly unlocked turret or skill. Closing it calls for the next, or lets the levels go on.
#pragma once

#include "game/config/records_fwd.h"
#include "game/ui/framework/screen.h"

namespace game {

// Declares the unlock pop-up and the record that opens it, which carries the unlocked object. The
// control shows it on one of two pages, and TypeProperty tells the view which.
struct UITurretUnlockShowParameter : UIBaseShowParameter {
  explicit UITurretUnlockShowParameter(std::shared_ptr<JsonClass::JsonBase> data) : Data(std::move(data)) {}

  std::shared_ptr<JsonClass::JsonBase> Data;
};

class TurretUnlockControl;

class TurretUnlockView : public ViewOf<TurretUnlockView, TurretUnlockControl> {};

class TurretUnlockControl : public ControlOf<TurretUnlockView> {
 public:
  // Numbered from 1, so Skill is 2; TypeProperty carries these numbers.
  enum class PageType { Turret = 1, Skill };

  // These four are written by both pages; the groups below belong to one page each.
  Property<int> TypeProperty;
  Property<std::string> IconProperty;
  Property<std::string> NameProperty;
  Property<std::string> InstructionProperty;

  // The turret's page.
  Property<std::string> DamageProperty;
  Property<std::string> ContinuousDamageProperty;
  Property<std::string> SpeedProperty;
  Property<std::string> DistanceProperty;
  Property<std::string> TurretTypeIconProperty;

  // The skill's page.
  Property<std::string> SkillSubTypeProperty;
  Property<std::string> SkillTypeColorProperty;
  Property<std::string> SkillCDProperty;
  Property<std::string> SkillQualityIconProperty;

  using ControlOf::ControlOf;
  static void Describe(Type<TurretUnlockControl>& type);

  void Show(ShowParameter parameter) override;
  // Resumes the battle before asking for the next unlock view, so that a new pop-up can pause it
  // again.
  void Hide() override;
  void OnClickClose();

 private:
  void ShowTurret(const JsonClass::Turret& turret);
  void ShowSkill(const JsonClass::Skill& skill);
};

}  // namespace game

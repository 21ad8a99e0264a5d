/// Every figure of a turret and its weapon. Those that do not apply to it are hidden.
#pragma once

#include "game/config/records_fwd.h"
#include "game/core/zv_int.h"
#include "game/ui/framework/screen.h"

namespace game {

// Carries the turret from the detail screen. It may be null, which the control checks before it
// refreshes.
struct UITurretDetailAttributeShowParameter : UIBaseShowParameter {
  explicit UITurretDetailAttributeShowParameter(std::shared_ptr<JsonClass::Turret> turret)
      : Turret(std::move(turret)) {}

  std::shared_ptr<JsonClass::Turret> Turret;
};

/// A row that shows only while its value is above zero.
class SimpleAttributeInfo : public ViewBind::Context {
 public:
  Property<std::string> NameProperty;
  // Written even when the row is hidden, so the text is current whenever the row appears.
  Property<std::string> CurrentValueProperty;

  explicit SimpleAttributeInfo(const std::string& nameKey);
  static void Describe(Type<SimpleAttributeInfo>& type);

  // Two overloads let each kind of number be compared with a zero of its own type; ShowValue then
  // gets just the text and the verdict.
  void Refresh(ZVInt value) { ShowValue(ToolKit::ConvertToK(value), value > ZVInt::Zero); }
  void Refresh(float value) { ShowValue(ToolKit::ConvertToK(value), value > 0); }
  // Applies the visibility decided before the scene object existed, such as the one from the
  // constructor.
  void ItemObjectInit() override { itemObject->SetActive(m_IsActive); }

 private:
  void ShowValue(std::string text, bool isActive);

  bool m_IsActive = false;
};

class TurretDetailAttributeControl;

class TurretDetailAttributeView : public ViewOf<TurretDetailAttributeView, TurretDetailAttributeControl> {};

class TurretDetailAttributeControl : public ControlOf<TurretDetailAttributeView> {
 public:
  Collection<SimpleAttributeInfo> BaseAttributeList;
  // Shots count only for bullets, hits for lasers and radius for missiles, so at most one of those
  // three rows shows at a time, next to hit power.
  Collection<SimpleAttributeInfo> SpecialAttributeList;

  explicit TurretDetailAttributeControl(TurretDetailAttributeView* view);
  static void Describe(Type<TurretDetailAttributeControl>& type);

  // A parameter of another type, or one with a null turret, leaves the rows as they were.
  void Show(ShowParameter parameter) override;
  void OnClickClose();

 private:
  void Refresh(const JsonClass::Turret& turret);

  std::shared_ptr<JsonClass::Turret> m_Turret;
};

}  // namespace game

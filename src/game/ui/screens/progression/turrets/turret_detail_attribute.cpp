/*
 * Shows a turret's figures as two fixed lists of rows, one for the turret and one for its weapon.
 * The constructor creates the rows with their names, and each show only gives them new values.
 * Names and values are matched by position alone, so the order of the keys and the order of the
 * values must change together. A figure that does not apply is passed as zero, which hides its
 * row.
 */
#include "game/ui/screens/progression/turrets/turret_detail_attribute.h"

#include "game/config/combat/turret.h"
#include "game/config/combat/weapon.h"
#include "game/core/text/localization.h"
#include "game/ui/framework/ui_manager.h"

namespace game {
namespace {

const Registered<SimpleAttributeInfo, TurretDetailAttributeView, TurretDetailAttributeControl> kTypes;

/// Gives the rows their values, from the top.
template <class... Values>
void ShowValues(const Collection<SimpleAttributeInfo>& rows, Values... values) {
  // A fold over the comma operator runs strictly left to right, so the first value goes to row 0,
  // the second to row 1, and so on. There must be no more values than rows.
  int index = 0;
  (rows.GetItem(index++)->Refresh(values), ...);
}

}  // namespace

SimpleAttributeInfo::SimpleAttributeInfo(const std::string& nameKey) : NameProperty(Localization::Get(nameKey)) {
  // Starting from zero keeps the row hidden until a real value arrives.
  Refresh(0.0f);
}

void SimpleAttributeInfo::Describe(Type<SimpleAttributeInfo>& type) {
  type.Field("NameProperty", &SimpleAttributeInfo::NameProperty);
  type.Field("CurrentValueProperty", &SimpleAttributeInfo::CurrentValueProperty);
}

void SimpleAttributeInfo::ShowValue(std::string text, bool isActive) {
  CurrentValueProperty = std::move(text);
  m_IsActive = isActive;
  // The row may not have its scene object yet. The flag is stored first, so ItemObjectInit can
  // apply it later.
  if (itemObject) itemObject->SetActive(m_IsActive);
}

TurretDetailAttributeControl::TurretDetailAttributeControl(TurretDetailAttributeView* view) : ControlOf(view) {
  // Same order as the first ShowValues call in Refresh: damage, sustained damage, speed, range.
  for (const char* key : {"AttackDamage", "SustainedDamage", "AttackSpeed", "AttackRange"}) {
    BaseAttributeList.Add(std::make_shared<SimpleAttributeInfo>(key));
  }
  // Same order as the second call: hit power, shots, hits, radius.
  for (const char* key : {"HitPower", "ShutCount", "HitCount", "HitRadius"}) {
    SpecialAttributeList.Add(std::make_shared<SimpleAttributeInfo>(key));
  }
}

void TurretDetailAttributeControl::Describe(Type<TurretDetailAttributeControl>& type) {
  type.Base<UIBaseControl>();
  type.Field("BaseAttributeList", &TurretDetailAttributeControl::BaseAttributeList);
  type.Field("SpecialAttributeList", &TurretDetailAttributeControl::SpecialAttributeList);
  type.Method("OnClickClose", &TurretDetailAttributeControl::OnClickClose);
}

void TurretDetailAttributeControl::Show(ShowParameter parameter) {
  UIBaseControl::Show(parameter);
  const auto request = ParameterAs<UITurretDetailAttributeShowParameter>(parameter);
  if (!request) return;
  m_Turret = request->Turret;
  if (m_Turret) Refresh(*m_Turret);
}

void TurretDetailAttributeControl::Refresh(const JsonClass::Turret& turret) {
  ShowValues(BaseAttributeList, turret.AtkWithLevel, turret.ContinuousDamageWithLevel, turret.AttackSpeedWithLevel,
             turret.RangeWithLevel);

  // Only the first weapon in the list is shown.
  const JsonClass::Weapon& weapon = *turret.WeaponList().at(0);
  const WeaponType kind = turret.WeaponType;
  const float shots = kind == WeaponType::Bullet ? static_cast<float>(weapon.ShutCount) : 0;
  // A laser's hits are its lifetime over the pause between hits: 3 over 0.5 gives 6. The test for
  // a positive HitCD prevents a division by zero and leaves the row hidden instead.
  const float hits = kind == WeaponType::Laser && weapon.HitCD > 0 ? weapon.LifeTime / weapon.HitCD : 0;
  const float radius = kind == WeaponType::Missile ? weapon.RealHitRadius() : 0;
  ShowValues(SpecialAttributeList, weapon.HitPower, shots, hits, radius);
}

void TurretDetailAttributeControl::OnClickClose() { UIManager::Instance()->Back(); }

}  // namespace game

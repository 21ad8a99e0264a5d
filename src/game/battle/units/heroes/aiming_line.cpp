/*
 * Rents a line from the pool as a child of the muzzle and draws it from there to a given point.
 * Collapsing puts both ends on the muzzle, which hides the line without giving it back.
 */
#include "game/battle/units/heroes/aiming_line.h"

#include "engine/render/line_renderer.h"
#include "game/core/assets/resources_loader.h"

namespace game {
namespace {

constexpr char kTemplate[] = "collimation_01";

}  // namespace

void AimingLine::Rent(SceneObject& muzzle) {
  // A line already held goes back first, so renting twice does not lose one.
  Return();
  const auto object = ResourcesLoader::RentGameObject(kTemplate, &muzzle);
  if (!object) return;
  m_Muzzle = &muzzle;
  m_Line = object->GetComponent<LineRenderer>();
  if (!m_Line) return ResourcesLoader::ReturnGameObject(kTemplate, object);
  Collapse();
}

void AimingLine::Return() {
  // The handle is emptied before the line is returned, so a second call does nothing.
  const auto line = std::exchange(m_Line, nullptr);
  if (!line) return;
  line->SetPositionCount(0);
  ResourcesLoader::ReturnGameObject(kTemplate, line->Owner());
}

void AimingLine::PointAt(Vector3 end) {
  if (IsShown()) m_Line->Positions = {m_Muzzle->Position(), end};
}

void AimingLine::Collapse() {
  if (IsShown()) PointAt(m_Muzzle->Position());
}

}  // namespace game

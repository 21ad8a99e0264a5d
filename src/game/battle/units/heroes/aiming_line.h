/// The thin line that shows where a weapon points.
#pragma once

#include "game/core/prelude.h"

namespace engine {
class LineRenderer;
}

namespace game {

/// Borrows a pooled line. Without one it draws nothing.
class AimingLine {
 public:
  /// It begins collapsed at the muzzle.
  void Rent(SceneObject& muzzle);
  void Return();

  bool IsShown() const { return m_Line && m_Muzzle; }
  void PointAt(Vector3 end);
  void Collapse();

 private:
  Handle<SceneObject> m_Muzzle;
  Handle<LineRenderer> m_Line;
};

}  // namespace game

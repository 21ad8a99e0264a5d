/// Scenery that a hit breaks, and that grows back with the next battle.
#pragma once

#include "game/core/prelude.h"

namespace game {

class Explodable : public Component {
 public:
  bool IsExploded = false;

 private:
  void OnCreated() override;
  void OnEnabled() override;
  Routine Grow();

  Vector3 m_Position;
  Quaternion m_Rotation;
};

}  // namespace game

/// Keeps its object's box collider on for a few seconds of battle after each enabling.
#pragma once

#include "game/core/prelude.h"

namespace engine {
class BoxCollider;
}

namespace game {

class GameObjectDown : public Component {
 public:
  float Time = 3;

  static void Describe(Type<GameObjectDown>& type);

 private:
  void OnEnabled() override;
  void OnUpdate() override;

  Handle<BoxCollider> m_BoxCollider;
  float m_CurTime = 0;
};

}  // namespace game

/// Small components that the battle scene carries: the physics step, the touch filter and the frame-rate display.
#pragma once

#include "game/core/prelude.h"

namespace engine {
class Label;
}

namespace game {

/// Steps the physics once for each frame, by that frame's time.
class ManuPhysicsUpdate : public Component {
 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroyed() override;
};

/// Keeps touches that land on the interface away from the gestures, so that a button never turns the camera.
class FingerHelper : public Component {
 private:
  void OnCreated() override;
  bool GlobalTouchFilter(int pointerId, Vector2 screenPosition) const;
};

class fps : public Component {
 public:
  static inline Handle<fps> instance;

  Handle<Label> text;
  float fpsMeasuringDelta = 0.5f;

  static void Describe(Type<fps>& type);

 private:
  void OnCreated() override;
  void OnUpdate() override;

  float timePassed = 0;
  int m_FrameCount = 0;
  float m_FPS = 0;
};

}  // namespace game

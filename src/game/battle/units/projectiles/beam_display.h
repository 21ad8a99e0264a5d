/// Small components for the look of beams.
#pragma once

#include "game/core/prelude.h"

namespace engine {
class LineRenderer;
}

namespace game {

/// Scrolls the texture of its object's line.
class Laser : public Component {
 public:
  bool AnimateUV = true;
  float UVTime = -6;  ///< Lengths of the texture in a second.

  static void Describe(Type<Laser>& type);

 private:
  void OnCreated() override;
  void OnUpdate() override;

  Handle<LineRenderer> lineRenderer;
  float initialBeamOffset = 0;
};

/// Destroys its object, rather than pooling it, after some seconds of engine time.
class AutoDestroy : public Component {
 public:
  float time = 2;

  static void Describe(Type<AutoDestroy>& type);

 private:
  void OnStart() override;
  void OnUpdate() override;

  double mStartTime = 0;
};

}  // namespace game

/// One strength of camera shake.
#pragma once

#include "engine/math/math.h"
#include "game/config/json_base.h"

namespace game::JsonClass {

class CameraShakeLevel : public Record<CameraShakeLevel> {
 public:
  float Time = 0;
  /// The exponent of the strength curve.
  float Pow = 0;
  /// Both "x,y,z".
  std::string MaxAngle;
  std::string MaxPosition;
  /// A running shake ignores one with a larger number.
  int Priority = 0;

  // Not in the table.
  engine::Vector3 Angle{0};
  engine::Vector3 Position{0};

  static void Describe(engine::Type<CameraShakeLevel>& type);

  void Init() override;
};

}  // namespace game::JsonClass

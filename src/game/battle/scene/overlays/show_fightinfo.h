/// A developer's probe: put on a unit, it mirrors the unit's live values in described fields. It changes nothing.
#pragma once

#include <string>

#include "game/core/prelude.h"

namespace game {

class ShowFightinfo : public Component {
 public:
  std::string State;
  std::string CurLife;
  std::string RealAtk;
  float RealSpeed = 0;
  // Of a turret.
  int Level = 0;
  float HitRadius = 0;
  float MissileAngularSpeed = 0;
  float FlySpeed = 0;

  static void Describe(Type<ShowFightinfo>& type);

 private:
  void OnUpdate() override;
};

}  // namespace game

/// Whatever the battle steps: units and projectiles.
#pragma once

namespace game {

class IFightInfo {
 public:
  virtual ~IFightInfo() = default;

  /// One battle step. It comes once for each rendered frame, whatever the name suggests.
  virtual void C_FixedUpdate() = 0;
};

}  // namespace game

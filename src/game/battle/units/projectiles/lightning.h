/// The beams that are drawn as lightning.
#pragma once

#include "game/battle/units/projectiles/beams.h"

namespace game {

/// A zigzag that lasts its whole life span, aimed where its target was last alive.
class AmmoChainLightning2Behaviour : public AmmoLaserBehaviour {
 public:
  float xOffset = 1;     ///< How far the corners stand to either side.
  float pointCount = 4;  ///< Corners between the two ends.

  static void Describe(Type<AmmoChainLightning2Behaviour>& type);

  void Init(const WeaponPtr& weapon, FightBehaviour* releaser, FightBehaviour* target,
            WeaponBehaviour* weaponBehaviour) override;
  void SetTargetPosition(Vector3 position) override { m_TargetPos = position; }

 private:
  bool CanFire() const override { return AmmoAble::CanFire(); }
  void Fire() override;
  Vector3 GetRayDirction() const override { return m_TargetPos - Position(); }
  void DrawZigzag(Vector3 start, Vector3 end);

  Vector3 m_TargetPos;
};

/// Either a main bolt, or one of the claws that fork from its target at each hit, to a neighbour or into the ground.
class AmmoClawLightningBehaviour : public AmmoLaserBehaviour {
 public:
  /// Degrees by which neighbouring claws may stand closer than an even spread.
  float AngleOffset = 10;
  // Of a claw into the ground.
  float MinLength = 5;
  float MaxLength = 10;
  float MainLineWidth = 1;
  float SecondaryLineWidth = 0.5f;

  static void Describe(Type<AmmoClawLightningBehaviour>& type);

  void Init(const WeaponPtr& weapon, FightBehaviour* releaser, FightBehaviour* target,
            WeaponBehaviour* weaponBehaviour) override;
  /// Without a target the claw strikes `targetPos`.
  void InitSecondary(const WeaponPtr& weapon, FightBehaviour* releaser, FightBehaviour* target,
                     WeaponBehaviour* weaponBehaviour, Vector3 targetPos);

 private:
  struct TargetInfo {
    Handle<FightBehaviour> Target;
    float Angle = 0;
    Vector3 Pos;  ///< Of a claw without a unit.
  };

  bool CanFire() const override;
  void Fire() override;
  void OnStopFire() override;

  void SetLineWidth(float width);
  std::vector<TargetInfo> NeighboursByAngle() const;
  void GetTarget();
  void FireMainBolt();
  void ClawLightning();
  /// Strikes the target, or the ground or shield in the way, and answers where.
  Vector3 MakeHitPoint(FightBehaviour* target, Vector3 targetPos);

  bool m_IsClaw = false;
  // Of a main bolt.
  std::vector<TargetInfo> m_TargetInfoList;
  std::vector<Handle<AmmoClawLightningBehaviour>> m_LaserList;
  // Of a claw.
  Handle<AmmoClawLightningBehaviour> m_MainBolt;
  Vector3 m_NullTargetPos;
};

/// Jumps from its target to up to two more enemies. No weapon selects it.
class AmmoChainLightningBehaviour : public AmmoLaserBehaviour {
  void Fire() override;
  FightBehaviour* FindNextLink(const std::vector<FightBehaviour*>& chain, Vector3 direction) const;
};

}  // namespace game

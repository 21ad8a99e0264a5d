/// The base of the projectiles that fly as bodies and find their victim by contact.
#pragma once

#include "game/battle/units/projectiles/ammo_able.h"

namespace game {

/// A thin trigger box as long as one step reports a contact, and a ray along that step then picks the victim.
class AmmoTriggerBehaviour : public AmmoAble, public ContactListener {
 public:
  /// The distance flown in one battle step.
  float Step = 0;

  void Init(const WeaponPtr& weapon, FightBehaviour* releaser, FightBehaviour* target,
            WeaponBehaviour* weaponBehaviour) override;
  void C_FixedUpdate() override;
  void OnTriggerEnter(Collider& other) override;

 protected:
  void OnCreated() override;
  void OnDestroyed() override;
  void OnStopFire() override;
  virtual void InitBoxColider();
  virtual void SetBoxColiderSize();

  /// The splash, the direct hit and the effect. The flight ends.
  void HitColider(Collider& collider, Vector3 position, Vector3 normal);
  /// Ahead, or back for a negative distance.
  void Advance(float distance);
  /// Behind another screen the battle runs in steps that are ten times as long.
  static bool IsHurried();
  /// What `Step` is while the battle runs at its normal speed.
  float NormalStep() const;
  /// A hurried step may end far below the ground. This goes back to where a normal one could have ended.
  void TakeBackOvershoot(float groundHeight);

  Handle<BoxCollider> m_BoxColider;

 private:
  void MeasureStep();
  std::span<const RayHit> GetHitedObjs() const;
  void HitObj(const RayHit& hit);
};

}  // namespace game

/// One weapon mount of a unit: it decides when to shoot, and makes the shot.
#pragma once

#include <memory>

#include "game/config/records_fwd.h"
#include "game/core/prelude.h"
#include "game/core/zv_int.h"

namespace game {

class AIBehaviour;

/// The phase of a shot that belongs to a skill.
enum class WeaponAtkState { None, Pre, Atking, End };

/// A shot goes from cooling down to ready, to prepared (the wind-up) and to fired. Within a burst there is no wind-up.
class WeaponBehaviour : public Component {
 public:
  Handle<AIBehaviour> Holder;
  /// Shared with the holder's record.
  std::shared_ptr<JsonClass::Weapon> Weapon;
  /// The mount: +z is the line of fire.
  Handle<SceneObject> CacheTransform;
  game::WeaponType WeaponType = game::WeaponType::None;
  bool CanFire = false;
  /// The cool-down has run out.
  bool Ready = false;

  /// With the weapon's index, as a single shot or any burst but the first is prepared.
  CallbackList<void(int)> OnFire;
  /// A burst or a single shot is complete.
  CallbackList<void()> OnShutEnd;
  /// Any projectile of this weapon has stopped.
  CallbackList<void()> OnLaserFireEnd;
  /// Asked as each shot is prepared. A last answer of 0 or more is the wind-up of a skill, which takes the shot over.
  CallbackList<float()> OnPreReleaseAmmo;
  /// Comes in place of the projectiles of a shot that a skill took over.
  CallbackList<void()> OnReleaseAmmo;

  /// Forgets any prepared shot. Hooks are kept, so a unit gives each battle entry new weapons.
  void BattleInit(AIBehaviour* holder, std::shared_ptr<JsonClass::Weapon> weapon, int index);
  void C_FixedUpdate();
  void StartFire() { CanFire = true; }
  void StopFire() { CanFire = false; }

  void RefreshData(ZVInt realDamage, float attackCD);
  /// A beam's duration is added to it.
  void SetAttackCD(float attackCD);
  /// A beam has ended: the next burst comes `AttackCD` from now.
  void ResetFireTime();

  // The events of an attack clip. Only melee weapons act on them.
  void MeleeHit();
  void MeleeRangeHit();
  void RangeHit(SceneObject* hitObj, Vector3 position, Quaternion rotation);

 private:
  void OnCreated() override { CacheTransform = Owner(); }

  bool FiresBursts() const;
  void PreFire();
  void Fire();

  void CreateAmmo();
  void CreateAmmos();
  void CreateMuitiLaser();
  void CreateShrapnelAmmos();
  void CreateShrapnelRing(int count, float depth);
  Routine LaunchShrapnel(Quaternion rotation);
  void BulletFire();
  void RememberTargets();

  int m_WeaponIndex = 0;
  float m_LastFireTime = 0;  ///< On the battle clock.
  float m_AttackCD = 0;
  int m_RemainBullet = 0;     ///< Of the burst, after the last shot fired.
  int m_PreRemainBullet = 0;  ///< The same, after the shot being prepared.
  float m_FireDelayTimer = 0;
  bool m_IsFireNormalAmmo = true;
  bool m_IsPreFire = false;
};

}  // namespace game

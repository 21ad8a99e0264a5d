/// A weapon and its projectile. Units and skills fight with private copies.
#pragma once

#include <set>

#include "game/config/json_base.h"
#include "game/core/zv_int.h"

namespace game::JsonClass {

class Weapon : public Record<Weapon> {
 public:
  int AttackType = 0;
  /// Seconds between attacks.
  float AttackCD = 0;
  float HitCD = 0;
  float HitRadius = 0;
  float HitDecay = 0;
  float LifeTime = 0;
  float FlySpeed = 0;
  float AngularSpeed = 0;
  std::string HitEffect;
  std::string Trail;
  std::string HitSound;
  std::string FireEffect;
  std::string FireSound;
  std::string FlySound;
  float HitPower = 0;
  float FireDelay = 0;
  float AtkRange = 0;
  /// Comma list of BattleEffect Sids.
  std::string Buffs;
  std::string Skills;
  /// Multiplies the holder's attack.
  float Damage = 0;
  bool IsRandom = false;
  float RandomRadius = 0;
  float Length = 0;
  float Width = 0;
  float Zoom = 0;
  int SubType = 0;
  float RotateDelay = 0;
  float ShutCD = 0;
  int ShutCount = 0;
  std::string HitTerrainEffect;
  int ShakeSid = 0;
  int ChildCount = 0;
  int ChildSid = 0;
  bool IsMain = false;
  bool IsDontClear = false;
  bool IsSkillWeapon = false;

  // Not in the table.
  ZVInt RealDamage;

  static void Describe(engine::Type<Weapon>& type);

  game::WeaponType WeaponType() const { return static_cast<game::WeaponType>(AttackType); }
  /// Takes the holder's attack, and scales it by `Damage`.
  void SetRealDamage(ZVInt realDamage) { RealDamage = realDamage * Damage; }

  // The table's values, unless something other than 0 was set.
  float RealHitRadius() const { return m_RealHitRadius != 0 ? m_RealHitRadius : HitRadius; }
  float RealAngularSpeed() const { return m_RealAngularSpeed != 0 ? m_RealAngularSpeed : AngularSpeed; }
  /// Follows the battle's time scale.
  float RealFlySpeed() const;
  void SetRealHitRadius(float radius) { m_RealHitRadius = radius; }
  void SetRealAngularSpeed(float speed) { m_RealAngularSpeed = speed; }
  void SetRealFlySpeed(float speed) { m_RealFlySpeed = speed; }

  /// Private copies, made on first use.
  const std::vector<std::shared_ptr<BattleEffect>>& BuffList() const;
  /// An empty list leaves the weapon its own buffs.
  void SetBuffList(const std::vector<std::shared_ptr<BattleEffect>>& buffList);
  void InitBuffs() const;

  void GetLoadRes(std::vector<std::string>& list) const;
  void GetAllSoundPath(std::set<std::string>& set) const { set.insert({HitSound, FireSound, FlySound}); }

 private:
  float m_RealHitRadius = 0;
  float m_RealFlySpeed = 0;
  float m_RealAngularSpeed = 0;
  mutable std::optional<std::vector<std::shared_ptr<BattleEffect>>> m_BuffList;
};

}  // namespace game::JsonClass

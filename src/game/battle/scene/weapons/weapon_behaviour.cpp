/// When a weapon shoots: cool-downs, bursts and the wind-up.
#include "game/battle/scene/weapons/weapon_behaviour.h"

#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/battle/units/turret_behaviour.h"
#include "game/config/records.h"

namespace game {
namespace {
const Registered<WeaponBehaviour> kTypes;
}

void WeaponBehaviour::BattleInit(AIBehaviour* holder, std::shared_ptr<JsonClass::Weapon> weapon, int index) {
  constexpr float kLongAgo = -100;
  Holder = holder;
  Weapon = std::move(weapon);
  // Must be set before SetAttackCD below, which reads it to decide whether a beam's duration
  // counts.
  WeaponType = Require(Weapon, "the weapon's record").WeaponType();
  Weapon->SetRealDamage(Holder->Fightable->RealAtk());
  SetAttackCD(Weapon->AttackCD);
  m_WeaponIndex = index;
  // Puts the last shot far in the past, so that the first one need not wait out a cool-down.
  m_LastFireTime = kLongAgo;
  m_RemainBullet = m_PreRemainBullet = Weapon->ShutCount;
  m_FireDelayTimer = Weapon->FireDelay;
  m_IsPreFire = false;
}

void WeaponBehaviour::RefreshData(ZVInt realDamage, float attackCD) {
  Weapon->SetRealDamage(realDamage);
  SetAttackCD(attackCD);
  if (!Holder.As<TurretBehaviour>()) return;
  const auto* turret = dynamic_cast<const JsonClass::Turret*>(Holder->Fightable.get());
  if (const auto star = turret ? turret->TurretStar() : nullptr) Weapon->SetBuffList(star->BuffList());
}

void WeaponBehaviour::SetAttackCD(float attackCD) {
  m_AttackCD = attackCD + (WeaponType == game::WeaponType::Laser ? Weapon->LifeTime : 0);
}

// Backdates the shot by the beam's duration, which SetAttackCD added. With AttackCD 2 and LifeTime
// 3 the full wait is 5; 3 of it now count as spent and 2 remain.
void WeaponBehaviour::ResetFireTime() { m_LastFireTime = BattleSceneBehaviour::FixedTime - Weapon->LifeTime; }

void WeaponBehaviour::C_FixedUpdate() {
  Weapon->SetRealDamage(Holder->Fightable->RealAtk());
  // Out of range, the step ends before the timers, so a prepared shot is held with its wind-up
  // where it stood. A range of 0 or less sets no limit.
  if (Weapon->AtkRange > 0 && Holder->DistanceToTarget() > Weapon->AtkRange) return;

  const float coolDown = m_RemainBullet > 0 ? Weapon->ShutCD : m_AttackCD;
  Ready = BattleSceneBehaviour::FixedTime - m_LastFireTime > coolDown;
  if (Ready) {
    PreFire();
    m_FireDelayTimer -= BattleSceneBehaviour::FixedDeltaTime();
  }
  if (m_IsPreFire && m_FireDelayTimer <= 0) Fire();
}

bool WeaponBehaviour::FiresBursts() const { return Weapon->ShutCount > 1; }

// With ShutCount 3 the counter goes 2, 1, 0 through the first burst. The next shot takes it to -1,
// which starts a new burst at 2 and calls OnFire.
void WeaponBehaviour::PreFire() {
  if (!CanFire || m_IsPreFire) return;
  m_IsPreFire = true;
  --m_PreRemainBullet;
  if (!FiresBursts()) {
    OnFire(m_WeaponIndex);
  } else if (m_PreRemainBullet < 0) {
    m_PreRemainBullet = Weapon->ShutCount - 1;
    OnFire(m_WeaponIndex);
  }

  const std::optional<float> skillWindUp = OnPreReleaseAmmo();
  m_IsFireNormalAmmo = !skillWindUp || *skillWindUp < 0;
  if (m_IsFireNormalAmmo) return;
  // Replaces the weapon's own delay. C_FixedUpdate takes the current step off it right after this
  // returns.
  m_FireDelayTimer = *skillWindUp;
  Holder->SetSkillWeaponState(WeaponAtkState::Pre);
}

void WeaponBehaviour::Fire() {
  m_RemainBullet = m_PreRemainBullet;
  // The wind-up is renewed only here, so inside a burst the timer stays spent and each following
  // shot fires in the step that prepares it. OnShutEnd runs before the last shot's projectiles
  // exist.
  if (!FiresBursts() || m_RemainBullet == 0) {
    m_FireDelayTimer = Weapon->FireDelay;
    OnShutEnd();
  }
  m_IsPreFire = false;
  m_LastFireTime = BattleSceneBehaviour::FixedTime;

  if (m_IsFireNormalAmmo) return CreateAmmo();
  OnReleaseAmmo();
  Holder->SetSkillWeaponState(WeaponAtkState::Atking);
}

}  // namespace game

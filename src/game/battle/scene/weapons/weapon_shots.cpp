/// What a weapon's shot is: projectiles, a hit-scan ray or a melee blow.
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/battle/scene/weapons/hit_event.h"
#include "game/battle/scene/weapons/weapon_behaviour.h"
#include "game/battle/units/ai/ai_state.h"
#include "game/battle/units/projectiles/ammo_able.h"
#include "game/config/records.h"
#include "game/core/assets/resources_loader.h"
#include "game/core/setting.h"

namespace game {

// For a melee weapon this only starts the attack clip and leaves the remembered targets alone. The
// damage comes later, when the clip's events call MeleeHit or MeleeRangeHit.
void WeaponBehaviour::CreateAmmo() {
  const Vector3 muzzle = CacheTransform->Position();
  const Quaternion rotation =
      Holder->TargetIsNullOrDie() ? CacheTransform->Rotation() : LookRotation(Holder->Target->Position() - muzzle);
  // Only a beam's effect is attached to the mount; the others get a place and no parent.
  SceneObject* parent = WeaponType == game::WeaponType::Laser ? CacheTransform.Get() : nullptr;
  ResourcesLoader::RentSoundAndEffect(Weapon->FireSound, Weapon->FireEffect, muzzle, rotation, parent);

  if (WeaponType == game::WeaponType::Melee) return Holder->SetAnimatorTrigger(AnimatorConstParameters::Fire);
  if (WeaponType == game::WeaponType::BulletWithOutModel) {
    BulletFire();
  } else {
    CreateAmmos();
  }
  RememberTargets();
}

void WeaponBehaviour::RememberTargets() {
  Holder->LastTarget = Holder->Target;
  Holder->LastTargetList = Holder->TargetList;
}

void WeaponBehaviour::CreateAmmos() {
  if (WeaponType == game::WeaponType::Laser && LaserSubType{Weapon->SubType} == LaserSubType::Muiti) {
    CreateMuitiLaser();
  } else if (WeaponType == game::WeaponType::Bullet && BulletSubType{Weapon->SubType} == BulletSubType::Shrapnel) {
    CreateShrapnelAmmos();
  } else {
    AmmoAble::Create(Weapon, Holder, Holder->Target, CacheTransform, this);
  }
}

void WeaponBehaviour::CreateMuitiLaser() {
  if (!Holder->AIState) return;
  const AIState::Units& inRange = Holder->AIState->GetTargets(FindTargetType::UseAtkRange);
  // The upper bound keeps the iterator below inside the list: ChildCount 4 with 2 enemies in range
  // gives 2 beams. With nobody in range there are none.
  const auto beams = Clamp(Weapon->ChildCount, 0, static_cast<int>(inRange.size()));
  AmmoAble::CreateMulti(Weapon, Holder, {inRange.begin(), inRange.begin() + beams}, CacheTransform, this);
}

void WeaponBehaviour::CreateShrapnelAmmos() {
  AmmoAble::Create(Weapon, Holder, nullptr, CacheTransform, this);
  const Setting& setting = *Setting::Instance();
  // One projectile goes straight ahead, a third of the count into the first ring and two thirds
  // into the second. The division drops the remainder: a count of 20 gives 1 + 6 + 12 = 19.
  const int third = setting.ShrapnelAmmoCount / 3;
  CreateShrapnelRing(third, setting.ShrapnelDistance1);
  CreateShrapnelRing(2 * third, setting.ShrapnelDistance2);
}

void WeaponBehaviour::CreateShrapnelRing(int count, float depth) {
  for (int i = 0; i < count; ++i) {
    // Spreads the directions evenly round the line of fire. The sideways part has length 1, so
    // `depth` sets the width of the cone: 1 gives 45 degrees off the axis, 2 about 27. A count of
    // 0 skips the loop and with it the division.
    const float angle = 2 * kPi * i / count;
    Start(LaunchShrapnel(CacheTransform->Rotation() * LookRotation({std::cos(angle), std::sin(angle), depth})));
  }
}

Routine WeaponBehaviour::LaunchShrapnel(Quaternion rotation) {
  constexpr float kLongestDelay = 0.1f;
  // The direction was fixed when the weapon fired, but the mount's position is read after the
  // wait, so a late pellet leaves from where the weapon is by then.
  co_await Seconds(Random::Range(0.0f, kLongestDelay));
  AmmoAble::Create(Weapon, Holder, nullptr, CacheTransform->Position(), rotation, this);
}

void WeaponBehaviour::BulletFire() {
  Holder->SetAnimatorTrigger(AnimatorConstParameters::Fire);
  FightBehaviour* victim = Holder->Target;
  if (!victim) return;

  const Vector3 muzzle = CacheTransform->Position();
  // The ray is aimed at the target's centre, but whatever it meets first decides the hit, so
  // another enemy in the way takes the shot instead.
  const auto first = AmmoAble::RayCast({muzzle, Normalized(victim->Center() - muzzle)}, Holder->Fightable->Range,
                                       AmmoAble::EnemyLayerOf(Holder->IsAttacker()));
  // With nothing hit, the point is the muzzle and the push passed to the hit has no length. The
  // branch without a unit below fills in both point and direction.
  const Vector3 point = first ? first->Point : muzzle;
  HitEvent hit(Holder, Weapon->BuffList(), Weapon->RealDamage, point, point - muzzle, Weapon->HitPower);
  if (const auto inTheWay = first ? first->Target->GetComponent<FightBehaviour>() : nullptr) {
    victim = inTheWay;
  } else {
    // Only a unit stops the shot.
    hit.Direction = CacheTransform->Forward();
    // A ray that meets scenery, or nothing, still hurts the chosen target, at its point closest to
    // the muzzle.
    hit.HitPoint = victim->GetClosestPoint(muzzle);
  }
  victim->OnAmmoHit(hit);
  ResourcesLoader::RentSoundAndEffect(Weapon->HitSound, Weapon->HitEffect, hit.HitPoint, kNoRotation, CacheTransform);
}

void WeaponBehaviour::MeleeHit() {
  // The clip's event comes some time after the shot, so the target is checked again here. Without
  // one the blow is lost, sound and effect included.
  if (WeaponType != game::WeaponType::Melee || !Holder->Target) return;
  FightBehaviour& target = *Holder->Target;
  const Vector3 point = CacheTransform->Position();
  // No hit power is passed, so it stays 0: the blow brings damage and effects but no push.
  target.OnAmmoHit({Holder, Weapon->BuffList(), Weapon->RealDamage, point, target.Center() - point});
  ResourcesLoader::RentSound(Weapon->HitSound, point, CacheTransform);
  ResourcesLoader::RentEffect(Weapon->HitEffect, point, CacheTransform->Rotation());
  BattleSceneBehaviour::Instance()->ShakeCamera(Weapon->ShakeSid);
}

void WeaponBehaviour::MeleeRangeHit() {
  if (WeaponType != game::WeaponType::Melee) return;
  const FightBehaviour* target = Holder->Target;
  const Vector3 mount = CacheTransform->Position();
  // The blow needs no target. It is centred on the target's position when there is one, even if
  // its object is inactive, and on the mount otherwise.
  const Vector3 point = target ? target->Position() : mount;
  SceneObject* struck = target && target->Owner()->IsActive() ? target->Owner() : nullptr;
  RangeHit(struck, point, kNoRotation);
  ResourcesLoader::RentSound(Weapon->HitSound, struck ? point : mount);
}

void WeaponBehaviour::RangeHit(SceneObject* hitObj, Vector3 position, Quaternion rotation) {
  AmmoAble::RangeHit(*Holder, *Weapon, *CacheTransform, hitObj, position, rotation);
}

}  // namespace game

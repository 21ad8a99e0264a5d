/// A projectile's flight, from `Init` to its return to the pool.
#include "game/battle/units/projectiles/ammo_able.h"

#include <utility>

#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/battle/scene/weapons/weapon_behaviour.h"
#include "game/battle/units/ai/ai_state.h"
#include "game/battle/units/aircraft_behaviour.h"
#include "game/config/combat/weapon.h"
#include "game/core/assets/audio_adapter.h"
#include "game/core/assets/resources_loader.h"
#include "game/core/messenger.h"

namespace game {

// Resets a pooled projectile for a new flight. The releaser must not be null, and the weapon and
// releaser are stored first because the later steps read them.
void AmmoAble::Init(const WeaponPtr& weapon, FightBehaviour* releaser, FightBehaviour* target,
                    WeaponBehaviour* weaponBehaviour) {
  Holder = weaponBehaviour;
  Releaser = releaser;
  Weapon = weapon;
  Target = weapon->IsRandom ? GetRandomTarget(*weapon, releaser, target) : target;
  IsAttacker = Releaser->IsAttacker();
  EnemyLayer = EnemyLayerOf(IsAttacker);

  // `LeaveBattle` undoes both this registration and the listener below.
  BattleSceneBehaviour::Instance()->AddFightInfo(this);
  Messenger::AddListener(EGameEvent::E_ClearBattleScene, this, &AmmoAble::ClearBattleScene);
  IsActive = true;
  InitTime = BattleSceneBehaviour::FixedTime;
  // Taken before `SetPositionAndRotation` can move the object, so that it holds the place the shot
  // came from. `CanBeHited` uses it to let a shot out of a shield.
  FirePos = Position();

  CacheHitTrail = ResourcesLoader::RentGameObject(weapon->Trail, Owner());
  SetPositionAndRotation();
  InitFlySound();
}

// Falls back to the original target when there is no radius, the releaser has no AI state, or the
// search finds nobody. Without an original target it does not search at all.
FightBehaviour* AmmoAble::GetRandomTarget(const JsonClass::Weapon& weapon, FightBehaviour* releaser,
                                          FightBehaviour* originTarget) {
  const auto* thinker = dynamic_cast<AIBehaviour*>(releaser);
  if (weapon.RandomRadius <= 0 || !originTarget || !thinker || !thinker->AIState) return originTarget;
  FightBehaviour* found = thinker->AIState->FindTarget(FindTargetType::UseRegularValueWithSelf, weapon.RandomRadius);
  return found ? found : originTarget;
}

void AmmoAble::InitFlySound() { m_FlySound = ResourcesLoader::RentSound(Weapon->FlySound, Position(), Owner(), false); }

game::WeaponType AmmoAble::WeaponType() const { return Weapon->WeaponType(); }

int AmmoAble::WeaponSubType() const { return Weapon->SubType; }

// The target must still exist, as it is used here without a check.
Handle<SceneObject> AmmoAble::AimPoint() const {
  return Releaser.As<AircraftBehaviour>() ? Target->AircraftTargetTransform : Target->SelfCenterAnchorTransform;
}

// With a life time of 3 and a start at 10, the projectile still fires at 13 and ends on the first
// step after that.
bool AmmoAble::CanFire() const { return Weapon->LifeTime >= BattleSceneBehaviour::FixedTime - InitTime; }

void AmmoAble::C_FixedUpdate() {
  if (!IsActive) return;
  if (CanFire()) {
    Fire();
  } else {
    StopFire();
  }
}

void AmmoAble::StopFire() {
  if (!IsActive) return;
  // This clears `IsActive` first, so a further `StopFire` from the calls below returns at once and
  // nothing goes back to the pool twice.
  LeaveBattle();
  OnStopFire();
  if (Holder) Holder->OnLaserFireEnd();
  // The handle is emptied as the trail goes back, so that the reused projectile does not hold on
  // to a trail that another may have rented.
  ResourcesLoader::ReturnGameObject(Weapon->Trail, std::exchange(CacheHitTrail, nullptr));
  if (const auto sound = std::exchange(m_FlySound, nullptr)) sound->ReturnToPool();
  ReturnHitEffects();
  // This comes last, because the object may be rented again once it is in the pool.
  ResourcesLoader::ReturnGameObject(Weapon->Path, Owner());
}

void AmmoAble::OnDestroyed() {
  // A beam hangs on its mount, and so goes with a unit that is destroyed. What it keeps elsewhere must not stay behind.
  if (!IsActive) return;
  LeaveBattle();
  ReturnHitEffects();
}

void AmmoAble::LeaveBattle() {
  IsActive = false;
  Messenger::RemoveListener(EGameEvent::E_ClearBattleScene, this, &AmmoAble::ClearBattleScene);
  // The battle scene may already be gone when a projectile is destroyed.
  if (const auto battle = BattleSceneBehaviour::Instance()) battle->RemoveFightInfo(this);
}

}  // namespace game

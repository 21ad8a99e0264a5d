/*
 * Gives the ground bosses their entry, their firing animations and their turning tops. Each entry
 * override runs its parent's first and then resets its own state. The thunder boss goes further:
 * shots, the cannon's end event and animation events all lead to one fire state, which starts or
 * stops its weapons by kind.
 */
#include "game/battle/units/boss_behaviour.h"

#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/battle/scene/weapons/hit_event.h"
#include "game/battle/scene/weapons/weapon_behaviour.h"
#include "game/battle/units/ai/idle_states.h"
#include "game/battle/units/ai/ring_states.h"
#include "game/battle/units/warn_once.h"
#include "game/config/combat/fightable.h"
#include "game/config/combat/weapon.h"
#include "game/core/assets/resources_loader.h"

namespace game {
namespace {

const Registered<BossBehaviour, ChimpanzeeBossBehaviour, TankBossBehaviour, ThunderBossBehaviour> kTypes;

}  // namespace

void BossBehaviour::BattleInit(FightablePtr fightable, game::BattleCamp battleCamp) {
  constexpr float kMaxStartHeight = 2;
  // A boss placed higher than 2 is set down at height 0 before it enters, and one at 2 or lower
  // stays where it is. Its born state does not bring it down.
  if (Position().y > kMaxStartHeight) Owner()->SetPosition(Flat(Position()));
  MonsterBehaviour::BattleInit(std::move(fightable), battleCamp);
  ResourcesLoader::RentSoundAndEffect(Fightable->BornSound, Fightable->BornEffect, Center(),
                                      SelfCenterAnchorTransform->Rotation());
}

void BossBehaviour::OnAmmoHit(HitEvent hit) {
  // The hit is a copy, so clearing the power here leaves the caller's event alone. The damage and
  // the buffs still go through.
  hit.HitPower = 0;
  MonsterBehaviour::OnAmmoHit(std::move(hit));
}

AIStatePtr BossBehaviour::GetBornState() { return std::make_shared<IdleState>(); }

void ChimpanzeeBossBehaviour::ControlAtkAnimationListenner(bool add) {
  if (!HasAnimator) return;
  for (const auto& weapon : WeaponBehaviourList) ListenToShotsAndBeamEnd(*weapon, add);
}

// Weapon indices start at 0 and triggers at 1, so the first weapon plays Fire1.
void ChimpanzeeBossBehaviour::OnFire(int weaponIndex) { SetNumberedFireTrigger(weaponIndex + 1); }

void TankBossBehaviour::Describe(Type<TankBossBehaviour>& type) {
  type.Base<BossBehaviour>();
  type.Field("RotateRoot", &TankBossBehaviour::RotateRoot);
}

void TankBossBehaviour::BattleInit(FightablePtr fightable, game::BattleCamp battleCamp) {
  BossBehaviour::BattleInit(std::move(fightable), battleCamp);
  // A pooled object comes back with the turn its top had in its last battle.
  StraightenTop();
}

void TankBossBehaviour::StraightenTop() {
  if (RotateRoot) RotateRoot->SetLocalRotation(kNoRotation);
}

void TankBossBehaviour::WeaponRotate(Vector3 target) {
  if (!RotateRoot) return;
  // This is a share of the remaining turn, not an angle. A speed of 2 with a step of 0.02 covers
  // 0.04 of it, so the top slows as it nears the target.
  const float share = Fightable->WeaponAngularSpeed * BattleSceneBehaviour::FixedDeltaTime();
  LerpTowards(*RotateRoot, Flat(target - RotateRoot->Position()), share);
}

AIStatePtr TankBossBehaviour::GetBornState() { return std::make_shared<RotateWithTargetState>(); }

void ThunderBossBehaviour::Describe(Type<ThunderBossBehaviour>& type) {
  type.Base<TankBossBehaviour>();
  type.Method("FireAnimationStart", &ThunderBossBehaviour::FireAnimationStart);
  type.Method("FireAnimationEnd", &ThunderBossBehaviour::FireAnimationEnd);
}

void ThunderBossBehaviour::BattleInit(FightablePtr fightable, game::BattleCamp battleCamp) {
  TankBossBehaviour::BattleInit(std::move(fightable), battleCamp);
  // Being neither `None` nor `Bullet`, this value lets a first change to either one through.
  // `SetFireState` ignores a change to the kind it already holds.
  m_FireFireWeaponType = WeaponType::Melee;
}

void ThunderBossBehaviour::ControlAtkAnimationListenner(bool add) {
  constexpr std::size_t kWeaponCount = 3;
  if (WeaponBehaviourList.size() < kWeaponCount) return WarnOnce("{0} needs three weapons", Owner()->Name());
  WeaponBehaviour& cannon = *WeaponBehaviourList[0];
  // Removing first keeps a repeated call with `add` from registering the handler twice, and is all
  // that a call without `add` needs. The second weapon, at index 1, gets no listener.
  cannon.OnShutEnd.Remove(this, &ThunderBossBehaviour::OnShutEnd);
  if (add) cannon.OnShutEnd.Add(this, &ThunderBossBehaviour::OnShutEnd);
  ListenToShots(cannon, add);
  ListenToShots(*WeaponBehaviourList[2], add);
}

void ThunderBossBehaviour::StartFire() {
  if (std::exchange(m_CanFire, true)) return;
  // Written directly, without touching the weapons, so that the call below always counts as a
  // change and really starts the bullet weapons and stops the rest.
  m_FireFireWeaponType = WeaponType::None;
  SetFireState(WeaponType::Bullet);
}

void ThunderBossBehaviour::SetFireState(WeaponType weaponType) {
  // A repeated kind returns here, so weapons already firing are not started again. A change to
  // `Bullet` starts the bullet weapons and stops the others, and `None` starts them all.
  if (std::exchange(m_FireFireWeaponType, weaponType) == weaponType) return;
  for (const auto& weapon : WeaponBehaviourList) {
    if (weaponType == WeaponType::None || weaponType == weapon->Weapon->WeaponType()) {
      weapon->StartFire();
    } else {
      weapon->StopFire();
    }
  }
}

void ThunderBossBehaviour::OnFire(int weaponIndex) {
  // The trigger number comes from the weapon's attack type, not from its place in the list, so
  // weapons of one type share an animation.
  SetNumberedFireTrigger(WeaponBehaviourList.at(weaponIndex)->Weapon->AttackType);
}

void ThunderBossBehaviour::OnShutEnd() {
  SetAnimatorTrigger(AnimatorConstParameters::FireEnd);
  SetFireState(WeaponType::None);
}

}  // namespace game

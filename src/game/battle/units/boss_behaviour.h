/// The ground bosses: monsters that never stagger, and that arrive without falling.
#pragma once

#include "game/battle/units/monster_behaviour.h"

namespace game {

class BossBehaviour : public MonsterBehaviour {
 public:
  void BattleInit(FightablePtr fightable, game::BattleCamp battleCamp) override;
  void OnAmmoHit(HitEvent hit) override;
  AIStatePtr GetBornState() override;
};

/// Has an attack animation for each weapon.
class ChimpanzeeBossBehaviour : public BossBehaviour {
 public:
  void ControlAtkAnimationListenner(bool add) override;
  void OnFire(int weaponIndex) override;
};

/// Circles the base, with a top that turns by itself.
class TankBossBehaviour : public BossBehaviour {
 public:
  Handle<SceneObject> RotateRoot;

  static void Describe(Type<TankBossBehaviour>& type);

  void BattleInit(FightablePtr fightable, game::BattleCamp battleCamp) override;
  void WeaponRotate(Vector3 target) override;
  AIStatePtr GetBornState() override;

 protected:
  void StraightenTop();
};

/// Fires its kinds of weapon in turns, which its animation opens and closes. It needs three weapons.
class ThunderBossBehaviour : public TankBossBehaviour {
 public:
  static void Describe(Type<ThunderBossBehaviour>& type);

  void BattleInit(FightablePtr fightable, game::BattleCamp battleCamp) override;
  void ControlAtkAnimationListenner(bool add) override;
  void OnFire(int weaponIndex) override;
  void StartFire() override;
  /// Lets one kind of weapon fire; `None` lets all.
  void SetFireState(WeaponType weaponType);
  void OnShutEnd();

  // Animation events.
  void FireAnimationStart(int weaponType) { SetFireState(static_cast<WeaponType>(weaponType)); }
  void FireAnimationEnd(int /*weaponType*/) { SetFireState(WeaponType::None); }

 private:
  WeaponType m_FireFireWeaponType = WeaponType::None;
};

}  // namespace game

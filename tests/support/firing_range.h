/// A battle on bare ground, between units that stand still and shoot only when they are told to.
#pragma once

#include <gtest/gtest.h>

#include "engine/assets/template.h"
#include "engine/navigation/nav_surface.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/battle/scene/weapons/hit_event.h"
#include "game/battle/scene/weapons/weapon_behaviour.h"
#include "game/battle/units/ai/ai_state.h"
#include "game/battle/units/projectiles/ammo_able.h"
#include "game/core/assets/resources_loader.h"
#include "support/shapes.h"
#include "support/tables.h"

namespace game {

/// A ball of radius 2 with one mount, 3 above its centre. It notes the hits that it takes.
class Dummy : public AIBehaviour {
 public:
  std::vector<HitEvent> Hits;

  WeaponBehaviour& Mount() const { return *WeaponBehaviourList.at(0); }
  void OnAmmoHit(HitEvent hit) override {
    Hits.push_back(hit);
    hit.BuffList.clear();
    AIBehaviour::OnAmmoHit(hit);
  }
  void SetHaveHPSlider() override { HaveHPSlider = false; }
  AIStatePtr GetBornState() override { return std::make_shared<EmptyState>(); }
};

class FiringRange : public testing::Test {
 protected:
  static constexpr int kBullet = 101;

  void SetUp() override {
    for (const char* service : {"Setting", "UIManager", "PreLoadAssets"}) Instantiate(service);
    support::Spawn("BattleSceneBehaviour: {}");
    support::Spawn("{tag: MainCamera, position: [0, 60, -60], rotation: [45, 0, 0], Camera: {}}");
    support::SpawnGround()->AddComponent<NavSurface>();
    StartTask(SampleFactory::InitJson());
    while (!SampleFactory::InitOver) Loop::RunFrames(1);
    StartTask(ResourcesLoader::ResourcesPreLoad());
    while (!ResourcesLoader::LoadOver) Loop::RunFrames(1);
    Battle().InitNPC = false;
    Battle().InBattle = true;
    Run(2);  // A beam's first hit comes at once only when the clock is past its `HitCD`.
  }

  static BattleSceneBehaviour& Battle() { return *BattleSceneBehaviour::Instance(); }

  static Dummy& Place(BattleCamp camp, Vector3 position, int weaponSid = kBullet) {
    constexpr int kAnyMonster = 101;
    const auto object = support::Spawn(R"(
      SphereCollider: {Radius: 2, IsTrigger: true}
      RigidBody: {IsKinematic: true}
      children: [{name: Weapons, children: [{name: Muzzle, position: [0, 3, 0]}]}])");
    object->SetPosition(position);
    const auto record = SampleFactory::MonsterSampleFactory.At(kAnyMonster).Clone();
    record->Weapon = std::to_string(weaponSid);
    record->Range = record->RangeWithLevel = 60;
    Dummy& unit = *object->AddComponent<Dummy>();
    unit.BattleInit(record, camp);
    unit.SetMaxAtkAndLife(ToZVInt(10), ToZVInt(1e9));
    Loop::RunFrames(1);
    return unit;
  }
  static Dummy& Enemy(Vector3 position) { return Place(BattleCamp::Attacker, position); }
  /// A defender whose mount points at its target.
  static Dummy& Shooter(int weaponSid, Dummy* target, Vector3 position = {0, 12, 0}) {
    Dummy& unit = Place(BattleCamp::Defender, position, weaponSid);
    unit.Target = target;
    if (target) unit.Mount().Owner()->LookAt(target->Center());
    return unit;
  }

  /// One projectile, outside the weapon's own timing. Beams last, as the mount may fire but is never ready again.
  static Handle<AmmoAble> Launch(Dummy& shooter) {
    WeaponBehaviour& mount = shooter.Mount();
    mount.Weapon->AtkRange = 0.001f;
    mount.StartFire();
    mount.Weapon->SetRealDamage(shooter.Fightable->RealAtk());
    return AmmoAble::Create(mount.Weapon, &shooter, shooter.Target, mount.CacheTransform, &mount);
  }

  static std::vector<Handle<AmmoAble>> InFlight() {
    std::vector<Handle<AmmoAble>> flying;
    for (const auto& info : Battle().FightInfos) {
      if (const auto ammo = info.As<AmmoAble>()) flying.push_back(ammo);
    }
    return flying;
  }

  /// Seconds of battle.
  static void Run(float seconds) {
    const float end = BattleSceneBehaviour::FixedTime + seconds;
    while (BattleSceneBehaviour::FixedTime < end) Loop::RunFrames(1);
  }
};

}  // namespace game

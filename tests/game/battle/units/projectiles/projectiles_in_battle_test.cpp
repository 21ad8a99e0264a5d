/*
 * Runs projectiles in a started battle, for behaviour that needs spawned monsters or the player's
 * own turret. The first two tests share a setup: a monster that deals no damage stands at kSpot, a
 * weapon is released above it, and the battle runs until the projectile is inactive. The sweeping
 * beam instead goes through a real mount of the main turret, with no battle steps in between.
 */
#include <gtest/gtest.h>

#include "game/battle/scene/buffs/battle_buff_mgr.h"
#include "game/battle/scene/buffs/status_buffs.h"
#include "game/battle/scene/weapons/weapon_behaviour.h"
#include "game/battle/units/main_turret_behaviour.h"
#include "game/battle/units/projectiles/ammo_able.h"
#include "game/config/records.h"
#include "support/battle.h"

namespace game {
namespace {

constexpr int kCrawler = 101;
constexpr int kSweepingBeam = 2205, kNapalm = 3101, kBlackHole = 4001;
constexpr Vector3 kSpot(35, 0, 0);

AmmoAble::WeaponPtr WeaponOf(int sid) { return SampleFactory::WeaponSampleFactory.GetInstance(sid); }

/// The only unit on a field where nothing shoots.
Handle<AIBehaviour> LoneMonster() {
  support::StartEmptyBattle().LastHitPoint = kSpot;
  support::RemoveTurrets();
  const auto monster = support::SpawnMonster(kCrawler, kSpot);
  // A monster that is still being born can be neither hurt nor found, so a projectile released
  // earlier would find nothing.
  support::RunUntil([&] { return monster->CanBeFind(); });
  monster->SetMaxAtkAndLife(ZVInt::Zero, ToZVInt(1e9));
  return monster;
}

Handle<AmmoAble> DropOnSpot(const AmmoAble::WeaponPtr& weapon) {
  const auto ammo = AmmoAble::Create(weapon, BattleSceneBehaviour::Instance()->PlayerBaseBehaviour, nullptr,
                                     kSpot + kUp * 10.0f, Euler(90, 0, 0));
  ammo->SetTargetPosition(kSpot);
  return ammo;
}

class BlackHole : public testing::TestWithParam<int> {};

TEST_P(BlackHole, HurtsItsEnemyAndReturnsToItsPool) {
  const auto monster = LoneMonster();
  const auto defenders = BattleSceneBehaviour::Defenders.size();
  // The scale is the reciprocal of the speed: the parameter 10 gives 0.1.
  BattleSceneBehaviour::SetScale(1.0f / GetParam());
  const auto hole = DropOnSpot(WeaponOf(kBlackHole));
  ASSERT_TRUE(support::RunUntil([&] { return !hole->IsActive; }, 6));
  EXPECT_TRUE(monster->Fightable->CurLife() < monster->Fightable->LifeWithLevel);
  EXPECT_LT(hole->Owner()->Position().y, -150);
  EXPECT_EQ(BattleSceneBehaviour::Defenders.size(), defenders);
}

INSTANTIATE_TEST_SUITE_P(AtSpeed, BlackHole, testing::Values(1, 10));

TEST(TimedCarrier, SkillsReleasedWithItsBlastGetTheirStep) {
  const auto monster = LoneMonster();
  const auto weapon = WeaponOf(kNapalm);
  // Set before Create, so the carrier is built with the skill already on its weapon.
  weapon->Skills = "1902";  // The decoy's taunt.
  const auto carrier = DropOnSpot(weapon);
  ASSERT_TRUE(support::RunUntil([&] { return !carrier->IsActive; }, 2));
  EXPECT_TRUE(monster->HasBuff<TauntBuff>());
}

TEST(SweepingBeam, LeavesItsTurretAsItFoundIt) {
  TurretBehaviour& turret = *support::StartEmptyBattle().PlayerBaseBehaviour->MainTurretBehaviour;
  WeaponBehaviour& mount = *turret.WeaponBehaviourList.at(0);
  // The second beam starts when the flag is already false. If each beam saved and restored what it
  // saw, stopping both would end at false although the turret began with true. The pass with false
  // shows that stopping does not simply switch the flag on.
  for (const bool swingsBack : {true, false}) {
    turret.CanRecoverRotation = swingsBack;
    const auto first = AmmoAble::Create(WeaponOf(kSweepingBeam), &turret, nullptr, mount.Owner(), &mount);
    const auto second = AmmoAble::Create(WeaponOf(kSweepingBeam), &turret, nullptr, mount.Owner(), &mount);
    EXPECT_FALSE(turret.CanRecoverRotation);
    first->StopFire();
    second->StopFire();
    EXPECT_EQ(turret.CanRecoverRotation, swingsBack);
  }
}

}  // namespace
}  // namespace game

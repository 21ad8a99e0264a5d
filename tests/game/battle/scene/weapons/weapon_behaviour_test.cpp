/*
 * Fires single weapons on a firing range and checks when a shot leaves, whom it hits and what
 * stays in flight. The firing tests place enemies and a shooter, adjust the mounted weapon, start
 * the fire and run the loop. What happened is then read from the Hits of the dummies, from
 * InFlight and from the weapon's events. The last two tests need no weapon: they look at the
 * direction of a hit's push and at a collider that switches itself off.
 */
#include "engine/physics/collider.h"
#include "support/firing_range.h"

namespace game {
namespace {

constexpr int kFrost = 201, kShrapnel = 701, kPrism = 1201, kMelee = 2101, kHitScan = 2103;
// Two frames of 1/30 s are 0.067 s, which is how far a shot may stray from its time.
constexpr float kTwoFrames = 0.07f;

using WeaponTest = FiringRange;

TEST_F(WeaponTest, BurstsWindUpOnceAndTheFirstIsNotAnnounced) {
  Dummy& enemy = Enemy({20, 2, 0});
  Dummy& shooter = Shooter(kHitScan, &enemy);
  WeaponBehaviour& mount = shooter.Mount();
  mount.Weapon->ShutCount = 3;
  mount.Weapon->ShutCD = 0.2f;
  mount.Weapon->AttackCD = 2;
  mount.Weapon->FireDelay = 0.5f;
  // Initialised once more after the changes, so that the mount starts out with the new values.
  mount.BattleInit(&shooter, mount.Weapon, 0);
  int announced = 0, ended = 0;
  mount.OnFire.Add([&](int) { ++announced; });
  mount.OnShutEnd.Add([&] { ++ended; });

  mount.StartFire();
  float last = BattleSceneBehaviour::FixedTime;
  // The first shot waits for the wind-up of 0.5, and the next two follow at 0.2. The second burst
  // comes after the cool-down and a new wind-up, 2 + 0.5 = 2.5.
  for (const float gap : {0.5f, 0.2f, 0.2f, 2.5f, 0.2f, 0.2f}) {
    enemy.Hits.clear();
    // The limit of 100 frames is 3.3 s, longer than the longest gap, so a missing shot fails the
    // test and doesn't hang it.
    for (int frame = 0; frame < 100 && enemy.Hits.empty(); ++frame) Loop::RunFrames(1);
    EXPECT_NEAR(BattleSceneBehaviour::FixedTime - last, gap, kTwoFrames);
    last = BattleSceneBehaviour::FixedTime;
  }
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(ended, 2);
}

// The handlers answer -1 and 0.5, and the last answer counts: the release comes after 0.5 s,
// between the checks at 0.4 and 0.6. The weapon's own shot is dropped, so the enemy isn't hit.
TEST_F(WeaponTest, TheLastSkillToAnswerTakesTheShotOver) {
  Dummy& enemy = Enemy({20, 2, 0});
  WeaponBehaviour& mount = Shooter(kHitScan, &enemy).Mount();
  int released = 0;
  mount.OnPreReleaseAmmo.Add([] { return -1.0f; });
  mount.OnPreReleaseAmmo.Add([] { return 0.5f; });
  mount.OnReleaseAmmo.Add([&] { ++released; });
  mount.StartFire();
  Run(0.4f);
  EXPECT_EQ(released, 0);
  Run(0.2f);
  EXPECT_EQ(released, 1);
  EXPECT_TRUE(enemy.Hits.empty());
}

TEST_F(WeaponTest, ABeamCutShortBringsTheNextOneForward) {
  Dummy& enemy = Enemy({20, 2, 0});
  WeaponBehaviour& mount = Shooter(kFrost, &enemy).Mount();
  mount.Weapon->LifeTime = 3;
  mount.SetAttackCD(1);
  mount.StartFire();
  Run(0.5f);
  // The beam would have lasted 3 s. Cut at 0.5 s, it starts the cool-down of 1 s from the cut, so
  // the next beam is due at 1.5 s and not at 4.
  InFlight().at(0)->StopFire();
  Run(1 - kTwoFrames);
  EXPECT_TRUE(InFlight().empty());
  Run(2 * kTwoFrames);
  EXPECT_EQ(InFlight().size(), 1u);
}

TEST_F(WeaponTest, HitScanHurtsTheFirstUnitInTheWayOrElseItsTarget) {
  Dummy& target = Enemy({30, 5, 0});
  Dummy& between = Enemy({15, 5, 0});
  Dummy& shooter = Shooter(kHitScan, &target, {0, 2, 0});
  int shots = 0;
  shooter.Mount().OnShutEnd.Add([&] { ++shots; });
  const auto shoot = [&] {
    shooter.Mount().BattleInit(&shooter, shooter.Mount().Weapon, 0);
    shooter.Mount().StartFire();
    Loop::RunFrames(1);
  };

  shoot();
  EXPECT_EQ(between.Hits.size(), 1u);
  // The box now stops the ray before it reaches the nearer unit. With no unit struck, the hit goes
  // to the target.
  support::Spawn("{layer: Obstacle, position: [8, 5, 0], BoxCollider: {Size: 4}}");
  shoot();
  EXPECT_EQ(target.Hits.size(), 1u);
  // Without a target the shot still counts as fired, but it hurts nobody.
  shooter.Target = nullptr;
  shoot();
  EXPECT_EQ(shots, 3);
  EXPECT_EQ(between.Hits.size() + target.Hits.size(), 2u);
}

TEST_F(WeaponTest, SpreadWeaponsMakeAllTheirProjectiles) {
  Dummy& near = Enemy({20, 2, 0});
  Enemy({20, 2, 10});
  Dummy& prism = Shooter(kPrism, &near);
  prism.Mount().StartFire();
  Loop::RunFrames(1);
  EXPECT_EQ(InFlight().size(), 2u) << "one beam for each target in range";
  // InFlight counts the whole range, so the beams must be gone before the shrapnel is counted.
  prism.Mount().StopFire();
  Loop::RunFrames(3);

  Shooter(kShrapnel, nullptr, {0, 30, 0}).Mount().StartFire();
  Run(0.2f);
  EXPECT_EQ(InFlight().size(), 25u);
}

// The radius of 5 is measured from the mount at x = 20. The units at 24 and 16 are 4 away, and the
// one at 29 is 9 away, though it is within 5 of the target. The target is hit directly and stands
// in the splash, yet it must be hurt once.
TEST_F(WeaponTest, AMeleeSweepSplashesAroundTheMountAndHitsItsTargetOnce) {
  Dummy& target = Enemy({24, 2, 0});
  Dummy& behindTheTarget = Enemy({29, 2, 0});
  Dummy& behindTheMount = Enemy({16, 2, 0});
  WeaponBehaviour& mount = Shooter(kMelee, &target, {20, 2, 0}).Mount();
  mount.Weapon->SetRealHitRadius(5);
  mount.MeleeRangeHit();
  EXPECT_EQ(target.Hits.size(), 1u);
  EXPECT_EQ(behindTheMount.Hits.size(), 1u);
  EXPECT_TRUE(behindTheTarget.Hits.empty());
}

// An ordinary push loses its height and is brought to length 1: (3, 5, 0) becomes (1, 0, 0), and a
// purely vertical one becomes zero. A missile's push keeps its height and lifts even when it
// points down.
TEST_F(WeaponTest, OnlyAMissilesPushLifts) {
  EXPECT_EQ(HitEvent(nullptr, {}, ZVInt::One, kZero, {0, 5, 0}).Direction, kZero);
  EXPECT_EQ(HitEvent(nullptr, {}, ZVInt::One, kZero, {3, 5, 0}).Direction, kRight);
  EXPECT_EQ(HitEvent(nullptr, {}, ZVInt::One, kZero, {0, -5, 0}, 1, true).Direction, kUp);
}

TEST_F(WeaponTest, ATimedColliderOutlastsAPause) {
  const auto box = support::Spawn("{BoxCollider: {}, GameObjectDown: {Time: 1}}")->GetComponent<BoxCollider>();
  BattleSceneBehaviour::SetPauseBattle(true);
  // Sixty frames are 2 s, twice the collider's time, so a clock that ran on in the pause would
  // have switched it off.
  Loop::RunFrames(60);
  EXPECT_TRUE(box->IsEnabled());
  BattleSceneBehaviour::SetPauseBattle(false);
  Run(1.1f);
  EXPECT_FALSE(box->IsEnabled());
}

}  // namespace
}  // namespace game

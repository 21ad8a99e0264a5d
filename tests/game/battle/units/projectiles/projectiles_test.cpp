/*
 * Fires projectiles at dummies that record their hits, instead of at monsters. The Arena suite
 * sends each row of a table of kinds through the same two flights at two speeds and checks damage,
 * reuse and clean-up. The tests after it cover the rules of single families, mostly by changing
 * the weapon on the shooter's mount before a launch. They read the outcome from the dummies' Hits
 * and from InFlight, which also holds children launched by a carrier.
 */
#include "engine/render/line_renderer.h"
#include "game/battle/units/projectiles/cluster_missiles.h"
#include "game/battle/units/projectiles/lightning.h"
#include "game/core/messenger.h"
#include "support/firing_range.h"

namespace game {
namespace {

// The arena: every kind of projectile, as the shipped tables and templates make it.
// The black hole acts through a skill that wants real monsters, so it is in projectiles_in_battle_test.cpp.

enum class Aim { AtUnit, AtGround, FromAbove };

struct Kind {
  const char* Name;
  int WeaponSid;
  Aim Aimed = Aim::AtUnit;
  /// How far out the enemy stands. The patterns of some clusters lie at a fixed distance from the muzzle.
  float Distance = 30;
};

// GoogleTest finds this overload by its name and prints the kind's name in failures instead of the
// bytes of the struct.
void PrintTo(const Kind& kind, std::ostream* out) { *out << kind.Name; }

// The names become parts of test names, so they must be unique and made of letters, digits or
// underscores. "Minefield" is also compared as text in the test body; renaming it there or here
// alone would leave the mines uncleared.
const Kind kKinds[] = {
    {"Bullet", 101},
    {"Shell", 1},
    {"Rail", 1601},
    {"Shrapnel", 701},
    {"StrafeBullet", 2110},
    {"ArriveBullet", 3701, Aim::FromAbove},
    {"Laser", 201},
    {"BulletLaser", 1101},
    {"StrafeLaser", 2205},
    {"ClawLightning", 1801},
    {"MultiLaser", 1201},
    {"PenetrateLaser", 1501},
    {"ChainLightning", 801},
    {"Missile", 301},
    {"TrackingMissile", 501},
    {"Cluster", 901},
    {"Carpet", 7105, Aim::AtUnit, 22},
    {"RingCluster", 1401},
    {"Bomb", 7108},
    {"Decoy", 7107},
    {"Napalm", 3101, Aim::FromAbove},
    {"Cryo", 3401, Aim::FromAbove},
    {"Minefield", 3901, Aim::AtGround},
};

class Arena : public FiringRange, public testing::WithParamInterface<std::tuple<Kind, int>> {};

TEST_P(Arena, HurtsItsEnemyAndReturnsToItsPool) {
  const auto [kind, speed] = GetParam();
  const Vector3 spot(kind.Distance, 0, 0);
  Dummy& enemy = Enemy(spot + kUp * 2.0f);
  Dummy& shooter = Shooter(kind.WeaponSid, &enemy, kind.Aimed == Aim::FromAbove ? spot + kUp * 57.0f : kUp * 12.0f);
  // Kinds aimed at a point launch without a unit to follow and get the point through
  // SetTargetPosition right after the launch.
  if (kind.Aimed != Aim::AtUnit) shooter.Target = nullptr;
  Battle().LastHitPoint = spot;
  BattleSceneBehaviour::SetScale(1.0f / speed);
  const Log::Capture log;

  std::vector<Handle<AmmoAble>> flown;
  // The second flight must rent an object that the first one gave back, so state left over from
  // the first would show up here.
  for (const char* flight : {"new", "reused"}) {
    SCOPED_TRACE(flight);
    const ZVInt life = enemy.Fightable->CurLife();
    const auto ammo = Launch(shooter);
    ASSERT_TRUE(ammo);
    // Children are in the list too, so the reused object may be one that flew as a child and not
    // as the carrier.
    EXPECT_TRUE(flown.empty() || std::ranges::count(flown, ammo.Get(), &Handle<AmmoAble>::Get) > 0);
    if (kind.Aimed != Aim::AtUnit) ammo->SetTargetPosition(spot);
    flown.push_back(ammo);
    ammo->C_FixedUpdate();  // As in a battle, where the step that makes a projectile also reaches it.
    // The end is measured in battle time and not in frames, so both speeds get the same 8 units of
    // it.
    for (const float end = BattleSceneBehaviour::FixedTime + 8; BattleSceneBehaviour::FixedTime < end;) {
      // Collected before each frame, because children appear during the flight and must be checked
      // for their return as well. Repeated entries do no harm.
      for (const auto& flying : InFlight()) flown.push_back(flying);
      Loop::RunFrames(1);
    }
    EXPECT_TRUE(enemy.Fightable->CurLife() < life);

    // Mines with no enemy near them stay in flight, so the field has to be cleared before InFlight
    // can be empty.
    if (kind.Name == std::string_view("Minefield")) Messenger::Broadcast(EGameEvent::E_ClearBattleScene);
    EXPECT_TRUE(InFlight().empty());
    for (const auto& stopped : flown) ASSERT_LT(stopped->Owner()->Position().y, -150);
    EXPECT_EQ(BattleSceneBehaviour::Defenders.size(), 1u) << "a carrier's unit has stayed behind";
  }
  // The shooter's hits are not cleared between the flights, so this covers both.
  EXPECT_TRUE(shooter.Hits.empty());
  EXPECT_EQ(log.Errors, 0) << log.Text;
}

INSTANTIATE_TEST_SUITE_P(Projectiles, Arena, testing::Combine(testing::ValuesIn(kKinds), testing::Values(1, 10)),
                         [](const auto& test) {
                           return Format("{0}_x{1}", std::get<0>(test.param).Name, std::get<1>(test.param));
                         });

// The rules of the several families.

using ProjectileTest = FiringRange;

// Each row with a path is launched from a clone, which keeps the launch away from the table's own
// row. A short run follows, and clearing the scene must then end whatever is still flying.
TEST_F(ProjectileTest, EveryWeaponOfTheTablesHasATemplate) {
  Dummy& shooter = Shooter(kBullet, nullptr);
  for (const auto& weapon : SampleFactory::WeaponSampleFactory) {
    if (weapon->Path.empty()) continue;
    EXPECT_TRUE(AmmoAble::Create(weapon->Clone(), &shooter, nullptr, kUp * 20.0f, kNoRotation)) << weapon->Path;
  }
  Run(0.2f);
  Messenger::Broadcast(EGameEvent::E_ClearBattleScene);
  EXPECT_TRUE(InFlight().empty());
}

TEST_F(ProjectileTest, AnObjectTakesTheClassOfItsPresentWeapon) {
  Dummy& shooter = Shooter(kBullet, &Enemy({30, 2, 0}));
  SceneObject& object = *Launch(shooter)->Owner();
  InFlight().at(0)->StopFire();
  // The weapon changes while its template path stays the same, so the next launch rents the same
  // object but needs a missile class on it. Subtype 10 is not a known missile type: it is logged
  // and falls back to the plain missile behaviour.
  shooter.Mount().Weapon->AttackType = 3;
  shooter.Mount().Weapon->SubType = 10;
  const Log::Capture log;
  Launch(shooter);
  EXPECT_TRUE(object.GetComponent<AmmoMissileBehaviour>());
  EXPECT_TRUE(log.Contains("错误的导弹类型:ShieldWall"));
  // The counts are taken a frame later, so that a component replaced during the launch has had
  // time to go.
  Loop::RunFrames(1);
  EXPECT_EQ(object.GetComponents<AmmoAble>().size(), 1u);
  EXPECT_EQ(object.GetComponents<BoxCollider>().size(), 1u);
}

TEST_F(ProjectileTest, OnlyAnEnemysShieldStopsAShotFromOutside) {
  Dummy& target = Enemy({40, 15, 0});
  Dummy& shooter = Shooter(kBullet, &target);
  Dummy& enemyBearer = Enemy({20, 2, 20});
  Dummy& ownBearer = Place(BattleCamp::Defender, {20, 2, -20});
  const auto shield = support::Spawn("{layer: Shield, position: [20, 15, 0], SphereCollider: {Radius: 4}}");
  // Earlier hits are cleared first, so each call reports its own shot alone.
  const auto reachesTarget = [&] {
    target.Hits.clear();
    Launch(shooter);
    Run(1);
    return !target.Hits.empty();
  };

  // The shield hangs in the line of fire while both bearers stand 20 to the side. A shot can
  // therefore be stopped by the shield but not by a bearer's body.
  shield->SetParent(ownBearer.Owner());
  EXPECT_TRUE(reachesTarget());
  // As a reused unit does, the bearer hangs under an object without a tag.
  enemyBearer.Owner()->SetParent(SceneObject::Create("Pool"));
  shield->SetParent(enemyBearer.Owner());
  EXPECT_FALSE(reachesTarget());
  EXPECT_EQ(enemyBearer.Hits.size(), 1u);
  // The muzzle is now within the shield's box, though outside its sphere.
  shield->SetPosition({3.5f, 15, 3.5f});
  // The offset of 3.5 on two axes is within the box's half width of 4, but 4.95 from the centre,
  // beyond the radius. A path along x still comes within 3.5 of the centre, and the shot must pass
  // nonetheless.
  EXPECT_TRUE(reachesTarget());
}

TEST_F(ProjectileTest, SplashSparesTheUnitStruckAndOnlyItsPushFallsOff) {
  Dummy& struck = Enemy({30, 15, 0});
  Dummy& near = Enemy({28, 15, 5});
  Dummy& far = Enemy({28, 15, -9});
  Dummy& outside = Enemy({28, 15, 13});
  Dummy& shooter = Shooter(1, &struck);
  JsonClass::Weapon& weapon = *shooter.Mount().Weapon;
  // From the struck unit the others stand about 5.4, 9.2 and 13.2 away, so a radius of 10 takes in
  // two of them. HitDecay halves the damage for both alike, whereas the push shrinks with
  // distance. The struck unit gets one full hit and no splash on top.
  weapon.SetRealHitRadius(10);
  weapon.HitDecay = 0.5f;
  weapon.HitPower = 1;
  Launch(shooter);
  Run(1);

  ASSERT_EQ(struck.Hits.size(), 1u);
  EXPECT_EQ(struck.Hits[0].Atk, weapon.RealDamage);
  EXPECT_EQ(near.Hits.at(0).Atk, weapon.RealDamage * 0.5);
  EXPECT_EQ(far.Hits.at(0).Atk, weapon.RealDamage * 0.5);
  EXPECT_GT(near.Hits[0].HitPower, far.Hits[0].HitPower);
  EXPECT_TRUE(outside.Hits.empty());
}

TEST_F(ProjectileTest, ABulletRentedAgainAtOnceHitsTheSameEnemyAgain) {
  Dummy& enemy = Enemy({10, 15, 0});
  Dummy& shooter = Shooter(kBullet, &enemy);
  BattleSceneBehaviour::SetScale(0.1f);
  shooter.Mount().SetAttackCD(0);
  shooter.Mount().StartFire();
  // With no cooldown a bullet leaves at each step and soon flies again from the pool. A bullet
  // that still remembered whom it had struck would pass through the enemy and leave fewer than ten
  // hits.
  Loop::RunFrames(11);
  EXPECT_EQ(enemy.Hits.size(), 10u);
}

TEST_F(ProjectileTest, ABeamEndsWithItsTargetButAZigzagGoesOn) {
  Dummy& enemy = Enemy({30, 15, 0});
  const auto beam = Launch(Shooter(201, &enemy));
  const auto zigzag = Launch(Shooter(801, &enemy)).As<AmmoLaserBehaviour>();
  Loop::RunFrames(1);
  const std::vector<Vector3> points = zigzag->LineRenderer->Positions;
  ASSERT_EQ(points.size(), 6u);
  // Neighbouring points lie equally far to either side of the line, and the last one stops 2 short
  // of the enemy's centre at 30.
  EXPECT_NEAR(points[1].z, -points[2].z, 1e-3);
  EXPECT_NEAR(points[5].x, 28, 1e-3);

  enemy.IsDie = true;
  Loop::RunFrames(2);
  EXPECT_FALSE(beam->IsActive);
  EXPECT_TRUE(zigzag->IsActive);
}

TEST_F(ProjectileTest, ABeamLeavesATerrainEffectThatHasPassedToAnotherRenter) {
  Dummy& shooter = Shooter(2205, &Enemy({30, 2, 20}));
  JsonClass::Weapon& weapon = *shooter.Mount().Weapon;
  weapon.SubType = static_cast<int>(LaserSubType::ChainLightning2);
  weapon.LifeTime = 10;
  weapon.HitCD = 3;
  shooter.Target = nullptr;
  Run(1);
  const auto beam = Launch(shooter);
  beam->SetTargetPosition({20, 0, 0});
  // The effect is rented at 2.5, before the HitCD of 3 has passed, and the next run ends at 3.5,
  // after it. The beam's next hit and its end both fall in the time when the effect belongs to
  // someone else.
  Run(2.5f);

  const auto effect = ResourcesLoader::RentEffect(weapon.HitTerrainEffect, kOne);
  Run(1);
  beam->StopFire();
  Loop::RunFrames(2);
  EXPECT_EQ(effect->Position(), kOne);
}

TEST_F(ProjectileTest, APenetratingBeamHurtsEveryoneAlongIt) {
  Dummy& first = Enemy({20, 15, 0});
  // At 2.5 off the axis this one is still within the beam's width; the one at 4 is not.
  Dummy& second = Enemy({40, 15, 2.5f});
  Dummy& aside = Enemy({30, 15, 4});
  Launch(Shooter(1501, &first));
  Loop::RunFrames(1);
  EXPECT_EQ(first.Hits.size() + second.Hits.size(), 2u);
  EXPECT_TRUE(aside.Hits.empty());
}

TEST_F(ProjectileTest, ClawsForkToNeighboursByAngleAndEndWithTheirBolt) {
  Dummy& target = Enemy({30, 20, 0});
  Dummy& ahead = Enemy({30, 20, 6});
  // Seen from the target it lies about 18 degrees from the direction of the unit at {30, 20, 6}
  // and slightly farther out, so the claw in that direction is already taken.
  Dummy& crowding = Enemy({32, 20, 6});
  Dummy& aside = Enemy({36, 20, 0.5f});
  Dummy& shooter = Shooter(1801, &target, {0, 17, 0});
  const auto bolt = Launch(shooter);
  Loop::RunFrames(1);
  EXPECT_EQ(InFlight().size(), 5u);
  EXPECT_EQ(ahead.Hits.size() + aside.Hits.size(), 2u);
  EXPECT_TRUE(crowding.Hits.empty());
  // Stopping the bolt alone must take its four companions with it.
  bolt->StopFire();
  EXPECT_TRUE(InFlight().empty());
}

TEST_F(ProjectileTest, ATrackingMissileFollowsItsTargetAndMarksItMeanwhile) {
  Dummy& enemy = Enemy(kZero);  // Where the missile chooses its point anew at each step.
  Launch(Shooter(501, &enemy, {-40, 12, 0}));
  Loop::RunFrames(3);
  const auto marker = SceneObject::Find("bomb_04");
  ASSERT_TRUE(marker);
  // The target moves after three frames, so the hit proves that the missile steers and does not
  // fly to the old spot.
  enemy.Owner()->SetPosition({0, 2, 20});
  Run(3);
  EXPECT_EQ(enemy.Hits.size(), 1u);
  EXPECT_LT(marker->Position().y, -150);
}

TEST_F(ProjectileTest, RingsOfChildrenRepeatAndSkipAngles) {
  Dummy& shooter = Shooter(1401, &Enemy({0, 2, 40}));
  JsonClass::Weapon& weapon = *shooter.Mount().Weapon;
  weapon.ChildCount = 15;
  // A negative delay makes the split due in the very first step, which is run by hand on the next
  // line.
  weapon.RotateDelay = -1;
  Launch(shooter)->C_FixedUpdate();

  const auto children = InFlight();
  // Five children stand 72 degrees apart at a quarter of Length. The other ten use steps of 36
  // degrees at half of Length, where 0 occurs twice and 180 is missing.
  const int angles[] = {0, 72, 144, 216, 288, 0, 216, 252, 288, 324, 0, 36, 72, 108, 144};
  ASSERT_EQ(children.size(), std::size(angles));
  for (int i = 0; i < std::ssize(angles); ++i) {
    const Vector3 expected = Euler(0, -angles[i], 0) * kRight * weapon.Length * (i < 5 ? 0.25f : 0.5f);
    EXPECT_LT(Distance(children[i].As<AmmoMissileBehaviour>()->TargetPosition, expected), 0.01f) << i;
  }
  // A child's damage comes from the shooter's attack and the child's own Damage, not from the
  // carrier's damage.
  const JsonClass::Weapon& child = *children[0]->Weapon;
  EXPECT_EQ(ToolKit::ConvertToK(child.RealDamage, 1),
            ToolKit::ConvertToK(shooter.Fightable->RealAtk() * child.Damage, 1));
}

TEST_F(ProjectileTest, TheHowitzerHitsThroughoutItsRange) {
  constexpr int kHowitzer = 1401;
  constexpr int kLastStar = 10;
  const float range = SampleFactory::TurretSampleFactory.At(kHowitzer).GetRangeByStarLevel(kLastStar);
  Dummy& enemy = Enemy(kZero);
  Dummy& shooter = Shooter(kHowitzer, &enemy);
  // Walks inward from the range at the last star in steps of 2, aiming the mount anew each time,
  // so a gap anywhere between shows the distance at which it occurs.
  for (float distance = range; distance > 10; distance -= 2) {
    enemy.Owner()->SetPosition({0, 2, distance});
    enemy.Hits.clear();
    shooter.Mount().Owner()->LookAt(enemy.Center());
    Launch(shooter);
    Run(3);
    EXPECT_FALSE(enemy.Hits.empty()) << distance;
  }
}

TEST_F(ProjectileTest, AClusterThatHasExplodedDoesNotSplit) {
  // The enemy stands right at the muzzle, so the explosion and the split fall due in the same
  // step. The explosion must win and leave no children.
  Dummy& shooter = Shooter(901, &Enemy({0, 15, 0}));
  shooter.Mount().Weapon->RotateDelay = -1;
  Launch(shooter)->C_FixedUpdate();
  EXPECT_TRUE(InFlight().empty());
}

TEST_F(ProjectileTest, MinesWaitForAnEnemyEvenInAFieldOfLessThanOneRow) {
  Dummy& shooter = Shooter(3901, nullptr);
  shooter.Mount().Weapon->ChildCount = 4;
  Battle().LastHitPoint = {30, 0, 0};
  Launch(shooter)->SetTargetPosition(kZero);
  Run(10);
  ASSERT_EQ(InFlight().size(), 2u);

  const Vector3 mine = InFlight()[0]->Owner()->Position();
  Place(BattleCamp::Defender, mine);
  EXPECT_EQ(InFlight().size(), 2u);
  // Placing the enemy is enough to set the mine off; no step runs in between. A defender on the
  // same spot has left both mines in place.
  EXPECT_EQ(Enemy(mine).Hits.size(), 1u);
  EXPECT_EQ(InFlight().size(), 1u);
}

}  // namespace
}  // namespace game

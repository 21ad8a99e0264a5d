/// The rules of hits, deaths, targets and turning.
#include "engine/render/camera.h"
#include "game/battle/units/ai/death_states.h"
#include "game/battle/units/ai/stiff_state.h"
#include "game/battle/scene/weapons/weapon_behaviour.h"
#include "game/battle/units/aircraft_behaviour.h"
#include "game/battle/units/arena.h"
#include "game/battle/units/boss_behaviour.h"
#include "game/battle/units/heroes/individual_hero_behaviour.h"
#include "game/battle/units/main_turret_behaviour.h"
#include "game/config/combat/handbook.h"
#include "game/core/messenger.h"
#include "game/core/setting.h"
#include "game/player/player.h"
#include "support/support.h"

namespace game::arena {
namespace {

constexpr int kRanger = 7001;
constexpr int kPillbox = 503;
constexpr int kColossus = 304;
constexpr int kDroid = 502;

TEST(Unit, IsSafeWhileItIsBornAndPaysOnceWhenItIsKilled) {
  StartWithIdleBase();
  const auto monster = Drop(kCrawler, {40, 0, 0});
  // This would kill a grown monster many times over, but must not count during birth.
  Hit(*monster, kEndless);
  EXPECT_FALSE(IsHurt(*monster) || monster->CanBeFind());
  ASSERT_TRUE(RunUntil([&] { return monster->CanBeFind(); }, 5));

  const ZVInt before = Player::Instance()->Coin();
  Hit(*monster, kEndless);
  const ZVInt paid = Player::Instance()->Coin();
  EXPECT_GT(paid, before);
  // Neither another hit on the dead monster nor a direct call of the death handler may pay again.
  Hit(*monster, kEndless);
  monster->DieHandler();
  EXPECT_EQ(Player::Instance()->Coin(), paid);

  // Death takes the monster off the field a frame later, so code running in the same frame can
  // still meet it.
  EXPECT_TRUE(IsOnField(monster));
  Loop::RunFrames(1);
  EXPECT_FALSE(IsOnField(monster));
}

TEST(Unit, TheLastDamageHookDecides) {
  StartWithIdleBase();
  const auto monster = Land(kCrawler, {40, 0, 0});
  monster->OnHitEvent.Add([](ZVInt) { return kEndless; });
  monster->OnHitEvent.Add([](ZVInt damage) { return damage * 0.25; });
  // Dividing by the handbook's factor makes the hit worth exactly one full life. The second hook
  // quarters it, leaving 0.75. Had it received the first hook's result instead of the original
  // damage, the monster would be dead.
  Hit(*monster, monster->Fightable->LifeWithLevel / monster.As<ArmerBehaviour>()->Handbook->GetDamageAdd());
  EXPECT_NEAR(monster->Fightable->LifePercent(), 0.75f, 1e-4f);
}

TEST(Unit, ResearchIntoAMonsterMakesEveryHitOnItHarder) {
  // The hit is sized with the factor before the research, otherwise the bonus would cancel out.
  // Two levels then multiply it by the ratio twice: with a ratio of 1.25, a tenth of the life
  // becomes 0.15625.
  StartWithIdleBase();
  const float ratio = Setting::Instance()->HandbookDamageRatio;
  ASSERT_GT(ratio, 1);
  const auto monster = Land(kCrawler, {40, 0, 0});
  JsonClass::Handbook& page = *monster.As<ArmerBehaviour>()->Handbook;
  const ZVInt tenth = monster->Fightable->LifeWithLevel * 0.1 / page.GetDamageAdd();

  page.SetResearchLevel(page.ResearchLevel() + 2);
  Hit(*monster, tenth);
  EXPECT_NEAR(monster->Fightable->LifePercent(), 1 - 0.1f * ratio * ratio, 1e-4f);
}

TEST(Unit, AForcefulHitThrowsAMonsterBackButNotABoss) {
  FightBehaviour& base = StartWithIdleBase();
  const auto monster = Land(kCrawler, {30, 0, 0});
  Hit(*monster, ZVInt::One, 4);
  ASSERT_TRUE(monster->StateAs<StiffState>());
  ASSERT_TRUE(RunUntil([&] { return !monster->StateAs<StiffState>(); }, 5));
  // It landed at 30 and must have been pushed outwards. Reaching the base afterwards shows that it
  // walks on once the stiffness ends.
  EXPECT_GT(monster->Position().x, 30.5f);
  EXPECT_TRUE(RunUntil([&] { return IsHurt(base); }, 15));

  const auto boss = Land(kScorpion, {-40, 0, 0});
  Hit(*boss, ZVInt::One, 4);
  EXPECT_TRUE(IsHurt(*boss));
  EXPECT_FALSE(boss->StateAs<StiffState>());
}

TEST(Unit, OneThatStandsStillFarFromTheBaseDies) {
  StartWithIdleBase();
  const auto monster = Land(kCrawler, {45, 0, 0});
  monster->Fightable->Speed = 0;
  // The limit lies between 4.5 and 5.5 seconds of standing still.
  Loop::RunSeconds(4.5f);
  EXPECT_FALSE(monster->IsDie);
  Loop::RunSeconds(1);
  EXPECT_TRUE(monster->IsDie);
}

TEST(Unit, OneThatDiesAsItEntersListensToNothing) {
  StartWithIdleBase();
  const auto lost = Drop(kCrawler, {5000, 0, 0});
  ASSERT_TRUE(lost->IsDie);
  Loop::RunFrames(1);
  // A living monster would work out its attack again when the research level changes. The zero
  // written here survives only if the dead one no longer listens.
  lost->Fightable->AtkWithLevel = ZVInt::Zero;
  Messenger::Broadcast(EGameEvent::E_ResearchLevel, true);
  EXPECT_EQ(lost->Fightable->AtkWithLevel, ZVInt::Zero);
}

TEST(TargetSearch, PrefersTheImportantClassThenTheNearestAndKeepsToTheFiringArc) {
  StartWithIdleBase();
  const auto stand = [](int sid, Vector3 position) {
    const auto unit = Land(sid, position);
    unit->Fightable->Speed = 0;
    return unit;
  };
  // The pillbox stands at z = 20. This unit is just 6 away yet is passed over for crawlers at
  // about 16 and 22, and it is still passed over when the nearer crawler is gone. The crawler
  // behind the pillbox is the closest, at 4, but lies outside the arc.
  stand(103, {0, 0, 26});
  const auto farMelee = stand(kCrawler, {8, 0, 40});
  const auto nearMelee = stand(kCrawler, {-8, 0, 34});
  const auto behind = stand(kCrawler, {0, 0, 16});
  AIState& search = *Drop(kPillbox, {0, 0, 20}, BattleCamp::Defender)->AIState;
  EXPECT_EQ(search.FindTarget(FindTargetType::UseAtkRange), nearMelee);
  EXPECT_EQ(
      std::ranges::count(search.GetTargets(FindTargetType::UseAtkRange), behind.Get(), &Handle<FightBehaviour>::Get),
      0);
  nearMelee->SelfDie();
  EXPECT_EQ(search.FindTarget(FindTargetType::UseAtkRange), farMelee);
}

TEST(Aircraft, ACrashKillsItAndPaysOnce) {
  StartWithIdleBase();
  const auto wasp = Land(kWasp, {40, 0, 0}).As<AircraftBehaviour>();
  const auto rock =
      support::Spawn("{layer: Obstacle, position: [300, 0, 0], BoxCollider: {}}")->GetComponent<Collider>();
  // Called by hand with a rock 300 units off, so the crash does not depend on movement or physics.
  // A second contact must not pay again.
  wasp->OnTriggerEnter(*rock);
  const ZVInt paid = Player::Instance()->Coin();
  wasp->OnTriggerEnter(*rock);
  EXPECT_EQ(Player::Instance()->Coin(), paid);
  EXPECT_TRUE(wasp->IsDie && wasp->Fightable->IsDie());
}

TEST(Hero, GainsEnergyByTheSecondAndStaysDownOnceDead) {
  StartWithIdleBase();
  const auto hero = CreateHero(kRanger).As<IndividualHeroBehaviour>();
  // Energy comes in ticks, so a reading at 3.5 seconds lies clear of the ones at 3 and 4.
  Loop::RunSeconds(3.5f);
  EXPECT_EQ(hero->Energy(), 60);

  Hit(*hero, kEndless);
  // A skill asked for after death must not pull the hero out of its death state. The body then
  // leaves between 1.8 and 2.2 seconds.
  hero->PlaySkillAnimation();
  EXPECT_TRUE(hero->StateAs<HeroDeathState>());
  Loop::RunSeconds(1.8f);
  EXPECT_TRUE(IsOnField(hero));
  Loop::RunSeconds(0.4f);
  EXPECT_FALSE(IsOnField(hero));
}

TEST(Boss, OpensEachVolleyWithItsGunsAlone) {
  StartWithIdleBase();
  const auto boss = Land(kColossus, {40, 0, 0}).As<ThunderBossBehaviour>();
  ASSERT_TRUE(boss);
  // One digit for each weapon in list order: the guns come first and the laser second. An
  // animation leaves its own weapon type alone able to fire until it ends.
  const auto firing = [&] {
    std::string mask;
    for (const auto& weapon : boss->WeaponBehaviourList) mask += weapon->CanFire ? '1' : '0';
    return mask;
  };
  // Stopping first gives a known start, since the boss may already have begun a volley by itself.
  boss->StopFire();
  boss->StartFire();
  EXPECT_EQ(firing(), "100");
  boss->OnShutEnd();  // The guns have ended a burst.
  EXPECT_EQ(firing(), "111");
  boss->FireAnimationStart(static_cast<int>(WeaponType::Laser));
  EXPECT_EQ(firing(), "010");
  boss->FireAnimationEnd(static_cast<int>(WeaponType::Laser));
  EXPECT_EQ(firing(), "111");
  boss->FireAnimationStart(static_cast<int>(WeaponType::Bullet));
  EXPECT_EQ(firing(), "100");
  boss->StopFire();
  EXPECT_EQ(firing(), "000");
  // A new volley starts with the guns again, although the one before had already released the
  // other weapons.
  boss->StartFire();
  EXPECT_EQ(firing(), "100");
}

TEST(Summon, CannotBeHurtOrTargetedAndLeavesWhenItsTimeIsUp) {
  StartWithIdleBase();
  const auto summon = Drop(kDroid, {20, 0, 0}, BattleCamp::Defender).As<SummoneBehaviour>();
  ASSERT_TRUE(summon && RunUntil([&] { return !summon->IsBeingBorn(); }, 10));
  // Set after birth so that the time runs from here: present at 2.8 seconds, gone by 3.2.
  summon->ExistTime = 3;
  Hit(*summon, kEndless);
  EXPECT_FALSE(IsHurt(*summon) || summon->CanBeFind());
  Loop::RunSeconds(2.8f);
  EXPECT_FALSE(summon->IsDie);
  Loop::RunSeconds(0.4f);
  EXPECT_TRUE(summon->IsDie);
}

TEST(MainTurret, ShootsOnlyWhatIsTapped) {
  const auto turret = support::StartEmptyBattle().PlayerBaseBehaviour->MainTurretBehaviour;
  const auto monster = Land(kCrawler, Flat(Camera::Main()->Owner()->Right()) * 24.0f);
  MakeHarmlessAndTough(*monster);
  Loop::RunSeconds(3);
  EXPECT_FALSE(turret->Target);

  // Shoot takes a point on the screen, so the monster's centre is projected first, as a tap on it
  // would be.
  turret->Shoot(Camera::Main()->WorldToScreenPoint(monster->Center()));
  EXPECT_EQ(turret->Target, monster);
  EXPECT_TRUE(RunUntil([&] { return IsHurt(*monster); }, 5));
  ASSERT_TRUE(Kill(monster));
  // With its target dead, the turret must drop out of the player's control on its own.
  EXPECT_TRUE(RunUntil([&] { return !turret->MainTurretInPlayerControl; }, 2));
}

TEST(Turning, ArcsWrapThroughZero) {
  const struct {
    float Angle, From, To;
    bool IsBetween;
  } cases[] = {{0, -90, 90, true},   {270, -90, 90, true}, {91, -90, 90, false},  {-100, -90, 90, false},
               {120, 30, 120, true}, {0, 30, 120, false},  {180, -180, 180, true}};
  // Both ends belong to the arc: 270 equals -90 and counts, and so does 120 in 30 to 120. From
  // -180 to 180 is the full circle, not an empty arc.
  for (const auto& c : cases) EXPECT_EQ(TurretBehaviour::AngleBetween(c.Angle, c.From, c.To), c.IsBetween) << c.Angle;
}

TEST(Turning, StopsAtTheDirectionAndCopesWithOppositeAndZeroOnes) {
  const auto part = SceneObject::Create("Part");
  // The opposite direction gives no natural side to turn to, yet the part must move by the full 10
  // degrees and report that it has not arrived.
  EXPECT_FALSE(TurnTowards(*part, -kForward, 10));
  EXPECT_NEAR(part->EulerAngles().y, 10, 1e-3f);
  // Just 4 degrees remain, less than the step of 10, so the turn ends at 14 and not at 20. The
  // zero directions that follow must leave it there.
  EXPECT_TRUE(TurnTowards(*part, Euler(0, 14, 0) * kForward, 10));
  TurnTowards(*part, kZero, 10);
  LerpTowards(*part, kZero, 1);
  EXPECT_NEAR(part->EulerAngles().y, 14, 1e-2f);
}

}  // namespace
}  // namespace game::arena

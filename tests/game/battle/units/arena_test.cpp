/// The shipped units, fighting on the shipped maps.
#include "game/battle/units/arena.h"

#include <iostream>
#include <set>

#include "game/battle/scene/buffs/battle_buff_mgr.h"
#include "game/battle/scene/buffs/self_destruction_buff.h"
#include "game/battle/units/turret_behaviour.h"
#include "engine/assets/template.h"

namespace game::arena {
namespace {

/// As `SetScale` takes it.
constexpr float kTenfold = 0.1f;
// Waited out after a fight, so that shots still in flight don't hurt the next victim.
constexpr float kShotsLandWithin = 8;

// The parameter is the battle's time scale. At 0.1 the battle runs ten times as fast, so the waits
// are multiplied by it: 60 s become 6.
class AtEitherSpeed : public testing::TestWithParam<float> {};

TEST_P(AtEitherSpeed, EveryAttackerHurtsTheBaseDiesAndIsReused) {
  FightBehaviour& base = StartWithIdleBase();
  BattleSceneBehaviour::SetScale(GetParam());
  for (const auto& row : SampleFactory::MonsterSampleFactory) {
    // The allies share the Monster table but fight on the player's side.
    if (row->Path.starts_with("ally")) continue;
    // Both starts are about 44 from the base, one along an axis and one across the field.
    for (const Vector3& start : {Vector3(44, 0, 0), Vector3(-30, 0, 32)}) {
      SCOPED_TRACE(Format("{0} from x = {1}", row->Path, start.x));
      // The base is made whole again, or the harm done by the previous monster would pass for this
      // one's.
      MakeHarmlessAndTough(base);
      const auto unit = Drop(row->Sid, start);
      ASSERT_TRUE(unit);
      EXPECT_TRUE(RunUntil([&] { return IsHurt(base); }, 60 * GetParam())) << "at " << unit->DistanceTo(kZero);
      ClearAttackers();
      Loop::RunSeconds(kShotsLandWithin * GetParam());
      // The dead unit goes back to its pool far below the ground and isn't destroyed, so its
      // position can still be read.
      EXPECT_LT(unit->Position().y, -100) << "it does not rest in its pool";
    }
  }
}

TEST_P(AtEitherSpeed, EveryHeroHurtsAnAttackerDiesAndIsReused) {
  StartWithIdleBase();
  BattleSceneBehaviour::SetScale(GetParam());
  for (const auto& row : SampleFactory::HeroSampleFactory) {
    // The second life shows that a hero who has died can be brought back and still fights.
    for (const int life : {1, 2}) {
      SCOPED_TRACE(Format("{0}, life {1}", row->Path, life));
      const auto hero = CreateHero(row->Sid);
      ASSERT_TRUE(hero);
      const auto victim = Drop(kCrawler, {0, 0, 30});
      MakeHarmlessAndTough(*victim);
      EXPECT_TRUE(RunUntil([&] { return IsHurt(*victim); }, 60 * GetParam()));
      EXPECT_TRUE(Kill(hero));
      ClearAttackers();
      Loop::RunSeconds(kShotsLandWithin * GetParam());
    }
  }
}

TEST_P(AtEitherSpeed, EveryTurretHurtsWhatComesAtIt) {
  StartWithIdleBase();
  BattleSceneBehaviour::SetScale(GetParam());
  SceneObject* slot = BattleSceneBehaviour::Instance()->PlayerBaseBehaviour->TurretParent->Child(0);
  for (const auto& row : SampleFactory::TurretSampleFactory) {
    SCOPED_TRACE(row->Path);
    // A copy, so that setting the level leaves the table's row as it is for other tests.
    const auto record = row->Clone();
    record->SetLevel(1, true);
    const auto turret = Instantiate(row->Path, slot)->GetComponent<TurretBehaviour>();
    turret->BattleInit(record, BattleCamp::Defender);
    const auto victim = Drop(kCrawler, slot->Forward() * 40.0f);
    MakeHarmlessAndTough(*victim);
    EXPECT_TRUE(RunUntil([&] { return IsHurt(*victim); }, 20 * GetParam()));
    // The turret leaves the battle before its object is destroyed. The wait at the end lets its
    // last shots land before the next turret takes the slot.
    turret->SelfDie();
    ClearAttackers();
    turret->Owner()->Destroy();
    Loop::RunSeconds(kShotsLandWithin * GetParam());
  }
}

INSTANTIATE_TEST_SUITE_P(Arena, AtEitherSpeed, testing::Values(1.0f, kTenfold));

TEST(Arena, EveryArmedAllyHurtsAnAttackerAndIsReused) {
  StartWithIdleBase();
  // 501 and 503 come twice, so that their second turn shows a unit that has been used before.
  for (const int sid : {501, 502, 503, 501, 503}) {
    SCOPED_TRACE(sid);
    const auto victim = Land(kCrawler, {0, 0, 44});
    MakeHarmlessAndTough(*victim);
    const auto ally = Drop(sid, {0, 0, 20}, BattleCamp::Defender);
    EXPECT_TRUE(RunUntil([&] { return IsHurt(*victim); }, 10));
    ally->SelfDie();
    ClearAttackers();
    EXPECT_FALSE(IsOnField(ally));
  }
}

class OnEveryMap : public testing::TestWithParam<int> {};

TEST_P(OnEveryMap, ABaseThatDoesNotShootFallsAndNoMonsterDiesOnTheWay) {
  // Set before the battle starts, so that the monsters on the field are the ones dropped below.
  support::PrepareBattle().InitNPC = false;
  const auto level = SampleFactory::PVESampleFactory.Find([](auto& row) { return row.ChapterSid == GetParam(); });
  auto& battle = support::StartBattle(level->Sid);
  support::RemoveTurrets();
  FightBehaviour& base = *battle.PlayerBaseBehaviour;
  // A life of 1e100 can't run out during the walk, so the battle can't end early.
  base.SetMaxAtkAndLife(ZVInt::Zero, ZVInt(1, 100));

  // Walkers of every AI type and aircraft, from all round.
  constexpr int kSids[] = {101, 102, 103, 105, 106, 107, 108, 109, 110, 111, 201, 202, 204, 205, 206};
  constexpr int kCount = 120;
  // The monsters stand 3 degrees apart on a circle of radius 46. There are 15 kinds, so each comes
  // 8 times, and a kind is met again every 45 degrees.
  for (int i = 0; i < kCount; ++i) Drop(kSids[i % std::size(kSids)], Euler(0, 360.0f * i / kCount, 0) * kForward * 46.0f);
  Loop::RunSeconds(40);
  // One death on the way is tolerated, two are not.
  EXPECT_GE(std::ssize(BattleSceneBehaviour::Attackers), kCount - 1);

  // With a life of 1, the next hit should bring the base down. That shows the crowd has arrived
  // and can strike.
  base.SetMaxAtkAndLife(ZVInt::Zero, ZVInt::One);
  EXPECT_TRUE(RunUntil([&] { return base.IsDie && battle.BattleOver; }, 5));
}

class LevelsOfEveryMap : public testing::TestWithParam<int> {};

TEST_P(LevelsOfEveryMap, TheirWavesReachAnIdleBaseAndNoneDiesOnTheWay) {
  // Nothing on the player's side hurts them, so every death but a runner's blast is one that the monster paid itself.
  constexpr float kSeconds = 45;
  auto& battle = support::StartBattle(GetParam());
  support::RemoveTurrets();
  FightBehaviour& base = *battle.PlayerBaseBehaviour;
  base.SetMaxAtkAndLife(ZVInt::Zero, ZVInt(1, 100));
  std::set<int> seen;
  std::set<int> dead;
  // Looks after every single frame, since a dead unit stays in the list just for a while.
  for (int frame = 0; frame < kSeconds / Time::kFixedDelta; ++frame) {
    Loop::RunFrames(1);
    for (const auto& unit : BattleSceneBehaviour::Attackers) {
      seen.insert(unit->Uid);
      // The insertion comes last in the test, so a runner that blew itself up isn't entered, and
      // another dead unit is reported once however many frames it lies there.
      if (!unit->IsDie || unit->HasBuff<SelfDestructionBuff>() || !dead.insert(unit->Uid).second) continue;
      ADD_FAILURE() << unit->Fightable->Path << " died by itself " << unit->DistanceTo(kZero) << " from the base";
    }
  }
  // The base must still stand here, or its fall below would prove nothing about the waves.
  ASSERT_FALSE(battle.BattleOver);
  // The ordinary waves must have come out completely within the 45 s, or the deaths counted would
  // cover part of the level.
  EXPECT_TRUE(battle.CurPVEData->CheckNormalMonsterInitOver());
  std::cout << "[ measured ] " << dead.size() << " of " << seen.size() << " monsters died on the way\n";
  base.SetMaxAtkAndLife(ZVInt::Zero, ZVInt::One);
  EXPECT_TRUE(RunUntil([&] { return base.IsDie && battle.BattleOver; }, 10)) << "the base was never reached";
}

// On each map: its first level, its first boss, and two more.
INSTANTIATE_TEST_SUITE_P(Arena, LevelsOfEveryMap,
                         testing::Values(1, 5, 9, 10, 21, 25, 29, 30, 51, 55, 59, 60, 101, 105, 109, 110, 151, 155, 159,
                                         160));

INSTANTIATE_TEST_SUITE_P(Arena, OnEveryMap, testing::Range(1, 6));

TEST(Arena, ADefenceThatWinsAtNormalSpeedWinsAtTenfoldSpeed) {
  constexpr int kLevel = 3;
  support::FortifyBase(7, kLevel);
  auto& battle = support::StartBattle(kLevel);
  const FightBehaviour& base = *battle.PlayerBaseBehaviour;
  for (const float scale : {1.0f, kTenfold}) {
    BattleSceneBehaviour::SetScale(scale);
    // The same battle object takes up the level again for the second speed, with the defence that
    // was built before the start.
    battle.ChallengePVELevel(SampleFactory::PVESampleFactory.GetInstance(kLevel), true);
    // The flag of the round before has to clear first. Otherwise the wait for the end would be met
    // at once by the old result.
    ASSERT_TRUE(RunUntil([&] { return !battle.BattleOver; }));
    ASSERT_TRUE(RunUntil([&] { return battle.BattleOver; }, 120 * scale));
    // A lost battle is over too, so the life left in the base is what tells a win.
    EXPECT_GT(base.Fightable->LifePercent(), 0.5f) << scale;
  }
}

}  // namespace
}  // namespace game::arena

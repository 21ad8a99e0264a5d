/// The rules of stacking and ending, and what each kind of buff does to real units.
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "game/battle/scene/base/player_base_wall.h"
#include "game/battle/scene/buffs/boss_release_monster_buff.h"
#include "game/battle/scene/buffs/electromagnetic_storm_buff.h"
#include "game/battle/scene/buffs/shield_buff.h"
#include "game/battle/scene/buffs/status_buffs.h"
#include "game/battle/scene/skills/combat_fixture.h"
#include "game/battle/units/monster_behaviour.h"

namespace game {
namespace {

// The constants are the sids handed to Effect and Apply. The tests lean on the sample values
// behind them, such as a slow of 0.35, so a change to that data can break them.
class BuffTest : public CombatTest {
 protected:
  static constexpr int kDome = 101;
  static constexpr int kShield = 102;
  static constexpr int kGlow = 501;
  static constexpr int kSlow = 702;
  static constexpr int kBurn = 802;
  static constexpr int kGuards = 1001;
  static constexpr Vector3 kSpot{35, 0, 0};
};

TEST_F(BuffTest, ASecondBuffOfAClassGoesByItsRule) {
  using enum BattleBuffMgr::SameHanle;
  // The slow lasts more than one second and at most two. The second buff comes after one second,
  // so one second later the buff is still there only if its time began again. Replaces means that
  // AddBattleBuff hands back a new buff and the speed follows its 50 percent; otherwise the first
  // buff is returned and its 35 percent stands, even under Coexist and SuperPosition.
  const struct {
    BattleBuffMgr::SameHanle Rule;
    int Level;
    bool Replaces;
    bool Restarts;
  } cases[] = {{Replace, 1, true, true},   {ChooseHighLevel, 1, false, false}, {ChooseHighLevel, 2, true, true},
               {Coexist, 3, false, false}, {SuperPosition, 3, false, true},    {DoNothing, 3, false, true}};
  const Unit unit = Dummy(kSpot);
  for (const auto& [rule, level, replaces, restarts] : cases) {
    SCOPED_TRACE(static_cast<int>(rule));
    const auto first = Apply(kSlow, *unit);
    Loop::RunSeconds(1);
    const EffectPtr second = Effect(kSlow);
    second->SameHanle = static_cast<int>(rule);
    second->Level = level;
    second->Parm1 = "50";
    EXPECT_EQ(unit->AddBattleBuff(second, nullptr, 1) != first, replaces);
    EXPECT_NEAR(unit->Fightable->SpeedPerAdd, replaces ? -0.5 : -0.35, 1e-5);
    Loop::RunSeconds(1);
    EXPECT_EQ(unit->HasBuff<ReduceSpeedBuff>(), restarts);
    Loop::RunSeconds(1);
    // All cases share one unit, so its speed must be back at zero before the next case starts.
    EXPECT_NEAR(unit->Fightable->SpeedPerAdd, 0, 1e-5);
  }
}

TEST_F(BuffTest, AWrongTargetOrAnUnknownTypeGivesNoBuff) {
  EXPECT_FALSE(Apply(kSlow, Base()));
  const EffectPtr unknown = Effect(kGlow);
  unknown->Type = 3;
  const Log::Capture log;
  EXPECT_FALSE(Base().AddBattleBuff(unknown, nullptr, 1));
  EXPECT_TRUE(log.Contains("BattleEffect id 501 unkown type 3"));
}

// Both removals come before a frame has run, and the new slow comes on top of them. Two slows take
// 0.35 each and a single ending gives 0.35 back, which leaves -0.35. If the first buff ended
// twice, the sum would be 0.
TEST_F(BuffTest, ABuffQueuedTwiceAndReplacedEndsOnce) {
  const Unit unit = Dummy(kSpot);
  const auto first = Apply(kSlow, *unit);
  unit->RemoveBattleBuff(first);
  unit->BattleBuffMgr->RemoveAttributeBuff(BuffAttribute::DeBuff);
  const auto second = Apply(kSlow, *unit);
  Loop::RunFrames(2);
  EXPECT_EQ(unit->GetBuff<ReduceSpeedBuff>(), second);
  EXPECT_NEAR(unit->Fightable->SpeedPerAdd, -0.35, 1e-5);
}

TEST_F(BuffTest, OverlaysAddUpAndNeverOutliveTheirBuffs) {
  const Unit unit = Dummy(kSpot);
  Apply(kSlow, *unit);
  Apply(kBurn, *unit);
  Loop::RunFrames(2);
  EXPECT_EQ(unit->Renderer->Materials().size(), 2u);

  // A second slow must not bring a third material: one overlay for the slow and one for the burn
  // remain.
  Apply(kSlow, *unit);
  EXPECT_EQ(unit->Renderer->Materials().size(), 2u);
  unit->BattleBuffMgr->RemoveAllBuff();
  Loop::RunFrames(2);
  EXPECT_TRUE(unit->Renderer->Materials().empty());
}

// The glow of priority 9 has ended before the others arrive, so the contest is between the burn
// with 1 and the shield with 2, and the burn's effect is switched off. A remembered 9 would
// outrank both newcomers.
TEST_F(BuffTest, TheFrontEffectIsForgottenWhenItsBuffEnds) {
  const Unit unit = Dummy(kSpot);
  const auto apply = [&](int sid, int priority) {
    const EffectPtr effect = Effect(sid);
    effect->Priority = priority;
    return unit->AddBattleBuff(effect, nullptr, 1);
  };
  const auto ended = apply(kGlow, 9);
  unit->RemoveBattleBuff(ended);
  Loop::RunFrames(1);
  const auto low = apply(kBurn, 1);
  apply(kShield, 2);
  EXPECT_FALSE(low->EffctObj->IsActiveSelf());
}

// The hits add up to 3.5 times the shield's value, yet the base loses nothing, because what
// exceeds the shield is not passed on. The broken shield is gone a frame later, and the next hit
// of 7 costs the full 7.
TEST_F(BuffTest, AShieldSwallowsEvenTheHitThatBreaksIt) {
  // The cast is unchecked, so kDome has to stay an effect that creates a ShieldBuff.
  const auto shield = std::static_pointer_cast<ShieldBuff>(Apply(kDome, Base()));
  EXPECT_FLOAT_EQ(shield->EffctObj->LocalScale().x, PlayerBaseBehaviour::Radius);
  const double value = Plain(shield->ShieldValue);
  Strike(Base(), value / 2);
  Loop::RunFrames(1);
  Strike(Base(), value * 3);
  EXPECT_EQ(LifeLost(Base()), 0);
  Loop::RunFrames(1);
  EXPECT_FALSE(Base().HasBuff<ShieldBuff>());
  Strike(Base(), 7);
  EXPECT_NEAR(LifeLost(Base()), 7, 1e-3);
}

// With an interval of 1 and a life of 2.5 seconds the burn hits at 0, 1 and 2 seconds, three times
// in all. The five seconds run past its end, so a hit that came too late would show as well.
TEST_F(BuffTest, ABurnHitsAtOnceAndThenAtEachInterval) {
  const Unit unit = Dummy(kSpot);
  const EffectPtr burn = Effect(kBurn);
  burn->Parm1 = "1";
  burn->ExistTime = 2.5f;
  unit->AddBattleBuff(burn, Base().MainTurretBehaviour, 1);
  Loop::RunFrames(1);
  // The size of one hit is measured rather than written down, which keeps the test free of the
  // damage formula.
  const double hit = LifeLost(*unit);
  EXPECT_GT(hit, 0);
  Loop::RunSeconds(5);
  EXPECT_NEAR(LifeLost(*unit), 3 * hit, 1e-2);
}

// The freeze ends between 3.9 and 4.9 seconds: until then the crawler may slide less than 0.3,
// afterwards it must have moved by more than 1.
TEST_F(BuffTest, AFreezeAndATauntRuleTheUnitWhileTheyLast) {
  const Unit unit = Landed(kCrawler, {45, 0, 0});
  Loop::RunFrames(10);
  Apply(1501, *unit);
  const Vector3 frozenAt = unit->Position();
  Loop::RunSeconds(3.9f);
  EXPECT_LT(Distance(unit->Position(), frozenAt), 0.3f);
  Loop::RunSeconds(1);
  EXPECT_GT(Distance(unit->Position(), frozenAt), 1);

  const Unit guard = Dummy({0, 0, 40}, kGuard, BattleCamp::Defender);
  const EffectPtr taunt = Effect(1101);
  // A taunt with an ExistTime of 0 neither ends at once nor lasts for ever: it still refuses the
  // base as a target here and is over 3.2 seconds later.
  taunt->ExistTime = 0;
  unit->AddBattleBuff(taunt, guard, 1);
  EXPECT_FALSE(unit->SetTarget(&Base()));
  EXPECT_EQ(unit->Target.Get(), guard.Get());
  Loop::RunSeconds(3.2f);
  EXPECT_FALSE(unit->HasBuff<TauntBuff>());
}

// The hit travels outwards. Nothing is struck at 1.9 seconds, the unit at 20 is struck by 2.4, and
// the one at 80 by 3.4. Equal losses at the end show that the near unit was not struck again.
TEST_F(BuffTest, TheStormSparesTheBaseAndHitsEachAttackerOnce) {
  const Unit near = Dummy({20, 0, 0});
  const Unit far = Dummy({0, 0, 80});
  Apply(1601, Base());
  Loop::RunSeconds(1.9f);
  EXPECT_EQ(LifeLost(*near), 0);
  Loop::RunSeconds(0.5f);
  const double hit = LifeLost(*near);
  EXPECT_GT(hit, 0);
  EXPECT_EQ(LifeLost(*far), 0);
  // This hit lands while the storm is up and must cost nothing: the loss read at the end is 7, not
  // 12.
  Strike(Base(), 5);
  Loop::RunSeconds(1);
  EXPECT_EQ(LifeLost(*near), hit);
  EXPECT_EQ(LifeLost(*far), hit);
  EXPECT_FALSE(Base().HasBuff<ElectromagneticStormBuff>());
  Strike(Base(), 7);
  EXPECT_NEAR(LifeLost(Base()), 7, 1e-3);
}

// Eight guards share the circle, so their posts lie 360 / 8 = 45 degrees apart, 5 outside the
// base's radius. They appear between 1.5 and 3.5 seconds after the buff starts.
TEST_F(BuffTest, GuardsTakeEvenPostsAndLeaveTheirObjectsNextUsersAlone) {
  const auto buff = Apply(kGuards, Base());
  Loop::RunSeconds(1.5f);
  EXPECT_TRUE(Living(kGuard).empty());
  Loop::RunSeconds(2);
  std::set<long> angles;
  for (FightBehaviour* guard : Living(kGuard)) {
    const Vector3 post = static_cast<MonsterBehaviour*>(guard)->DefendPosition;
    EXPECT_NEAR(Length(post), PlayerBaseBehaviour::Radius + 5, 1e-3);
    // Angles are measured from the z axis. Adding 360 before the remainder turns -45 into 315, and
    // rounding first lets a value just under 360 become 0.
    angles.insert(std::lround(std::atan2(post.x, post.z) * kRadToDeg + 360) % 360);
  }
  ASSERT_EQ(angles, (std::set<long>{0, 45, 90, 135, 180, 225, 270, 315}));

  FightBehaviour* fallen = Living(kGuard).front();
  fallen->SelfDie();
  Loop::RunFrames(2);
  // The dead guard's object has been reused for a unit that the buff did not create. Ending the
  // buff must remove its own guards but spare this one, although the address is the same.
  ASSERT_EQ(support::SpawnMonster(kGuard, kSpot, BattleCamp::Defender).Get(), fallen);
  Base().RemoveBattleBuff(buff);
  Loop::RunFrames(2);
  EXPECT_EQ(Living(kGuard), std::vector{fallen});
}

TEST_F(BuffTest, ACountOfZeroMakesNothing) {
  const Unit carrier = Landed(305, kSpot);
  for (const auto& [sid, holder] : {std::pair<int, FightBehaviour*>{kGuards, &Base()}, {1901, carrier}}) {
    const EffectPtr effect = Effect(sid);
    effect->Parm1 = "0";
    holder->AddBattleBuff(effect, nullptr, 1);
  }
  // Four seconds is longer than the guards need to appear when their count is not zero.
  Loop::RunSeconds(4);
  EXPECT_TRUE(Living(kGuard).empty());
  EXPECT_FALSE(Base().CurrentWall()->Wall->GetComponent<Animator>()->GetBool("Open"));  // No gate opens for none.
  EXPECT_EQ(Battle().Attackers.size(), 1u);
  EXPECT_FALSE(carrier->HasBuff<BossReleaseMonsterBuff>());
}

// Two clones join the original. The original is slowed before the cloning buff is added, so a
// clone that took over its speed figure would not show 0.
TEST_F(BuffTest, ClonesCannotBeFoundAndEndWithTheirOriginal) {
  const Unit unit = Dummy(kSpot);
  Apply(kSlow, *unit);
  Apply(1701, *unit);
  Loop::RunSeconds(4);
  const auto all = Living(kCrawler, BattleCamp::Attacker);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_FALSE(all.back()->CanBeFind(true));
  EXPECT_EQ(all.back()->Fightable->SpeedPerAdd, 0);
  unit->SelfDie();
  Loop::RunFrames(2);
  EXPECT_TRUE(Battle().Attackers.empty());
}

TEST_F(BuffTest, AHijackConvertsItsCountOfMonstersAndNoBoss) {
  FightBehaviour& turret = *Base().MainTurretBehaviour;
  // The boss dies first and must not use up the count of 1. The crawler at z = 35 dies next and is
  // converted; the one at z = -35 finds the count spent.
  const Unit victims[] = {Dummy(kSpot, 301), Dummy({0, 0, 35}), Dummy({0, 0, -35})};
  const EffectPtr hijack = Effect(1801);
  hijack->Parm1 = "1";
  const auto buff = turret.AddBattleBuff(hijack, nullptr, 1);
  EXPECT_GT(turret.Fightable->AtkPerAdd, 0);
  for (const Unit& victim : victims) Strike(*victim, 1e9, &turret);
  EXPECT_TRUE(Living(301).empty());
  ASSERT_EQ(Living(kCrawler).size(), 1u);
  EXPECT_LT(Living(kCrawler).front()->DistanceTo({0, 0, 35}), 1);

  // Ending the buff takes back both the attack bonus and the converted monster.
  turret.RemoveBattleBuff(buff);
  Loop::RunFrames(2);
  EXPECT_TRUE(Living(kCrawler).empty());
  EXPECT_EQ(turret.Fightable->AtkPerAdd, 0);
}

}  // namespace
}  // namespace game

/// The automatic triggers, the choice of targets, the volley and the manager.
#include "game/battle/scene/skills/combat_fixture.h"
#include "game/battle/scene/skills/target_pickers.h"
#include "game/battle/scene/weapons/weapon_behaviour.h"
#include "game/battle/units/projectiles/missiles.h"

namespace game {
namespace {

// Adds a skill whose releases leave a visible trace: with the same-kind rule set to Replace, a
// release swaps in a new glow buff, and CountReleases looks for that swap.
class SkillTest : public CombatTest {
 protected:
  /// A skill that makes its holder glow afresh at each release.
  static std::shared_ptr<JsonClass::Skill> Glowing(SkillTriggerType trigger, const std::string& value) {
    const auto record = SampleFactory::SkillSampleFactory.GetInstance(1005);
    record->TriggerType = static_cast<int>(trigger);
    record->TriggerValue = value;
    // Replace is what makes the counting work. If a second release kept the buff that is already
    // there, CountReleases would see the same object and miss it.
    record->BattleEffects.front()->SameHanle = static_cast<int>(BattleBuffMgr::SameHanle::Replace);
    return record;
  }

  // Looks once after each frame, so it can count one release a frame at the most. A glow that is
  // already there when the count begins is the starting value and isn't counted.
  static int CountReleases(const FightBehaviour& unit, int frames) {
    int releases = 0;
    auto last = unit.GetBuff<BattleBuff>();
    for (int frame = 0; frame < frames; ++frame) {
      Loop::RunFrames(1);
      const auto glow = unit.GetBuff<BattleBuff>();
      // A frame without a glow stops at the first test and leaves `last` alone, so the end of a
      // buff isn't taken for a release.
      if (glow && glow != std::exchange(last, glow)) ++releases;
    }
    return releases;
  }
};

// A frame is 1/30 s, so the 150 frames counted are 5 s. A start time of 9 s is out of reach, while
// one that isn't a number acts as no wait. An interval of 2 s fits three releases only if the
// first comes within the first second, and an interval of zero or less gives one release a frame.
TEST_F(SkillTest, EachTriggerReleasesByItsRule) {
  using enum SkillTriggerType;
  const struct {
    SkillTriggerType Trigger;
    std::string Value;
    int Releases;
  } cases[] = {
      {BattleStartTrigger, "1", 1},
      {BattleStartTrigger, "9", 0},
      {BattleStartTrigger, "soon", 1},
      {BattleStartTrigger, ToText(Battle().FixedDeltaTime()), 1},  // The count lands exactly on the time.
      {TimeTrigger, "2", 3},
      {TimeTrigger, "0", 150},
      {TimeTrigger, "-1", 150},
      {LifePerTrigger, "0.4", 0},
      {LifePerTrigger, "0.6", 150},
      {DistanceTrigger, "2", 0},
      {DistanceTrigger, "40", 150},
      {OnShootTriggerSkill, "", 0},
  };
  for (const auto& [trigger, value, releases] : cases) {
    const Unit unit = Dummy({30, 0, 0});
    // Half the life is taken, which puts the holder between the two life cases: 0.5 is not below
    // 0.4, but it is below 0.6.
    unit->SetHP(-0.5f);
    Loop::RunFrames(2);
    unit->BattleSkillMgr->AddBattleSkill(Glowing(trigger, value));
    EXPECT_EQ(CountReleases(*unit, 150), releases) << static_cast<int>(trigger) << " with " << value;
    // The cases share one battle and one spot, so a holder leaves before the next one arrives.
    unit->SelfDie();
  }
}

// The first 30 frames take 1 s off the 3 s. The 90 frames of the pause and the 90 of the ban last
// 3 s each, so the skill would have run out if either had counted.
TEST_F(SkillTest, TheCountStandsStillInAPauseAndWhileTheHolderMayNotRelease) {
  const Unit unit = Dummy({30, 0, 0});
  const auto skill = unit->BattleSkillMgr->AddBattleSkill(Glowing(SkillTriggerType::BattleStartTrigger, "3"));
  Loop::RunFrames(30);
  Battle().SetPauseBattle(true);
  Loop::RunFrames(90);
  Battle().SetPauseBattle(false);
  unit->SetCanReleaseSkill(false);
  Loop::RunFrames(90);
  EXPECT_FLOAT_EQ(skill->GetRemainTime(), 2);
  // The share left is 2/3, and 0.67 shows that it is rounded to two decimals.
  EXPECT_FLOAT_EQ(skill->GetRemainTimePer(), 0.67f);
}

// A refused skill yields an empty result and a log line with its id and type number, and the
// manager is left without a skill.
TEST_F(SkillTest, ATypeWithoutAClassIsRefused) {
  const Unit unit = Dummy({30, 0, 0});
  const Log::Capture log;
  EXPECT_FALSE(unit->BattleSkillMgr->AddBattleSkill(Glowing(SkillTriggerType::AttackingTrigger, "")));
  EXPECT_TRUE(log.Contains("BattleSkill id 1005 unkown type 4"));
  EXPECT_FALSE(unit->BattleSkillMgr->HasSkill());
}

// Range 0 means the holder itself in its own camp, or its current target in the other. A positive
// range takes in units by distance, and -1 sets no limit. The holder and the other two dummies are
// attackers, so the base is the enemy here.
TEST_F(SkillTest, RangeAndCampChooseTheTargets) {
  const Unit holder = Dummy({30, 0, 0});
  const Unit near = Dummy({30, 0, 8});
  const Unit far = Dummy({-60, 0, 0});
  Loop::RunFrames(2);
  const auto targets = [&](bool sameCamp, float range, RandomTargetType pick = RandomTargetType::None) {
    const auto record = Glowing(SkillTriggerType::LifePerTrigger, "0");
    record->SameCamp = sameCamp;
    record->Range = range;
    record->RandomTargetType = pick;
    // The skill is created but not added to the holder's manager, so the helper asks for targets
    // and nothing is released.
    const auto found = BattleSkill::Create(nullptr, record, holder)->GetBuffTargets();
    return std::vector<FightBehaviour*>(found.begin(), found.end());
  };
  using Units = std::vector<FightBehaviour*>;
  EXPECT_EQ(targets(true, 0), Units{holder});
  EXPECT_EQ(targets(false, 0), Units{&Base()});
  EXPECT_EQ(targets(true, 10), (Units{holder, near}));
  EXPECT_EQ(targets(true, -1), (Units{holder, near, far}));
  // A picking rule narrows the same list to one unit: `far` is 90 away from the holder, `near` is
  // 8.
  EXPECT_EQ(targets(true, -1, RandomTargetType::MaxDistance), Units{far});
  EXPECT_EQ(targets(false, -1), Units{&Base()});
  // A limit of 1 leaves the base out, though range 0 found it: there it counted as the holder's
  // target, whatever the distance.
  EXPECT_EQ(targets(false, 1), Units{});

  // Without a target of its own, a skill of no range reaches nobody, not even an enemy that it overlaps.
  const Unit overlapping = Dummy({30, 0, 1}, kGuard, BattleCamp::Defender);
  // The positions are 1 apart, yet the distance is zero or less, so DistanceTo allows for the size
  // of the units.
  ASSERT_LE(holder->DistanceTo(overlapping.Get()), 0);
  // With a target still set, range 0 would return that target and the check would say nothing
  // about the overlap.
  holder->Target = nullptr;
  EXPECT_EQ(targets(false, 0), Units{});
}

TEST_F(SkillTest, EachPickerPicksByItsRule) {
  const std::vector<Handle<FightBehaviour>> units{Dummy({20, 0, 20}), Dummy({26, 0, 20}), Dummy({34, 0, 20}),
                                                  Dummy({-30, 0, 20}, kWatcher)};
  // Unit 1 keeps its full life and is the one answer for MaxLife. The other three tie for the
  // least.
  for (const int index : {0, 2, 3}) units[index]->SetHP(-0.5f);
  // The distances are given by hand, with ties on purpose: 5 for units 0 and 2, 9 for units 1 and
  // 3. Of two equals the later wins, so None, which takes the nearest, gives 2 and MaxDistance
  // gives 3.
  const TargetIndexAndDisInfo infos[] = {{0, 5, 0}, {1, 9, 0}, {2, 5, 0}, {3, 9, 0}};
  using enum RandomTargetType;
  for (const auto& [type, index] : {std::pair{None, 2}, {MinLife, 2}, {MaxDistance, 3}, {MaxLife, 1},
                                    {MaxEnemyInArea, 0}, {RandomAir, 3}}) {
    EXPECT_EQ(ToolKit::GetRandomTarget(type, units, infos), units[index].Get()) << static_cast<int>(type);
    // With no candidates the answer is null under these rules, so a caller has to check it.
    EXPECT_EQ(ToolKit::GetRandomTarget(type, units, {}), nullptr);
  }
  for (const RandomTargetType type : {Random, RandomAir}) {
    std::set<FightBehaviour*> picked;
    // The candidates are cut down to units 1 and 2. Neither is an aircraft, so RandomAir has to
    // fall back on a plain random pick. With even odds, 50 draws would miss one of the two about
    // once in 2^49 runs.
    for (int i = 0; i < 50; ++i) picked.insert(ToolKit::GetRandomTarget(type, units, std::span(infos).subspan(1, 2)));
    EXPECT_EQ(picked, (std::set<FightBehaviour*>{units[1], units[2]}));
  }
}

// Five missiles over 0.5 s leave 0.1 s apart: the first at once, the last at 0.4 s. The rack has
// two tubes, so muzzles are added until there is one for each missile.
TEST_F(SkillTest, AVolleyIsSpreadOverItsTimeAndItsMuzzles) {
  Dummy({45, 0, 0});
  const auto record = SampleFactory::SkillSampleFactory.GetInstance(3001);
  record->SkillType = SkillType::MainTurret;
  record->AmmoCount = 5;
  record->AmmoReleaseTime = 0.5f;
  const auto turret = Base().MainTurretBehaviour;
  turret->SkillWeaponParent = SceneObject::Create("Rack", turret->Owner());
  for (const float x : {-1.f, 1.f}) SceneObject::Create("Tube", turret->SkillWeaponParent)->SetLocalPosition({x, 5, 0});

  const auto skill = BattleSkill::Create(nullptr, record, turret);
  MainTurretBehaviour::MainTurretSkills.Set(SkillSubType::Attack, skill);
  ASSERT_EQ(turret->SkillWeaponParent->ChildCount(), 5);
  // The added muzzles repeat the tubes in turn: 3 % 2 = 1, which is the tube at x = 1.
  EXPECT_NEAR(turret->SkillWeaponParent->FindChild("3")->LocalPosition().x, 1, 1e-3);

  const auto flying = [] {
    std::vector<int> indices;
    for (const auto& info : Battle().FightInfos) {
      if (const auto missile = info.As<AmmoMissileBehaviour>()) indices.push_back(missile->Index);
    }
    return indices;
  };
  skill->SetReady(true);
  EXPECT_EQ(flying(), std::vector{1});
  EXPECT_TRUE(skill->Released());
  // Thirteen frames are 0.43 s, just past the last release at 0.4 s.
  Loop::RunFrames(13);
  EXPECT_EQ(flying(), (std::vector{1, 2, 3, 4, 5}));
  EXPECT_FALSE(skill->Released());

  // A volley of no missiles must end at once instead of staying released. No frame runs after
  // this, so the five from before are still in the air.
  record->AmmoCount = 0;
  const auto empty = BattleSkill::Create(nullptr, record, turret);
  empty->SetReady(true);
  EXPECT_FALSE(empty->Released());
  EXPECT_EQ(flying().size(), 5u);
}

TEST_F(SkillTest, ASkillEndsWithItsTimeAndTakesItsSubSkillsAlong) {
  const Unit unit = Dummy({30, 0, 0});
  // The holder's life never drops below a share of 0 while it lives, so this skill isn't released
  // and its time alone ends it.
  const auto record = Glowing(SkillTriggerType::LifePerTrigger, "0");
  record->ExistTime = 1;
  record->SubSkillSids = {5001};
  const auto skill = unit->BattleSkillMgr->AddBattleSkill(record);
  const WeaponBehaviour& weapon = *unit->WeaponBehaviourList.front();
  // 25 frames are 0.83 s, still within the 1 s of life. The 10 frames that follow bring it to 1.17
  // s.
  Loop::RunFrames(25);
  EXPECT_TRUE(unit->BattleSkillMgr->HasSkill());
  EXPECT_FALSE(weapon.OnReleaseAmmo.IsEmpty());
  Loop::RunFrames(10);
  EXPECT_FALSE(unit->BattleSkillMgr->HasSkill());
  // The sub-skill had hooked itself to the weapon. A handler left behind would go on answering for
  // a skill that has ended.
  EXPECT_TRUE(weapon.OnReleaseAmmo.IsEmpty());
  EXPECT_TRUE(weapon.OnPreReleaseAmmo.IsEmpty());
}

}  // namespace
}  // namespace game

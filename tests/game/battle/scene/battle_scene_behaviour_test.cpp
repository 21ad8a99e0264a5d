/*
 * Runs an almost empty battle frame by frame and checks how its driver treats time, fighters,
 * touches and scenery. A small fighter class counts its steps and can run code in the middle of
 * one, which shows when the driver calls it. The remaining tests act through the driver's own
 * methods, messages or simulated pointer input and then let frames pass. The pause, the scale, the
 * fixed time and the explodable scenery are static state of the driver, so every test starts with
 * a new empty battle.
 */
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/loop.h"
#include "game/battle/scene/map/explodable.h"
#include "game/battle/scene/skills/missile_support_skill.h"
#include "game/core/common_define.h"
#include "game/core/messenger.h"
#include "game/core/time_event_manager.h"
#include "game/player/player.h"
#include "support/battle.h"
#include "support/support.h"

namespace game {
namespace {

using Battle = BattleSceneBehaviour;

struct Fighter : Object, IFightInfo {
  int Steps = 0;
  std::function<void()> OnStep = [] {};

  void C_FixedUpdate() override {
    // Counted before the hook runs, so OnStep sees 1 during the first step, and a step that throws
    // still counts.
    ++Steps;
    OnStep();
  }
};

TEST(BattleDriver, APauseStopsTheBattleClockAndNothingElse) {
  Battle& battle = support::StartEmptyBattle();
  const auto monster = support::SpawnMonster(101, {70, 0, 0});
  Fighter fighter;
  battle.AddFightInfo(&fighter);
  Loop::RunSeconds(3);

  int scaleChanges = 0;
  bool timerFired = false;
  Messenger::AddListener(EGameEvent::E_BattleTimeScaleChange, &fighter, [&] { ++scaleChanges; });
  // This timer must fire during the two paused seconds, which shows that the pause does not reach
  // it.
  TimeEventManager::DelayAction(1, [&] { timerFired = true; });
  // Pausing twice is deliberate: the second call changes nothing and must not announce another
  // change of scale.
  Battle::SetPauseBattle(true);
  Battle::SetPauseBattle(true);
  // Gathers the battle's time, the monster timer and the fighter's steps, so that one exact
  // comparison shows that none of them moved.
  const auto moment = [&] { return std::tuple(Battle::FixedTime, battle.InitMonsterTime, fighter.Steps); };
  const auto before = moment();
  const Vector3 place = monster->Position();
  Loop::RunSeconds(2);
  EXPECT_EQ(moment(), before);
  EXPECT_LT(Distance(monster->Position(), place), 0.01f);
  EXPECT_EQ(scaleChanges, 1);
  EXPECT_TRUE(timerFired);

  // While this flag is set, lifting the pause is refused. It has to be cleared before the battle
  // can go on.
  Battle::IsPlayingOPAnimation = true;
  Battle::SetPauseBattle(false);
  EXPECT_TRUE(Battle::PauseBattle());
  Battle::IsPlayingOPAnimation = false;
  Battle::SetPauseBattle(false);
  Battle::SetScale(0.1f);
  Loop::RunFrames(3);
  // Three frames at scale 0.1 add 1 to the fixed time, while the fighter steps once in each frame
  // and not once per unit of time.
  EXPECT_NEAR(Battle::FixedTime, std::get<0>(before) + 1, 1e-3);
  EXPECT_EQ(fighter.Steps, std::get<2>(before) + 3);
}

TEST(BattleDriver, TheWalkFollowsChangesToItsListAndEndsAtAnError) {
  Battle& battle = support::StartEmptyBattle();
  Fighter leaver, skipped, thrower, last;
  leaver.OnStep = [&] { battle.RemoveFightInfo(&leaver); };
  thrower.OnStep = [&] {
    if (thrower.Steps == 2) throw std::runtime_error("jammed");
    if (thrower.Steps == 1) battle.AddFightInfo(&last);
  };
  for (Fighter* fighter : {&leaver, &skipped, &thrower}) battle.AddFightInfo(fighter);

  const Log::Capture log;
  Loop::RunFrames(3);
  // In frame one `leaver` removes itself, `skipped` slides into its place and is passed over, and
  // `thrower` adds `last`, which still gets its turn. In frame two the throw ends the walk before
  // `last`. In frame three all three that remain are stepped, giving 1, 2, 3 and 2.
  EXPECT_THAT((std::vector{leaver.Steps, skipped.Steps, thrower.Steps, last.Steps}), testing::ElementsAre(1, 2, 3, 2));
  EXPECT_TRUE(log.Contains("jammed"));
}

TEST(BattleDriver, AFingerAimsTheSupportSkillAndReleasesItUnlessLiftedOverTheCancelArea) {
  constexpr int kNapalm = 3101;
  Battle& battle = support::StartEmptyBattle();
  Player& player = *Player::Instance();
  player.AwardAdd(kNapalm, 100);
  player.ChangeSkill(player.GetSkillByKind(kNapalm));
  const auto skill = std::dynamic_pointer_cast<MissileSupportSkill>(battle.PlayerBaseBehaviour->GetAllSkills().at(0));
  // The skill cannot be released right away, so the battle runs on until it can.
  ASSERT_TRUE(skill && support::RunUntil([&] { return skill->CanReleaseSkill; }));
  const auto cancelArea = support::Spawn("{Canvas: {Depth: 99}, Raycaster: {}, touch: true, tag: CancelSkill}");
  const Vector3 ground(40, 0, 10);
  // The finger is placed where the camera shows the ground point, so the aim computed from it must
  // come back to that point.
  const Vector2 finger(Camera::Main()->WorldToScreenPoint(ground));

  // The cancelled round comes first because it starts no cooldown, which leaves the skill ready
  // for the second round.
  for (const bool cancels : {true, false}) {
    cancelArea->SetActive(cancels);
    // Starts the aiming. From then on the battle holds the skill in SupportSkill until the finger
    // is lifted.
    Messenger::Broadcast<std::shared_ptr<BattleSkill>>(EGameEvent::E_PlayerReleaseSkill, skill);
    Input::PressPointer(0, finger);
    Loop::RunFrames(2);
    ASSERT_EQ(battle.SupportSkill, skill);
    EXPECT_LT(Distance(battle.LastHitPoint, ground), 0.3f);
    Input::ReleasePointer(0, finger);
    Loop::RunFrames(3);
    EXPECT_FALSE(battle.SupportSkill);
    EXPECT_EQ(skill->GetRemainCD() <= 0, cancels);
  }
}

TEST(BattleDriver, SceneryBreaksOnceAndGrowsBackForTheNextBattle) {
  Battle& battle = support::StartEmptyBattle();
  const Handle<SceneObject> prop = SceneObject::FindComponent<Explodable>()->Owner();
  const Vector3 place = prop->Position();
  for (const bool fastMode : {false, true}) {
    // A reload leaves the prop at scale zero, so the second round first waits for it to grow back
    // to full size.
    ASSERT_TRUE(support::RunUntil([&] { return prop->LocalScale() == kOne; }, 4));
    CommonDefine::BattleFastMode = fastMode;
    battle.ExplodeGameObject(prop, kZero);
    // A repeated hit on the same prop must not list it again, which the size of Explodables
    // confirms below.
    battle.ExplodeGameObject(prop, kZero);
    // In fast mode the prop vanishes at once, otherwise only with the next frame.
    EXPECT_EQ(prop->IsActive(), !fastMode);
    Loop::RunFrames(1);
    EXPECT_FALSE(prop->IsActive());
    EXPECT_EQ(Battle::Explodables.size(), 1u);

    battle.ReLoadBattleTerrain();
    EXPECT_TRUE(prop->IsActive());
    EXPECT_EQ(prop->Position(), place);
    EXPECT_EQ(prop->LocalScale(), kZero);
  }
}

TEST(BattleDriver, SceneryThatIsGoneOrHasNoBodyIsPassedOver) {
  Battle& battle = support::StartEmptyBattle();
  const auto broken = support::Spawn("name: Broken"), queued = support::Spawn("name: Queued");
  const Log::Capture log;
  battle.ExplodeGameObject(broken, kOne);
  Loop::RunFrames(1);
  // The first object has already been through a frame when it is destroyed, while this one goes
  // before its explosion is handled. The frame and the reload must cope with both.
  battle.ExplodeGameObject(queued, kOne);
  broken->DestroyNow();
  queued->DestroyNow();
  Loop::RunFrames(1);
  battle.ReLoadBattleTerrain();
  EXPECT_EQ(log.Errors, 0) << log.Text;
}

}  // namespace
}  // namespace game

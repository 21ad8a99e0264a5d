/*
 * Plays whole levels through BattleSceneBehaviour and checks what follows a win or a loss: pay,
 * awards, music, map and the next level. The fixture starts a battle and then listens to the
 * messenger, so it records results and later starts, but not the first start. Win and Lose end the
 * current battle, and MoveOn broadcasts E_EnterLevel and waits until the next one has begun. Time
 * is simulated by the loop, so the delays checked here are those of the game's own timers.
 */
#include "engine/assets/scenes.h"
#include "engine/render/environment.h"
#include "engine/scene/loop.h"
#include "game/battle/scene/base/player_base_wall.h"
#include "game/battle/scene/map/bgm.h"
#include "game/config/records.h"
#include "game/core/messenger.h"
#include "game/player/player.h"
#include "game/player/services/hero_manager.h"
#include "game/player/services/pve_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/screens/progression/world_map.h"
#include "support/battle.h"

namespace game {
namespace {

using Battle = BattleSceneBehaviour;
using support::RunUntil;
using testing::ElementsAre;

constexpr int kFirstBossLevel = 5;
constexpr int kBoss = 301;

// Deriving from Object lets the fixture itself be the owner of its listeners.
class LevelFlow : public testing::Test, public Object {
 protected:
  void Start(int level) {
    m_Battle = &support::StartBattle(level);
    Messenger::AddListener(EGameEvent::E_BattleEnd, this, [this](bool victor) { m_Results.push_back(victor); });
    Messenger::AddListener(EGameEvent::E_BattleStart, this, [this] { ++m_Starts; });
  }

  /// Kills every attacker as it comes.
  void Win() {
    ASSERT_TRUE(RunUntil([&] {
      // The loop walks a copy, because a death may change Attackers.
      for (FightBehaviour* attacker : std::vector(Battle::Attackers)) attacker->SelfDie();
      return m_Battle->BattleOver;
    }));
  }

  void Lose() {
    // Earlier battles leave their results in the list, so only a further entry proves that this
    // one is lost. The same holds for the starts counted in MoveOn.
    const std::size_t results = m_Results.size();
    m_Battle->PlayerBaseBehaviour->SelfDie();
    ASSERT_TRUE(RunUntil([&] { return m_Results.size() > results; }));
  }

  void MoveOn(bool victor) {
    const int starts = m_Starts;
    Messenger::Broadcast(EGameEvent::E_EnterLevel, victor);
    ASSERT_TRUE(RunUntil([&] { return m_Starts > starts; }));
  }

  static int Count(int sid) {
    return std::ranges::count(Battle::Attackers, sid, [](FightBehaviour* unit) { return unit->Fightable->Sid; });
  }
  static PVEManager& Levels() { return *GeneralManager::GetManager<PVEManager>(); }
  int Level() const { return m_Battle->CurPVEData->Sid; }

  Battle* m_Battle = nullptr;
  std::vector<bool> m_Results;
  int m_Starts = 0;
};

TEST_F(LevelFlow, TheTurretsWinALevelWhichPaysAndLeadsOnOnce) {
  Start(1);
  Player& player = *Player::Instance();
  player.CurretPlayerBase->UnlockTurret(SampleFactory::TurretSampleFactory.Get(101), true);
  player.CurretPlayerBase->TurretDic.At(1)->SetLevel(10);
  // Growing puts the newly unlocked turret on the field; the record alone does not arm the base.
  m_Battle->PlayerBaseBehaviour->Grow();
  const ZVInt coins = player.Coin();

  ASSERT_TRUE(RunUntil([&] { return m_Battle->BattleOver; }, 120));
  EXPECT_THAT(m_Results, ElementsAre(true));
  EXPECT_EQ(m_Battle->GetCurrentPveProgress(), 1);
  EXPECT_GT(player.LastLevelTime, 12);
  EXPECT_TRUE(player.Coin() > coins + ZVInt(100.0f));

  m_Battle->ShowAward();
  // ShowAward has already led on to the next level, so this second request must do nothing: the
  // level is 2, not 3, after a single start.
  Messenger::Broadcast(EGameEvent::E_EnterLevel, true);
  EXPECT_EQ(Level(), 2);
  EXPECT_EQ(m_Starts, 1);
}

// An unarmed base falls without help from the test. The loss pays nothing, clears the attackers
// and lets the model sink to about -26.
TEST_F(LevelFlow, MonstersBringDownAnUnarmedBaseWhichRisesForTheLevelBefore) {
  Start(4);
  support::RemoveTurrets();
  const ZVInt coins = Player::Instance()->Coin();
  const auto base = m_Battle->PlayerBaseBehaviour;
  const auto model = base->Owner()->FindChild("Model");

  ASSERT_TRUE(RunUntil([&] { return !m_Results.empty(); }, 600));
  EXPECT_THAT(m_Results, ElementsAre(false));
  EXPECT_TRUE(Battle::Attackers.empty());
  EXPECT_TRUE(Player::Instance()->Coin() == coins);
  EXPECT_NEAR(model->Position().y, -26, 0.5);

  m_Battle->ShowAward();
  EXPECT_EQ(Level(), 3);
  // The level changes at once, but the battle stays paused until the base has risen, at most 1.2
  // seconds later.
  EXPECT_TRUE(Battle::PauseBattle());
  ASSERT_TRUE(RunUntil([&] { return m_Starts == 1; }, 1.2f));
  EXPECT_FALSE(Battle::PauseBattle());
  EXPECT_EQ(model->Position().y, base->Height);
  EXPECT_EQ(base->Fightable->LifePercent(), 1);
}

TEST_F(LevelFlow, TheLastAttackerThatTakesTheBaseWithItWinsNothing) {
  Start(1);
  // With no waves left, the spawned monster is the last attacker. It and the base die without a
  // frame between them, and the loss alone may be reported.
  m_Battle->CurPVEData->NPCArray.clear();
  support::SpawnMonster(101, {20, 0, 0})->SelfDie();
  Lose();
  EXPECT_THAT(m_Results, ElementsAre(false));
}

TEST_F(LevelFlow, ABossIsAnnouncedHoldsOffTheWinAndLeavesAnAward) {
  Start(kFirstBossLevel);
  double announcedAt = 0;
  Messenger::AddListener(EGameEvent::E_PlayBossTween, this, [&] { announcedAt = Time::RealNow(); });
  // Only the boss's wave stays, so nothing else is on the field while it is being announced. That
  // gap of about 3.1 seconds must not count as a win.
  std::erase_if(m_Battle->CurPVEData->NPCArray, [](const auto& wave) { return wave->MonsterSid != "301"; });
  ASSERT_TRUE(RunUntil([] { return Count(kBoss) == 1; }));
  EXPECT_NEAR(Time::RealNow() - announcedAt, 3.1, 0.15);
  EXPECT_TRUE(m_Results.empty());
  EXPECT_EQ(BGM::Instance()->CurrentBGMName, "sound_bgm_boss");

  Win();
  m_Battle->ShowAward();
  EXPECT_EQ(Levels().BossAwardState, BossAwardStateEnum::CanGet);  // No battle tab is there to show it.
  EXPECT_TRUE(Battle::PauseBattle());
  const int chips = Player::Instance()->AdvancedChip();
  m_Battle->GetAward(false);
  EXPECT_EQ(Player::Instance()->AdvancedChip(), chips + 3);

  Loop::RunSeconds(3.2f);
  EXPECT_EQ(BGM::Instance()->CurrentBGMName, "sound_bgm_ice");
  m_Battle->WorldMapShowParameter = std::make_shared<UIWorldMapShowParameter>(1, 1);
  ASSERT_EQ(m_Battle->AwardUnlockQueue.size(), 1u);  // The first skill, whose screen comes before the next level.
  // The unlock screen holds the next level back: the level is still 5 while it is open and becomes
  // 6 when it is hidden.
  m_Battle->ShowUnlockView();
  Loop::RunFrames(2);
  EXPECT_EQ(Level(), kFirstBossLevel);
  UIManager::Instance()->CurrentUIControl->Hide();
  EXPECT_EQ(Level(), kFirstBossLevel + 1);
  EXPECT_FALSE(Battle::PauseBattle());
}

// Losing to the boss sends the player back to level 4, and winning there repeats level 4 instead
// of leading to 5. Only ChallengeBossLevel opens the boss level again.
TEST_F(LevelFlow, ABossThatHasWonWaitsForThePlayersChallenge) {
  Start(kFirstBossLevel);
  EXPECT_EQ(BGM::Instance()->CurrentBGMName, "sound_bgm_boss");
  Lose();
  MoveOn(false);
  EXPECT_EQ(Level(), kFirstBossLevel - 1);
  EXPECT_EQ(BGM::Instance()->CurrentBGMName, "sound_bgm_ice");  // The boss's music goes with it.

  Win();
  const double wonAt = Time::RealNow();
  MoveOn(true);
  EXPECT_EQ(Level(), kFirstBossLevel - 1);
  EXPECT_NEAR(Time::RealNow() - wonAt, 5.1, 0.15);

  Win();
  m_Battle->ShowAward();
  m_Battle->ChallengeBossLevel();
  Loop::RunSeconds(6);
  EXPECT_EQ(Level(), kFirstBossLevel);
  // The battle clock shows that the challenge began a battle at once and that nothing restarted
  // it. A leftover timer of 5.1 seconds from the win would have left the clock near 0.9.
  EXPECT_NEAR(m_Battle->InitMonsterTime, 6, 0.1);
}

// A boss appears about 3.1 seconds after it is announced. The first is cleared after one second,
// so its timer would fire 2.1 seconds into the next battle; only the second boss may appear.
TEST_F(LevelFlow, TheTimerOfAnEndedBattleLeavesTheNextBossAlone) {
  Battle& battle = support::StartEmptyBattle();
  const auto announce = [&](int sid) {
    const auto boss = SampleFactory::MonsterSampleFactory.GetInstance(sid);
    battle.PreCreateMonster(boss, {90, 0, 0}, nullptr, BattleCamp::Attacker);
  };
  announce(kBoss);
  Loop::RunSeconds(1);
  battle.ClearBattleScene();
  battle.BattleStart(false);
  announce(kBoss + 1);
  Loop::RunSeconds(3.3f);
  EXPECT_EQ(Count(kBoss), 0);
  EXPECT_EQ(Count(kBoss + 1), 1);
}

// Level 20 is the last on the ice map, so the win unloads that scene and brings the desert's sky,
// fog and music.
TEST_F(LevelFlow, TheMapChangesWithTheChapter) {
  Start(20);
  Win();
  MoveOn(true);
  Loop::RunFrames(2);
  EXPECT_FALSE(Scenes::IsLoaded("Battle_Ice"));
  EXPECT_TRUE(Scenes::IsLoaded("Battle_Desert"));
  EXPECT_EQ(Environment::Sky->Name(), "sky_desert");
  EXPECT_EQ(Environment::FogDensity, 0.002f);
  EXPECT_EQ(BGM::Instance()->CurrentBGMName, "sound_bgm_desert");
}

// Grow is also used during battles, so after a win it must neither report a result, nor alter the
// recorded time, nor list the base twice among the defenders.
TEST_F(LevelFlow, GrowingBetweenBattlesStartsNone) {
  Start(1);
  Win();
  const float levelTime = Player::Instance()->LastLevelTime;
  Player::Instance()->CurretPlayerBase->UnlockTurret(SampleFactory::TurretSampleFactory.Get(201), true);
  m_Battle->PlayerBaseBehaviour->Grow();
  Loop::RunSeconds(2);
  EXPECT_THAT(m_Results, ElementsAre(true));
  EXPECT_EQ(Player::Instance()->LastLevelTime, levelTime);
  EXPECT_EQ(std::ranges::count(Battle::Defenders, m_Battle->PlayerBaseBehaviour.Get(), &Handle<FightBehaviour>::Get),
            1);
}

TEST_F(LevelFlow, HeroesHandOnTheirShareOfLifeAndReturnWithTheNextBattle) {
  Start(1);
  HeroManager& heroes = *GeneralManager::GetManager<HeroManager>();
  const auto& infantry = heroes.HeroDic.At(HeroType::Infantry);
  for (const auto& hero : infantry) Player::Instance()->AwardAdd(hero->Sid, 1000);
  // The hero is looked up anew at each call, because Use puts another unit in its place.
  const auto onField = [] { return Battle::Heros.At(HeroType::Infantry); };

  heroes.Use(infantry[0]);
  // Taking away 0.6 leaves 0.4 of the life, and the hero that takes over starts with that same
  // share, whatever its own maximum is.
  onField()->SetHP(-0.6f);
  heroes.Use(infantry[1]);
  EXPECT_EQ(onField()->Fightable->Sid, infantry[1]->Sid);
  EXPECT_NEAR(onField()->Fightable->LifePercent(), 0.4, 1e-3);

  onField()->SelfDie();
  // A dead hero cannot be replaced within the same battle. The choice is kept, and the next battle
  // starts with it at full life.
  heroes.Use(infantry[2]);
  EXPECT_TRUE(onField()->IsDie);
  Win();
  MoveOn(true);
  EXPECT_EQ(onField()->Fightable->Sid, infantry[2]->Sid);
  EXPECT_EQ(onField()->Fightable->LifePercent(), 1);
}

// One unit has a path without a template, the other has no place to be born. Both calls return
// nothing and each must log an error.
TEST_F(LevelFlow, AUnitWithoutATemplateOrAPlaceIsLoggedAndLeftOut) {
  Battle& battle = support::StartEmptyBattle();
  const auto ghost = SampleFactory::MonsterSampleFactory.GetInstance(101);
  ghost->Path = "nothing";
  battle.PlayerBaseBehaviour->CurrentWall()->HeroBornPos.clear();
  const Log::Capture log;
  EXPECT_FALSE(battle.CreateMonster(ghost, kZero, nullptr, BattleCamp::Attacker));
  EXPECT_FALSE(battle.CreateHero(SampleFactory::HeroSampleFactory.GetInstance(7001)));
  EXPECT_GE(log.Errors, 2);
}

}  // namespace
}  // namespace game

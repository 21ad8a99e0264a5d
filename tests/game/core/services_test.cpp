/// Scene singletons, the manager registry, timers and the main-thread queue.
#include <gtest/gtest.h>

#include <thread>

#include "engine/audio/mixer.h"
#include "engine/scene/loop.h"
#include "game/core/common_define.h"
#include "game/core/general_manager.h"
#include "game/core/setting.h"
#include "game/core/time_event_manager.h"
#include "game/core/unit_thread_util.h"
#include "support/support.h"

namespace game {
namespace {

// Inits belongs to the instance, so a replacement starts counting from 0 again.
struct Lighthouse : MonoSingleton<Lighthouse> {
  void Init() override { ++Inits; }
  int Inits = 0;
};

// Asks for the singleton while its own object is being created, which is earlier than some of its
// siblings are.
struct LighthouseKeeper : Component {
  void OnCreated() override { Lighthouse::Instance(); }
};

struct TideManager : IManager {};

// The registration lets templates name these two components, as "Lighthouse: {}" does below.
const Registered<Lighthouse, LighthouseKeeper> kTypes;

TEST(MonoSingleton, TheFirstInstanceHoldsUntilItIsDestroyed) {
  Lighthouse* first = Lighthouse::Instance();
  EXPECT_EQ(first->Owner()->Name(), "Lighthouse");

  const auto second = support::Spawn("Lighthouse: {}");
  // The surplus instance is gone after a frame, and the first one is neither replaced nor
  // initialised again.
  Loop::RunFrames(1);
  EXPECT_FALSE(second);
  EXPECT_EQ(Lighthouse::Instance(), first);
  EXPECT_EQ(first->Inits, 1);

  first->Owner()->DestroyNow();
  // With the first one destroyed, Instance makes another, whose own count of 1 shows that it was
  // initialised as well.
  EXPECT_EQ(Lighthouse::Instance()->Inits, 1);
}

TEST(MonoSingleton, OneFoundBeforeItsCreationSkipsInit) {
  // A comes before B, so the keeper asks for the lighthouse before B's turn. Instance finds the
  // one in B and creates none, and Init is not run for it.
  const auto scene = support::Spawn("children: [{name: A, LighthouseKeeper: {}}, {name: B, Lighthouse: {}}]");
  EXPECT_EQ(Lighthouse::Instance()->Owner(), scene->FindChild("B"));
  EXPECT_EQ(Lighthouse::Instance()->Inits, 0);
}

TEST(GeneralManager, CreatesEachManagerOnce) {
  const GeneralManager::Registration<TideManager> registration;
  // Registering alone creates nothing. The manager exists from InitManager onwards, and asking
  // earlier throws.
  EXPECT_THROW(GeneralManager::GetManager<TideManager>(), std::out_of_range);
  GeneralManager::InitManager();
  const Handle<TideManager> manager = GeneralManager::GetManager<TideManager>();
  GeneralManager::InitManager();
  // The handle would be empty if the second InitManager had replaced the manager.
  EXPECT_TRUE(manager);
}

TEST(TimeEventManager, TimersRunOnRealTimeAndSurviveEachOther) {
  Log::Capture log;
  // Engine time stands still, so the timers below can only fire by real time.
  Time::SetScale(0);
  std::string fired;
  const auto note = [&](char name) { return [&fired, name] { fired += name; }; };

  // When a fires and leaves the list, b moves into its place and the walk goes on to c. b gets its
  // turn in the next pass, hence "acb".
  TimeEventManager::DelayAction(0, note('a'));
  TimeEventManager::DelayAction(0, note('b'));
  TimeEventManager::DelayAction(0, note('c'));
  const auto cancelled = TimeEventManager::DelayAction(0.6f, note('x'));
  TimeEventManager::DelayAction(0.3f, [&] {
    // At 0.3 seconds this cancels a timer due at 0.6, in the middle of a pass over the list.
    TimeEventManager::Instance()->RemoveTimeEvent(cancelled);
    // Started at about 0.3 with a delay of 1, this one is due at 1.3: after the first second of
    // running, within the next.
    TimeEventManager::DelayAction(
        1, 'd', [&](TimeEvent& event) { fired += static_cast<char>(dynamic_cast<DelayEvent&>(event).m_cacheInt); });
    // Thrown last, when the cancelling and adding are done. The exception must be logged without
    // stopping the other timers.
    throw std::runtime_error("broken");
  });
  // Even a delay of 0 waits for the loop and never runs inside DelayAction.
  EXPECT_EQ(fired, "");

  Loop::RunSeconds(1);
  EXPECT_EQ(fired, "acb");  // The timer behind a fired one waits a pass.
  EXPECT_TRUE(log.Contains("TimeEvent error:\nDelayEventbroken"));
  Loop::RunSeconds(1);
  EXPECT_EQ(fired, "acbd");

  // Between passes the lock is free.
  std::thread([&] { TimeEventManager::Instance()->RemoveTimeEvent(cancelled); }).join();
}

TEST(TimeEventManager, ACountdownReportsItsProgress) {
  Loop::RunFrames(1);
  const auto countdown = std::make_shared<TimeEvent>();
  EXPECT_EQ(countdown->GetPercent(), 0);
  EXPECT_FALSE(countdown->IsOver());

  // Three of four seconds are left. One second later it is two of four, so 0.5, and the argument 1
  // takes off another quarter.
  countdown->InitEvent(3, 4);
  Loop::RunSeconds(1);
  EXPECT_NEAR(countdown->GetPercent(), 0.5, 0.01);
  EXPECT_NEAR(countdown->GetPercent(1), 0.25, 0.01);
  Loop::RunSeconds(3);
  // Four seconds have passed against the three that were left, yet the remainder stops at 0 and
  // does not turn negative.
  EXPECT_EQ(countdown->RemainTime(), 0);
  EXPECT_TRUE(countdown->IsOver());
}

TEST(UnitThreadUtil, QueuedWorkRunsInTheLoopAndDelaysFollowEngineTime) {
  UnitThreadUtil::Initialize();
  Time::SetScale(0);
  std::string ran;
  // The join ensures that both pieces are queued before the checks. The delayed one goes in first,
  // so its running last is due to the delay.
  std::thread([&] {
    UnitThreadUtil::QueueOnMainThread([&] { ran += "late"; }, 0.5f);
    UnitThreadUtil::QueueOnMainThread([&] { ran += "soon "; });
  }).join();
  EXPECT_EQ(ran, "");

  Loop::RunSeconds(1);
  // A real second has passed with the engine's time at a standstill: work without a delay runs,
  // while the half second has not begun to count.
  EXPECT_EQ(ran, "soon ");
  Time::SetScale(1);
  Loop::RunSeconds(1);
  EXPECT_EQ(ran, "soon late");
}

TEST(Setting, ResumingRestoresTheVolumeUnlessAnAdvertShowsOrSoundIsOff) {
  // Resuming is what sets the volume, so each case needs a full pause and resume before the volume
  // is read.
  const auto volumeAfterResuming = [] {
    Loop::SetPaused(true);
    Loop::SetPaused(false);
    return AudioListener::Volume();
  };
  Setting::Instance()->CloseAudioListenerWhenWatchAds();
  // After the call above, a time scale of 0 keeps the sound off. Back at 1, resuming restores it.
  Time::SetScale(0);
  EXPECT_EQ(volumeAfterResuming(), 0);
  Time::SetScale(1);
  // One of the two switches being off is not enough to silence the game. Both have to be.
  CommonDefine::IsFXSoundOpen = false;
  EXPECT_EQ(volumeAfterResuming(), 1);
  CommonDefine::IsBGSoundOpen = false;
  EXPECT_EQ(volumeAfterResuming(), 0);
}

}  // namespace
}  // namespace game

/// Loading by name, the pools, and what returns to them.
#include "game/core/assets/resources_loader.h"

#include <gtest/gtest.h>

#include "engine/animation/debris.h"
#include "engine/assets/template.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/loop.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/core/assets/pool_return.h"
#include "game/core/assets/pre_load_assets.h"
#include "game/core/messenger.h"
#include "support/support.h"

namespace game {
namespace {

// A returned object is recognised by its height, not by being inactive: the pool moves it far
// below the scene and leaves it switched on.
bool IsParked(const SceneObject* object) { return object->Position().y == -200; }

struct Pools : testing::Test {
  // PreLoadAssets comes first because its owner becomes the parent of returned objects.
  Pools() {
    PreLoadAssets::Instance();
    ResourcesLoader::AddResourceToPool(spark.Prototype(), "Spark");
  }
  // Objects are rented at kUp, whose height is not -200, so a freshly rented one never counts as
  // parked.
  static Handle<SceneObject> Rent() { return ResourcesLoader::RentGameObject("Spark", kUp, kNoRotation); }

  Template spark{"Spark", "tag: Spark"};
  Log::Capture log;
};

TEST_F(Pools, GiveBackTheOldestAndEachOnlyOnce) {
  const auto first = Rent(), second = Rent();
  // The pool should now hold second, then first. The last return repeats one that is already
  // inside.
  for (const auto& object : {second, first, second}) ResourcesLoader::ReturnGameObject("Spark", object);
  EXPECT_TRUE(first->IsActive() && IsParked(first));
  EXPECT_EQ(first->Parent(), PreLoadAssets::Instance()->Owner());

  EXPECT_EQ(Rent(), second);
  EXPECT_EQ(Rent(), first);
  // Had the repeated return been accepted, second would come out again here and have two users at
  // once.
  EXPECT_NE(Rent(), second);
  EXPECT_EQ(first->Position(), kUp);

  EXPECT_FALSE(ResourcesLoader::RentGameObject("Ghost"));
  EXPECT_TRUE(log.Contains("no such res Ghost"));
  ResourcesLoader::ReturnGameObject("Ghost", first);
  EXPECT_TRUE(log.Contains("ReturnGameObject errorGhost"));
  // Returning to a pool that does not exist is logged and leaves the object where it was, still
  // usable by its holder.
  EXPECT_FALSE(IsParked(first));
}

TEST_F(Pools, SkipAnObjectThatWasDestroyedWithItsOldParent) {
  const auto holder = SceneObject::Create("Holder");
  const auto object = ResourcesLoader::RentGameObject("Spark", holder);
  object->SetActive(false);
  ResourcesLoader::ReturnGameObject("Spark", object);
  // If the object goes down with its holder, the pool is left with a dead handle. The next rent
  // has to pass over it and still deliver something.
  holder->DestroyNow();
  EXPECT_TRUE(Rent());
}

TEST_F(Pools, ClearingTheBattleDestroysOnlyWhatCameBack) {
  const auto kept = Rent(), cleaned = Rent();
  const auto cleaner = cleaned->AddComponent<ReturnResourceOnBattleClean>();
  cleaner->Init("Spark");
  // Init runs a second time for the same object, as it would on a later rent. It must not lead to
  // a second return or to an exception from the messenger.
  cleaner->Init("Spark");
  // The broadcast makes the cleaned object return itself, and only then can ClearPool find it. In
  // the opposite order it would survive.
  Messenger::Broadcast(EGameEvent::E_ClearBattleScene);
  ResourcesLoader::ClearPool();
  Loop::RunFrames(1);
  // kept was never returned, so the pool has no say over it.
  EXPECT_TRUE(kept);
  EXPECT_FALSE(cleaned);
}

TEST_F(Pools, AnEffectReturnsTwoSecondsAfterEachRent) {
  const auto effect = ResourcesLoader::RentEffect("Spark", kUp);
  for (int rent = 0; rent < 2; ++rent) {
    // The two runs enclose the two seconds: after 1.8 the effect is still out, after 2.2 it is
    // parked.
    Loop::RunSeconds(1.8f);
    EXPECT_FALSE(IsParked(effect));
    Loop::RunSeconds(0.4f);
    EXPECT_TRUE(IsParked(effect));
    // This rent also starts the next round, whose full wait shows that the timer begins anew.
    EXPECT_EQ(ResourcesLoader::RentEffect("Spark", kUp), effect);
  }
  // Three rents have passed by now, and they must share one return component. A second one would
  // bring its own timer.
  EXPECT_EQ(effect->GetComponents<ReturnResoucreToPool>().size(), 1u);
}

TEST_F(Pools, OnlyEffectsOnTheEnginesStepReturnInAPause) {
  const Template glint("Glint", "ReturnResoucreToPool: {UseEngineFixedUpdate: true}");
  ResourcesLoader::AddResourceToPool(glint.Prototype(), "Glint");
  const auto ofBattle = ResourcesLoader::RentEffect("Spark", kUp);
  const auto ofScreen = ResourcesLoader::RentEffect("Glint", kUp);
  BattleSceneBehaviour::SetPauseBattle(true);
  // Three seconds exceed the effect's two, so whatever still counts in the pause would be back by
  // the end.
  Loop::RunSeconds(3);
  EXPECT_FALSE(IsParked(ofBattle));
  EXPECT_TRUE(IsParked(ofScreen));

  BattleSceneBehaviour::SetPauseBattle(false);
  // The wait covers a full two seconds from the resume, because the time spent in the pause did
  // not count for this effect.
  Loop::RunSeconds(2.2f);
  EXPECT_TRUE(IsParked(ofBattle));
}

TEST_F(Pools, AWreckBreaksEachTimeAndNeverShowsWhole) {
  const auto wreck = Assets::Require<Template>("RobotSphere_Slice");
  ResourcesLoader::AddResourceToPool(wreck->Prototype(), "Wreck");
  // The second death shows that a wreck which has already broken can be used again.
  for (int death = 0; death < 2; ++death) {
    // Debris of the first death may still be alive in the second round, so the count is compared
    // with this value and not with zero.
    const int before = Debris::LivingCount();
    ResourcesLoader::ExplodeObjectByName("Wreck", kUp, nullptr, 8);
    EXPECT_GT(Debris::LivingCount(), before);
    // Checked before any frame runs: no whole body may be found in the scene even for an instant.
    EXPECT_FALSE(SceneObject::FindComponent<RigidBody>());
    Loop::RunFrames(2);
  }
}

TEST_F(Pools, AnEffectReturnsWhenItsHolderIsDeactivated) {
  const auto holder = SceneObject::Create("Holder");
  const auto effect = ResourcesLoader::RentEffect("Spark", holder);
  holder->SetActive(false);
  // Two frames are far less than two seconds, so the return must come from the deactivation and
  // not from the timer.
  Loop::RunFrames(2);
  EXPECT_TRUE(IsParked(effect));
}

TEST(ResourcesLoader, ThePreloadEndsInSpiteOfABrokenTemplate) {
  support::AddAsset("templates/effects/Glint.yaml", "tag: Glint");
  // The component's name is unknown, which makes this template fail while its neighbour loads.
  support::AddAsset("templates/effects/Botched.yaml", "NoSuchComponent: {}");
  Log::Capture log;
  int announced = 0;
  Messenger::AddListener(EGameEvent::E_ResLoadOver, [&] { ++announced; });

  StartTask(ResourcesLoader::ResourcesPreLoad());
  // The task has only begun, so the loading is spread over frames and callers have to wait for the
  // event.
  EXPECT_FALSE(ResourcesLoader::LoadOver);
  Loop::RunSeconds(3);
  EXPECT_EQ(announced, 1);
  // The broken template still counts as dealt with. Otherwise the progress would stop short of 1
  // and the loading would never end.
  EXPECT_EQ(ResourcesLoader::LoadPercent, 1);
  EXPECT_TRUE(log.Contains("preload failed, label=BattleEffect, key=Botched"));
  EXPECT_TRUE(ResourcesLoader::RentGameObject("Glint"));
}

TEST(ResourcesLoader, AnInstanceArrivesLaterOrNotAtAll) {
  support::AddAsset("templates/Glint.yaml", "tag: Glint");
  Log::Capture log;
  const auto parent = SceneObject::Create("Parent"), doomed = SceneObject::Create("Doomed");
  std::vector<Handle<SceneObject>> arrived;
  // Failed requests are noted too, as null handles, so the order of the answers can be compared
  // with that of the requests.
  const auto note = [&](Handle<SceneObject> object) { arrived.push_back(object); };
  ResourcesLoader::LoadInstance("Glint", parent, note);
  ResourcesLoader::LoadInstance("Ghost", parent, note);
  ResourcesLoader::LoadInstance("Glint", doomed, note);
  // The third request is already under way when its parent disappears.
  doomed->DestroyNow();
  EXPECT_TRUE(arrived.empty());

  Loop::RunFrames(1);
  // Each request is answered, even the failed ones. The assertion stops the test before the
  // indices below could run past the end.
  ASSERT_EQ(arrived.size(), 3u);
  EXPECT_EQ(arrived[0]->Parent(), parent);
  EXPECT_FALSE(arrived[1] || arrived[2]);
  EXPECT_TRUE(log.Contains("no such res Ghost"));
}

}  // namespace
}  // namespace game

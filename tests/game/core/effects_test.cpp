/// The shipped effects end in time.
#include <gtest/gtest.h>

#include "engine/assets/template.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/loop.h"
#include "game/core/assets/pool_return.h"

namespace game {
namespace {

TEST(Effects, RentedOnesLoopOrAreOverWhenTheyReturn) {
  const auto files = Assets::Labelled("BattleEffect");
  // Without this, an empty label would let the loop pass with nothing examined.
  ASSERT_FALSE(files.empty());
  for (const AssetFile* file : files) {
    const auto effect = Instantiate(file->Name);
    ASSERT_TRUE(effect) << file->Name;
    const auto timer = effect->GetOrAddComponent<ReturnResoucreToPool>();
    const float allowed = timer->Time;
    // The effect's own time is kept as the allowance, then raised so that the effect is still
    // there to be examined when the allowance is over.
    timer->Time = 1000;
    timer->UseEngineFixedUpdate = true;
    Loop::RunSeconds(allowed + 0.1f);
    // By now a particle system may still play if it loops; one that does not would be cut off by
    // the return.
    for (const auto& particles : effect->GetComponentsInChildren<ParticleSystem>())
      EXPECT_EQ(particles->IsPlaying(), particles->Loop) << particles->Owner()->Path();
  }
}

TEST(Effects, ThoseThatNoCodeRemovesDestroyThemselves) {
  for (const char* name :
       {"opensmoke_01", "jinbi_01", "up_turrte_01", "ui_shan_02", "ui_upgrade_01", "cityUP_01", "cityUP_02"}) {
    const auto effect = Instantiate(name);
    Loop::RunSeconds(0.5f);
    // Still alive at half a second, so the check at 4.5 seconds cannot pass merely because the
    // effect vanished at once.
    EXPECT_TRUE(effect) << name;
    Loop::RunSeconds(4);
    EXPECT_FALSE(effect) << name;
  }
}

}  // namespace
}  // namespace game

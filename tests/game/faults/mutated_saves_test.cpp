/// No save, however damaged, crashes the game or keeps it from starting and saving.
#include "engine/platform/preferences.h"
#include "engine/scene/loop.h"
#include "game/core/tool_kit.h"
#include "game/faults/faults.h"
#include "game/player/player.h"
#include "game/player/save/zv_save_data.h"
#include "game/player/services/store_manager.h"
#include "game/ui/screens/home/shop/store.h"
#include "game/ui/screens/progression/heroes/hero_edit.h"
#include "game/ui/screens/progression/skills/skill_edit.h"
#include "game/ui/screens/progression/turrets/turret_edit.h"
#include "support/booted_game.h"
#include "support/player.h"

namespace game {
namespace {

using faults::RunsInChild;

// This is the player's id and also the key under which the save lies in the preferences.
const std::string kUser = "u1";

// SetUp makes one sound save for each test. Every mutant of it is then played in a child of its
// own, so that a crash costs only that child and each one starts the game afresh.
class MutatedSaves : public faults::ShardedTest {
 protected:
  void SetUp() override {
    const TemporaryFolder folder;
    // The save is made in a child too, so that this process never starts a player here. It only
    // reads the file that the child leaves.
    ASSERT_TRUE(RunsInChild([&] {
      Preferences::Instance().Open(folder / "prefs.sqlite");
      Player& player = support::StartPlayer(kUser);
      // Shard 0 advances the player by 20 and shard 7 by 20 + 15 * 7 = 125, so the shards damage
      // saves of different progress.
      support::AdvancePlayer(20 + 15 * GetParam());
      player.SavePlayerData(false);
    }));
    // A store of its own, so that the shared instance is not opened in the parent.
    Preferences store;
    store.Open(folder / "prefs.sqlite");
    m_Sound = store.GetString(kUser);
  }

  void ForEachMutant(int rounds, const std::function<void(const std::string& save)>& play) {
    for (int round = 0; round < rounds; ++round) {
      const faults::Mutant mutant = faults::Mutate(m_Sound, m_Chance);
      // EXPECT lets the remaining mutants be played after one has failed.
      EXPECT_TRUE(RunsInChild([&] {
        const Log::Capture log;
        play(mutant.Text);
        ExpectSaving();
      })) << "round "
          << round << ": " << mutant.Changes;
    }
  }

 private:
  static void ExpectSaving() {
    // With the key gone, finding it again proves that the save was written just now.
    ToolKit::DeleteKey(kUser);
    Player::Instance()->SavePlayerData(false);
    EXPECT_TRUE(ToolKit::HasKey(kUser));
  }

  std::string m_Sound;
};

TEST_P(MutatedSaves, AreLoadedOrSetAside) {
  support::PreparePlayer();  // Once for all the children.
  // A child's change to an ordinary variable would be lost with the child. The children run one
  // after another, so a plain int is enough.
  int& applied = faults::SharedWithChildren<int>();
  ForEachMutant(Rounds(10'000), [&](const std::string& save) {
    ToolKit::SetString(kUser, save);
    Player& player = support::StartPlayer(kUser);
    player.GetOfflineAward(player.LastOffLineTime);
    player.RefreshPlayerBuffDic();
    GeneralManager::GetManager<StoreManager>()->RefreshStore();
    ToolKit::ConvertToK(ToolKit::GetTotalFightPower());
    // Adds 1 when the player does not count as new, which means that the save was taken over.
    applied += !player.FirstEnter;
  });
  // Were nearly all mutants turned away at once, the calls above would only see new players. With
  // 25 rounds at least 6 must get through.
  EXPECT_GE(applied, Rounds(10'000) / 4) << "too few of the mutants get past the reader";
}

TEST_P(MutatedSaves, LetTheWholeGameFightAndShowItsTabs) {
  const TemporaryFolder root;
  ForEachMutant(Rounds(80), [&](const std::string& save) {
    // The id is the child's, as this runs in the child, so each mutant gets an empty folder.
    const std::filesystem::path folder = root / ToText(getpid());
    std::filesystem::create_directory(folder);
    Preferences& store = Preferences::Instance();
    // The store is filled before the game boots, so that the start finds the damaged save.
    store.Open(folder / "prefs.sqlite");
    store.SetString("key_open_id", kUser);
    store.SetString(kUser, save);

    const support::BootedGame game(folder);
    Setting::Instance()->FunctionLockEnabled = false;
    for (const TypeInfo* tab :
         std::initializer_list<const TypeInfo*>{&TypeOf<HeroEditControl>(), &TypeOf<SkillEditControl>(),
                                                &TypeOf<TurretEditControl>(), &TypeOf<StoreControl>()}) {
      // Half a second passes before each change of tab and after the last, so every tab is shown
      // for a while.
      Loop::RunSeconds(0.5f);
      ViewManager::Instance()->GoToView(tab);
    }
    Loop::RunSeconds(0.5f);
  });
}

INSTANTIATE_TEST_SUITE_P(Faults, MutatedSaves, MutatedSaves::Shards());

}  // namespace
}  // namespace game

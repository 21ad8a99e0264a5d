/// The whole game keeps its save when it is killed, when its data folder is full or read-only, when its save has lost
/// its level, and when its preference store or the local server's store is damaged.
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <fstream>
#include <random>

#include "engine/platform/preferences.h"
#include "engine/scene/loop.h"
#include "game/app/online/http_client.h"
#include "game/core/text/localization.h"
#include "game/faults/faults.h"
#include "game/player/player.h"
#include "game/player/save/zv_save_data.h"
#include "game/player/services/pve_manager.h"
#include "game/ui/framework/warning.h"
#include "game/ui/screens/battle/rewards/get_award.h"
#include "support/booted_game.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using faults::RunsInChild;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The award id of talent points, with which a pop-up can owe them.
constexpr int kTalentPoints = 20003;

/// The talent points serve as the save's serial number.
int SaveAgain(bool upload = false) {
  Player& player = *Player::Instance();
  ++player.TalentPoint;
  player.SavePlayerData(upload);
  return player.TalentPoint;
}

// A child plays and notes its progress in shared memory, while the test watches the counters and
// kills it at a random moment. The next child compares the talent points that it loads with those
// notes, so each run checks the kill before it.
class Kills : public faults::ShardedTest {
 protected:
  // The members are atomic because the game writes them while the test's process reads them.
  // PlayAndKill resets the two frame counters, while the rest carries over from one run to the
  // next.
  struct Progress {
    std::atomic<int> Frames = 0;
    std::atomic<int> FramesInBattle = 0;
    std::atomic<int> Saved = 0;
    std::atomic<int> Saving = 0;  ///< The kill may come between a save and the word of it.
    std::atomic<std::int64_t> Clock = WallClock::UniversalMs();
  };

  /// Returns only when something is wrong.
  void PlayOn(const std::function<void()>& eachFrameOfBattle) {
    // Each run begins a second after the last frame that the killed one noted, so the game's time
    // does not run backwards between runs.
    WallClock::Set(m_Progress.Clock + 1000, WallClock::ZoneOffset());
    HostedGame game({m_Folder.Path(), "", "", "EN"});
    game.Boot();
    // The step of the loop also runs after a continue, so Frames counts loading as well, while
    // FramesInBattle counts only frames that passed the check.
    for (;; ++m_Progress.Frames) {
      Loop::RunFrames(1);
      m_Progress.Clock = WallClock::UniversalMs();
      if (!BattleSceneBehaviour::Instance() || !BattleSceneBehaviour::Instance()->InBattle) continue;
      // In the first frame of battle this checks what was loaded. A failure leaves the function,
      // the child ends by itself, and PlayAndKill answers false.
      ASSERT_THAT(Player::Instance()->TalentPoint, testing::AnyOf(m_Progress.Saved.load(), m_Progress.Saving.load()));
      // Settles which of the two numbers was right. After a kill with Saved at 7 and Saving at 8
      // either may be loaded, and from here on only that one counts.
      m_Progress.Saved = m_Progress.Saving = Player::Instance()->TalentPoint;
      eachFrameOfBattle();
      ++m_Progress.FramesInBattle;
    }
  }

  /// Saves in every frame of battle, with an upload or a flush now and then.
  void SaveOften() {
    // The number is announced before the save and confirmed after it. A kill in between may thus
    // leave either the old or the new one in the store.
    m_Progress.Saving = Player::Instance()->TalentPoint + 1;
    m_Progress.Saved = SaveAgain(m_Progress.Frames % 7 == 0);
    Loop::SetPaused(m_Progress.Frames % 5 == 0);
    Loop::SetPaused(false);
  }

  /// In every frame of battle a pop-up owes talent points, and the game is paused before the pop-up hands them over.
  void PauseWhileOwed() {
    constexpr int kOwed = 2;
    GetAwardShowParameter owed({AwardBase(kTalentPoints, kOwed)});
    // With 10 points and 2 owed, a kill before the pause is over may leave 10 or 12.
    m_Progress.Saving = Player::Instance()->TalentPoint + kOwed;
    Loop::SetPaused(true);
    // Once the pause has returned only the full sum will do. The next start must show 12, not 10
    // as if the debt were lost, nor 14 as if it were paid twice.
    m_Progress.Saved = m_Progress.Saving.load();
    Loop::SetPaused(false);
    // The running game gets its points only now, which brings it level with Saved for the check in
    // the next frame.
    owed.Payout.Grant();
  }

  /// False when the run had ended before it was killed.
  bool PlayAndKill(const std::atomic<int>& counter, int count, bool pausesWhileOwed = false) {
    // Reset before the child starts, or the counts of the last run would end the wait at once.
    m_Progress.Frames = m_Progress.FramesInBattle = 0;
    const pid_t game = faults::StartChild([this, pausesWhileOwed] {
      PlayOn([this, pausesWhileOwed] { pausesWhileOwed ? PauseWhileOwed() : SaveOften(); });
    });
    int status = 0;
    do {
      // With WNOHANG the answer is 0 as long as the child runs. Anything else means that it ended
      // early.
      if (waitpid(game, &status, WNOHANG) != 0) return false;
      // The random pause lets the kill fall anywhere within a frame. It is taken at least once,
      // even for a count of 0.
      usleep(m_Chance.Range(0, 10'000));
    } while (counter < count);
    kill(game, SIGKILL);
    // The child may still have ended by itself just before the kill, so the status must name
    // SIGKILL as the cause.
    return waitpid(game, &status, 0) == game && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }

  const TemporaryFolder m_Folder;
  Progress& m_Progress = faults::SharedWithChildren<Progress>();
};

TEST_P(Kills, TheNextStartLoadsTheLastSave) {
  constexpr int kFramesOfLoading = 30;
  for (int round = 0; round < Rounds(200); ++round) {
    const bool isEarly = m_Chance.Range(0, 3) == 0;
    const int frames = m_Chance.Range(0, kFramesOfLoading);
    // The choice yields the counter itself and not its value, so PlayAndKill sees it grow. About a
    // third of the kills count from the first frame and so can hit the loading.
    ASSERT_TRUE(PlayAndKill(isEarly ? m_Progress.Frames : m_Progress.FramesInBattle, frames)) << "round " << round;
  }
  // One more run has to reach a frame of battle, as only that checks the save that the last kill
  // left.
  ASSERT_TRUE(PlayAndKill(m_Progress.FramesInBattle, 1));
  for (const auto& file : fs::directory_iterator(m_Folder.Path())) {
    // Stores that cannot be read are set aside under such names, so none may appear after mere
    // kills.
    EXPECT_THAT(file.path().filename().string(), Not(testing::ContainsRegex("unreadable|damaged")));
  }
}

/// Nothing that a pop-up owes is lost, and nothing is granted twice.
TEST_P(Kills, AKillAfterAPauseGrantsWhatWasOwedOnce) {
  for (int round = 0; round < Rounds(200); ++round) {
    // At least one frame of battle is awaited, because points are owed only in battle.
    ASSERT_TRUE(PlayAndKill(m_Progress.FramesInBattle, m_Chance.Range(1, 30), true)) << "round " << round;
  }
  ASSERT_TRUE(PlayAndKill(m_Progress.FramesInBattle, 1));
}

INSTANTIATE_TEST_SUITE_P(Faults, Kills, Kills::Shards());

/// A data folder that holds save number 1.
class StorageFaults : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(InBattle([] { SaveAgain(); }));
  }

  // Each call is a full run in a process of its own, from the start to an orderly quit, on the
  // folder that all runs of a test share.
  testing::AssertionResult InBattle(const std::function<void()>& play) {
    return RunsInChild([&] {
      const support::BootedGame game(m_Folder.Path());
      play();
      Loop::Quit();
    });
  }

  void ExpectSave(int number) {
    EXPECT_TRUE(InBattle([number] { EXPECT_EQ(Player::Instance()->TalentPoint, number); }));
  }

  /// Unlike permissions, this binds root too.
  static void SetDiskFull(bool isFull) {
    // Writing beyond the limit raises SIGXFSZ, which would end the process. When it is ignored,
    // the write fails with an error instead, as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit;
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit changes, so the same process can raise it again up to the hard one.
    limit.rlim_cur = isFull ? 0 : limit.rlim_max;
    setrlimit(RLIMIT_FSIZE, &limit);
  }

  void ExpectRefusedStart() {
    EXPECT_THAT(
        [this] {
          HostedGame({m_Folder.Path(), "", "", "EN"});
        },
        ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(m_Folder.Path()), HasSubstr("cannot be written"))));
  }

  const TemporaryFolder m_Folder;
};

TEST_F(StorageFaults, AFullDiskRefusesTheStart) {
  // The limit and the ignored signal belong to the process, so they are set in a child and end
  // with it.
  EXPECT_TRUE(RunsInChild([this] {
    SetDiskFull(true);
    ExpectRefusedStart();
  }));
  ExpectSave(1);
}

TEST_F(StorageFaults, AReadOnlyFolderOrStoreRefusesTheStart) {
  constexpr uid_t kNobody = 65534;
  constexpr fs::perms kWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  for (const fs::path& locked : {m_Folder.Path(), m_Folder / "prefs.sqlite"}) {
    // Everyone gets access to the folder first, since the child may go on as another user. Only
    // then is the write permission taken from one of the two places.
    fs::permissions(m_Folder.Path(), fs::perms::all);
    fs::permissions(locked, kWrite, fs::perm_options::remove);
    EXPECT_TRUE(RunsInChild([this] {
      // Root is not bound by permissions, so a child that runs as root gives that up first.
      ASSERT_TRUE(geteuid() != 0 || seteuid(kNobody) == 0);
      ExpectRefusedStart();
    }));
    fs::permissions(locked, kWrite, fs::perm_options::add);
  }
  ExpectSave(1);
}

TEST_F(StorageFaults, ADiskThatFillsDuringPlayIsToldOfAndSavingGoesOnWhenThereIsRoom) {
  const auto saveToFullDisk = [] {
    const Log::Capture log;
    SetDiskFull(true);
    // The number becomes 2 in memory, but nothing reaches the disk.
    SaveAgain(true);
    Loop::RunSeconds(1);
    const auto toast = UIManager::Instance()->GetUIControl<WarningControl>();
    ASSERT_TRUE(toast && toast->IsShow());
    EXPECT_THAT(toast->MsgProperty.GetValue(), HasSubstr("cannot be saved"));
  };
  // This run quits with the disk still full, so the store keeps number 1 and the run after it
  // counts from 1 to 2 again.
  EXPECT_TRUE(InBattle(saveToFullDisk));
  ExpectSave(1);

  EXPECT_TRUE(InBattle([&] {
    saveToFullDisk();
    // No further SaveAgain follows. Number 2 has to reach the store during the quit in InBattle.
    SetDiskFull(false);
  }));
  ExpectSave(2);
}

TEST_F(StorageFaults, ALocalSaveThatLostItsLevelGivesWayToTheServersCopy) {
  constexpr int kLevel = 25;
  ASSERT_TRUE(InBattle([] {
    GeneralManager::GetManager<PVEManager>()->SetCurretPVE(kLevel);
    SaveAgain(true);
    // The upload must be through before the run ends, as the server's copy is what the last step
    // relies on.
    HttpClient::Instance()->Finish();
  }));
  std::string user;
  std::string damaged;
  {
    Preferences store;
    store.Open(m_Folder / "prefs.sqlite");
    user = store.GetString("key_open_id");
    ZV::ZVSaveData save = ZV::ZVSaveData::Parse(store.GetString(user)).value();
    // The save stays valid JSON and lacks only its level, so it is the content that must give it
    // away.
    save.PVESid = 0;
    damaged = save.ToJson();
    store.SetString(user, damaged);
  }

  EXPECT_TRUE(InBattle([&] {
    EXPECT_EQ(GeneralManager::GetManager<PVEManager>()->PVESid, kLevel);
    // The save that was passed over is kept unchanged under a key of its own.
    EXPECT_EQ(Preferences::Instance().GetString(user + ".damaged.1"), damaged);
  }));
}

/// Who plays, as a start of the game shows it.
struct Account {
  // Fixed arrays keep the text itself in the shared memory. A std::string could point to memory of
  // the child's that the parent does not have.
  char UserId[32];
  int Level;
  int Errors;
  char Log[4096];
};

TEST_F(StorageFaults, ADamagedStoreResumesTheAccountFromItsBackupAndNothingReadableBeginsANewOne) {
  Account& seen = faults::SharedWithChildren<Account>();
  // Starts the game once and returns a copy of what it showed, so an earlier answer is not changed
  // by a later start. Level 0 leaves the level as it was loaded.
  const auto start = [&](int level = 0) {
    // Cleared first, so that a child that crashes does not leave the answers of the one before.
    seen = {};
    EXPECT_TRUE(RunsInChild([&] {
      const Log::Capture log;
      {
        const support::BootedGame game(m_Folder.Path());
        PVEManager& levels = *GeneralManager::GetManager<PVEManager>();
        if (level) levels.SetCurretPVE(level);
        std::snprintf(seen.UserId, sizeof seen.UserId, "%s", Player::Instance()->UserID.c_str());
        seen.Level = levels.PVESid;
        Loop::Quit();
      }
      // Read after the game is gone, so that errors during the quit count too.
      seen.Errors = log.Errors;
      std::snprintf(seen.Log, sizeof seen.Log, "%s", log.Text.c_str());
    }));
    return seen;
  };
  std::mt19937 chance(3);
  // Fills the file with noise of the same length and returns the noise for comparison. The fixed
  // seed makes it the same in every run.
  const auto spoil = [&](const char* name) {
    const fs::path file = m_Folder / name;
    std::string rubbish(fs::file_size(file), '\0');
    for (char& byte : rubbish) byte = static_cast<char>(chance());
    std::ofstream(file, std::ios::binary) << rubbish;
    return rubbish;
  };

  const Account player = start(6);
  ASSERT_EQ(player.Level, 6);
  const std::string damaged = spoil("prefs.sqlite");
  // Only the main store is damaged here, so the backup must bring back the same account and level
  // without an error.
  Account next = start();
  EXPECT_STREQ(next.UserId, player.UserId);
  EXPECT_EQ(next.Level, 6);
  EXPECT_EQ(next.Errors, 0) << next.Log;
  std::ifstream kept(m_Folder / "prefs.sqlite.unreadable-1", std::ios::binary);
  // The unreadable file is kept byte for byte.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), damaged);

  // With the backup spoiled as well, a new account at level 1 must begin, and one error must name
  // both files that were set aside. The store gets number 2, because number 1 is taken by the
  // first damage.
  spoil("prefs.sqlite");
  spoil("prefs.sqlite.backup");
  next = start();
  EXPECT_STRNE(next.UserId, player.UserId);
  EXPECT_STRNE(next.UserId, "");
  EXPECT_EQ(next.Level, 1);
  EXPECT_EQ(next.Errors, 1) << next.Log;
  EXPECT_THAT(std::string(next.Log),
              AllOf(HasSubstr("prefs.sqlite.unreadable-2"), HasSubstr("prefs.sqlite.backup.unreadable-1")));
}

/// The server's account is filled again by the game's next upload.
TEST_F(StorageFaults, ADamagedServerStoreLeavesTheGameOnItsOwnSaveUnderTheSameId) {
  constexpr int kLevel = 26;
  auto& user = faults::SharedWithChildren<std::array<char, 32>>();
  ASSERT_TRUE(InBattle([&] {
    GeneralManager::GetManager<PVEManager>()->SetCurretPVE(kLevel);
    SaveAgain(true);
    Loop::RunSeconds(1);
    // The array starts out as zeros, so an id shorter than it stays terminated and can be compared
    // as a C string.
    ASSERT_LT(Player::Instance()->UserID.size(), user.size());
    std::ranges::copy(Player::Instance()->UserID, user.begin());
  }));

  // The first damage leaves the table sound but empties its states. The second takes away the
  // column itself, so statements that name it fail.
  const char* damages[] = {"UPDATE accounts SET state = ''", "ALTER TABLE accounts RENAME state TO mood"};
  // SetUp saved number 1 and the run above number 2. Each pass loads the number, saves the next
  // one and so raises what the following pass expects.
  for (int save = 2; const char* damage : damages) {
    sqlite3* database = nullptr;
    sqlite3_open((m_Folder / "server.sqlite").c_str(), &database);
    EXPECT_EQ(sqlite3_exec(database, damage, nullptr, nullptr, nullptr), SQLITE_OK) << damage;
    // Closed before the game opens the same file in the child.
    sqlite3_close(database);
    EXPECT_TRUE(InBattle([&] {
      EXPECT_EQ(Player::Instance()->UserID, user.data());
      EXPECT_EQ(GeneralManager::GetManager<PVEManager>()->PVESid, kLevel);
      EXPECT_EQ(Player::Instance()->TalentPoint, save);
      SaveAgain(true);
      Loop::RunSeconds(1);
    })) << damage;
    ++save;
  }
  EXPECT_TRUE(fs::exists(m_Folder / "server.sqlite.damaged"));
}

}  // namespace
}  // namespace game

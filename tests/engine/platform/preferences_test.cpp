/// The preference store keeps what it is given, whatever happens to the process or the file.
#include "engine/platform/preferences.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <random>

#include "engine/base/log.h"
#include "support/temporary_folder.h"

namespace engine {
namespace {

TEST(Preferences, KeepsValuesAcrossRuns) {
  const TemporaryFolder folder;
  const std::string hostileKey = "'); DROP TABLE prefs; --/../x";
  const std::string bytes("铁\0塔", 7);
  {
    Preferences store;
    store.Open(folder / "prefs.sqlite");
    store.SetString(hostileKey, bytes);
    store.SetString("empty", "");
    store.SetInt("int", -7);
    store.SetFloat("float", 0.1f);
    store.SetInt("gone", 1);
    store.DeleteKey("gone");
  }
  Preferences store;
  EXPECT_FALSE(store.Open(folder / "prefs.sqlite"));
  EXPECT_EQ(store.GetString(hostileKey), bytes);
  EXPECT_EQ(store.GetString("empty", "fallback"), "");
  EXPECT_EQ(store.GetInt("int"), -7);
  EXPECT_EQ(store.GetFloat("float"), 0.1f);
  EXPECT_EQ(store.GetInt("float", 5), 5);
  EXPECT_FALSE(store.HasKey("gone"));
}

/// Spans many pages, so that a torn write would show.
std::string Save(int generation) {
  return std::to_string(generation) + ':' + std::string(60'000, static_cast<char>('a' + generation % 26));
}

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), {}};
}

/// SQLite's default.
constexpr std::uintmax_t kPageBytes = 4096;

struct Damage {
  const char* Name;
  std::function<void(const fs::path&)> Do;
};

const Damage kDamages[] = {
    {"random bytes",
     [](const fs::path& file) {
       std::mt19937 chance(11);
       std::string rubbish(fs::file_size(file), '\0');
       for (char& byte : rubbish) byte = static_cast<char>(chance());
       std::ofstream(file, std::ios::binary) << rubbish;
     }},
    {"0 bytes", [](const fs::path& file) { fs::resize_file(file, 0); }},
    {"1 byte", [](const fs::path& file) { fs::resize_file(file, 1); }},
    {"cut in half", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }},
    // SQLite reads what a file lacks of its last page as zeros, which pass its check when they fall in a long value.
    {"cut in its last page", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) - kPageBytes / 2); }},
    {"one page short", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) - kPageBytes); }},
};

/// Answers what the file held then.
std::string Spoil(const fs::path& file, const Damage& damage) {
  damage.Do(file);
  return ReadFile(file);
}

/// A fresh folder with a store that holds save 2, and its backup that holds save 1.
struct TwoSaves {
  TwoSaves() {
    Preferences store;
    store.Open(File);
    store.SetString("save", Save(1));
    store.Flush();
    store.SetString("save", Save(2));
  }

  const TemporaryFolder Folder;
  const fs::path File = Folder / "prefs.sqlite";
  const fs::path Backup = Folder / "prefs.sqlite.backup";
};

TEST(Preferences, AReadableStoreWinsOverItsDamagedBackup) {
  const TwoSaves data;
  Spoil(data.Backup, kDamages[0]);
  {
    const Log::Capture log;
    Preferences store;
    EXPECT_FALSE(store.Open(data.File));
    EXPECT_EQ(store.GetString("save"), Save(2));
    EXPECT_EQ(log.Text, "");
    store.Flush();
  }
  Spoil(data.File, kDamages[0]);
  Preferences store;
  store.Open(data.File);
  EXPECT_EQ(store.GetString("save"), Save(2)) << "the flush made a new backup";
}

TEST(Preferences, ADamagedStoreIsKeptAndItsBackupTakesItsPlace) {
  for (const Damage& damage : kDamages) {
    SCOPED_TRACE(damage.Name);
    const TwoSaves data;
    const std::string damaged = Spoil(data.File, damage);
    const Log::Capture log;
    Preferences store;
    const fs::path aside = store.Open(data.File).value();
    EXPECT_EQ(store.GetString("save"), Save(1));
    EXPECT_EQ(ReadFile(aside), damaged);
    EXPECT_EQ(std::ranges::count(log.Text, '\n'), 1);
    EXPECT_EQ(log.Errors, 0);
    EXPECT_TRUE(log.Contains(aside.string()) && log.Contains(data.Backup.string())) << log.Text;
  }
}

TEST(Preferences, AMissingStoreBesideItsBackupComesBackFromIt) {
  const TwoSaves data;
  fs::remove(data.File);
  Preferences store;
  EXPECT_FALSE(store.Open(data.File));
  EXPECT_EQ(store.GetString("save"), Save(1));
}

TEST(Preferences, WithNothingReadableANewStoreBeginsAndTheDamagedFilesAreKept) {
  for (const Damage& damage : kDamages) {
    for (const bool hasBackup : {false, true}) {
      SCOPED_TRACE(testing::Message() << damage.Name << (hasBackup ? ", with a backup" : ""));
      const TwoSaves data;
      if (!hasBackup) fs::remove(data.Backup);
      const std::string backup = hasBackup ? Spoil(data.Backup, damage) : "";
      const std::string damaged = Spoil(data.File, damage);
      const Log::Capture log;
      Preferences store;
      const fs::path aside = store.Open(data.File).value();
      EXPECT_FALSE(store.HasKey("save"));
      EXPECT_EQ(ReadFile(aside), damaged);
      EXPECT_EQ(log.Errors, 1);
      EXPECT_EQ(std::ranges::count(log.Text, '\n'), 1);
      EXPECT_TRUE(log.Contains(aside.string())) << log.Text;
      if (hasBackup) {
        const fs::path backupAside = data.Backup.string() + ".unreadable-1";
        EXPECT_EQ(ReadFile(backupAside), backup);
        EXPECT_TRUE(log.Contains(backupAside.string())) << log.Text;
      }
    }
  }
}

TEST(Preferences, SetsEachUnreadableFileAsideUnchanged) {
  const TemporaryFolder folder;
  std::vector<std::filesystem::path> kept;
  for (const char* rubbish : {"first-rubbish", "second-rubbish"}) {
    std::ofstream(folder / "prefs.sqlite") << rubbish;
    const Log::Capture log;
    Preferences store;
    kept.push_back(store.Open(folder / "prefs.sqlite").value());
    EXPECT_EQ(log.Errors, 1);
    EXPECT_TRUE(log.Contains(kept.back().string())) << log.Text;
    store.SetInt("works", 1);
  }
  std::string first, second;
  std::ifstream(kept[0]) >> first;
  std::ifstream(kept[1]) >> second;
  EXPECT_EQ(first, "first-rubbish");
  EXPECT_EQ(second, "second-rubbish");

  Preferences store;
  EXPECT_FALSE(store.Open(folder / "prefs.sqlite"));
  EXPECT_EQ(store.GetInt("works"), 1);
}

/// What a checkpoint leaves when the process dies after it has moved the first page of a grown store from the log: the
/// first page counts pages that are only in the log so far.
TEST(Preferences, AStoreWhoseLogHoldsThePagesItsHeaderCountsIsWhole) {
  const TemporaryFolder folder, copy;
  Preferences store;
  store.Open(folder / "prefs.sqlite");
  store.SetString("save", Save(1));
  store.Flush();
  store.SetString("more", Save(2));
  for (const std::string name : {"prefs.sqlite", "prefs.sqlite-wal"}) fs::copy_file(folder / name, copy / name);

  // The log has a header of 32 bytes, and each frame 24 bytes before its page, the first four of them its number.
  const std::string log = ReadFile(copy / "prefs.sqlite-wal");
  std::string firstPage;
  for (std::size_t frame = 32; frame + 24 + kPageBytes <= log.size(); frame += 24 + kPageBytes) {
    if (log.compare(frame, 4, std::string("\0\0\0\1", 4)) == 0) firstPage = log.substr(frame + 24, kPageBytes);
  }
  ASSERT_FALSE(firstPage.empty());
  std::fstream(copy / "prefs.sqlite", std::ios::in | std::ios::out | std::ios::binary)
      .write(firstPage.data(), kPageBytes);

  Preferences recovered;
  EXPECT_FALSE(recovered.Open(copy / "prefs.sqlite"));
  EXPECT_TRUE(recovered.GetString("more") == Save(2));
}

/// Tells the pipe of each generation once it is stored, and once it is flushed as a negative number.
[[noreturn]] void WriteForEver(const std::filesystem::path& file, int generation, int pipe) {
  Preferences store;
  store.Open(file);
  for (;; ++generation) {
    store.SetString("save", Save(generation));
    // The store grows as a player's does, so that a checkpoint may die between a first page that counts more pages
    // and those pages.
    store.SetString("grows", std::string(generation * 300, 'g'));
    if (write(pipe, &generation, sizeof generation) < 0) _exit(1);
    if (generation % 5 != 0) continue;
    store.Flush();
    const int flushed = -generation;
    if (write(pipe, &flushed, sizeof flushed) < 0) _exit(1);
  }
}

/// The generation in a copy of the backup; 0 when there is none.
int BackedUp(const fs::path& file) {
  const fs::path backup = file.string() + ".backup";
  if (!fs::exists(backup)) return 0;
  const TemporaryFolder elsewhere;
  fs::copy_file(backup, elsewhere / "prefs.sqlite");
  Preferences store;
  EXPECT_FALSE(store.Open(elsewhere / "prefs.sqlite"));
  const std::string save = store.GetString("save");
  const int generation = std::atoi(save.c_str());
  EXPECT_EQ(save, Save(generation));
  return generation;
}

TEST(Preferences, AKilledWriterLeavesTheOldValueOrTheNewAndAWholeBackup) {
  const TemporaryFolder folder;
  std::mt19937 chance(7);
  int stored = 0, flushed = 0;
  const auto hear = [&](int pipe) {
    int generation;
    if (read(pipe, &generation, sizeof generation) <= 0) return false;
    (generation > 0 ? stored : flushed) = std::abs(generation);
    return true;
  };
  for (int round = 0; round < 30; ++round) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t writer = fork();
    if (writer == 0) WriteForEver(folder / "prefs.sqlite", stored + 1, ends[1]);
    close(ends[1]);
    ASSERT_TRUE(hear(ends[0]));
    usleep(chance() % 8000);
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    while (hear(ends[0])) continue;
    close(ends[0]);

    Preferences store;
    ASSERT_FALSE(store.Open(folder / "prefs.sqlite"));
    const std::string save = store.GetString("save");
    ASSERT_TRUE(save == Save(stored) || save == Save(stored + 1)) << "round " << round;
    // Or the flush that the kill came in.
    const int backedUp = BackedUp(folder / "prefs.sqlite");
    ASSERT_TRUE(backedUp == flushed || (backedUp == stored && stored % 5 == 0))
        << "round " << round << ": " << backedUp << " backed up, " << flushed << " flushed";
    flushed = backedUp;
  }
}

TEST(Preferences, AStoreCutSinceItWasOpenedIsNotCopiedOverItsBackup) {
  const TwoSaves data;
  Preferences store;
  store.Open(data.File);
  fs::resize_file(data.File, fs::file_size(data.File) - kPageBytes / 2);
  const Log::Capture log;
  store.Flush();
  EXPECT_EQ(log.Errors, 1);
  EXPECT_TRUE(log.Contains("cut")) << log.Text;
  EXPECT_EQ(BackedUp(data.File), 1);
}

}  // namespace
}  // namespace engine

/// The preference store keeps what it is given, whatever happens to the process or the file.
#include "engine/platform/preferences.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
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

/// Spans many pages, so that a torn write would show.
std::string Save(int generation) {
  return std::to_string(generation) + ':' + std::string(60'000, static_cast<char>('a' + generation % 26));
}

/// Tells the pipe of each generation once it is stored.
[[noreturn]] void WriteForEver(const std::filesystem::path& file, int generation, int pipe) {
  Preferences store;
  store.Open(file);
  for (;; ++generation) {
    store.SetString("save", Save(generation));
    if (write(pipe, &generation, sizeof generation) < 0) _exit(1);
    if (generation % 5 == 0) store.Flush();
  }
}

TEST(Preferences, AKilledWriterLeavesTheOldValueOrTheNew) {
  const TemporaryFolder folder;
  std::mt19937 chance(7);
  int stored = 0;
  for (int round = 0; round < 30; ++round) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t writer = fork();
    if (writer == 0) WriteForEver(folder / "prefs.sqlite", stored + 1, ends[1]);
    close(ends[1]);
    ASSERT_GT(read(ends[0], &stored, sizeof stored), 0);
    usleep(chance() % 8000);
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    while (read(ends[0], &stored, sizeof stored) > 0) continue;
    close(ends[0]);

    Preferences store;
    ASSERT_FALSE(store.Open(folder / "prefs.sqlite"));
    const std::string save = store.GetString("save");
    ASSERT_TRUE(save == Save(stored) || save == Save(stored + 1)) << "round " << round;
  }
}

}  // namespace
}  // namespace engine

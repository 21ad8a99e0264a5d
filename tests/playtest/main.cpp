/// playtest: the game on a virtual clock, driven by a script. docs/playtest.md describes it.
#include <CLI/CLI.hpp>
#include <ctime>
#include <fstream>
#include <iostream>
#include <regex>

#include "engine/assets/assets.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/render/display.h"
#include "playtest/restart.h"
#include "playtest/script.h"
#include "support/temporary_folder.h"

namespace playtest {
namespace {

using namespace engine;

// Run fills this in before any script line is read. Other files see it through GetOptions, and
// MoveToNewDevice changes its Data between two runs.
Options options;
// Holds a value only when `--data` was left out; options.Data then points into it, so it has to
// outlive every run.
std::optional<TemporaryFolder> temporaryData;

void SetDisplaySize(const std::string& size) {
  std::smatch parts;
  // The whole text must match, with two to four digits on each side and no leading zero. That
  // allows 10 to 9999, so std::stoi below cannot overflow.
  if (!std::regex_match(size, parts, std::regex(R"(([1-9]\d{1,3})x([1-9]\d{1,3}))"))) {
    throw Unusable("--size: expected WIDTHxHEIGHT, found " + size);
  }
  Display::SetSize(std::stoi(parts[1]), std::stoi(parts[2]));
}

void SetClock(const std::string& stamp) {
  for (const char* pattern : {"%Y-%m-%dT%H:%M%z", "%Y-%m-%dT%H:%M:%S%z"}) {
    std::tm local{};
    const char* end = strptime(stamp.c_str(), pattern, &local);
    // Text left over after the pattern counts as a mismatch, so a stamp with seconds fails the
    // first pattern and is tried against the second.
    if (!end || *end != '\0') continue;
    // Read before the call to timegm, which normalises the fields in place and may reset this one.
    const int zoneOffset = static_cast<int>(local.tm_gmtoff);
    // timegm takes the fields as UTC, so the offset is subtracted: 10:00+08:00 becomes 10:00 less
    // 28800 seconds, which is 02:00 UTC. The 64-bit factor keeps the milliseconds from
    // overflowing.
    return WallClock::Set((timegm(&local) - zoneOffset) * std::int64_t{1000}, zoneOffset);
  }
  throw Unusable("--clock: expected a time like 2027-03-01T10:00+08:00, found " + stamp);
}

int RunScriptFile(const std::string& path) {
  if (path == "-") return RunScriptWithRestarts(std::cin, path);
  std::ifstream file(path);
  // On Linux a directory can be opened as a stream without an error, hence the second test.
  if (!file || std::filesystem::is_directory(path)) throw Unusable("expected a readable script, found '" + path + "'");
  return RunScriptWithRestarts(file, path);
}

int Run(int argc, char** argv) {
  std::string script;
  std::string size = "540x960";
  std::string clock = "2027-03-01T10:00+08:00";
  std::uint64_t seed = 0;
  bool checksContent = false;
  options.Assets = Assets::DefaultFolder();

  CLI::App app("Plays the game from a script, as fast as it can.");
  app.add_option("script", script, "The script, or - for standard input");
  app.add_option("--data", options.Data, "The folder for saves and the log; by default a fresh one");
  app.add_option("--server", options.Server, "A server's address, in place of the local one");
  app.add_option("--language", options.Language)->check(CLI::IsMember({"CN", "EN", "VN"}));
  app.add_option("--size", size)->capture_default_str();
  app.add_option("--clock", clock)->capture_default_str();
  app.add_option("--seed", seed, "Of the game's chance");
  app.add_option("--assets", options.Assets);
  app.add_flag("--check-content", checksContent, "Loads all content and reports its faults");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // CLI11 also throws for `--help`, for which exit answers 0; every other parse error counts as
    // unusable.
    return app.exit(error) == 0 ? kPassed : kUnusable;
  }

  SetDisplaySize(size);
  SetClock(clock);
  Random::Seed(seed);
  Assets::Mount(options.Assets);
  if (options.Data.empty()) options.Data = temporaryData.emplace().Path();
  std::filesystem::create_directories(options.Data);
  return checksContent ? CheckContent() : RunScriptFile(script);
}

const Word kKill("kill", "", [](const Arguments&) {
  // std::_Exit runs no destructors, so the temporary folder must be let go by hand. A run that
  // another will follow leaves it alone, because the next one goes on with the same data.
  if (IsLastRun()) temporaryData.reset();
  std::_Exit(kPassed);
});

}  // namespace

const Options& GetOptions() { return options; }

// Each call goes one folder deeper, to new-device/new-device on the second, and leaves the earlier
// device's files where they were. Whatever an earlier playtest left there is removed first.
void MoveToNewDevice() {
  namespace fs = std::filesystem;
  const fs::path earlier = options.Data;
  options.Data /= "new-device";
  fs::remove_all(options.Data);
  fs::create_directory(options.Data);
  // SQLite may keep committed changes in the -wal file until a checkpoint, so the database is
  // copied together with it when there is one.
  for (const char* file : {"server.sqlite", "server.sqlite-wal"}) {
    if (fs::exists(earlier / file)) fs::copy(earlier / file, options.Data);
  }
}

}  // namespace playtest

int main(int argc, char** argv) {
  try {
    return playtest::Run(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << std::endl;
    return playtest::kUnusable;
  }
}

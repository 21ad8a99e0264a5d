/// The game starts once in a process, so every run but the last has a child process to itself.
#include "playtest/restart.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>

#include "engine/base/time.h"
#include "playtest/script.h"

namespace playtest {
namespace {

using namespace engine;

/// In a child: where its parent reads the wall clock. It is kept up to date because `kill` gives no warning.
std::int64_t* sharedClock = nullptr;

const BeforeEachFrame kShareClock([] {
  if (sharedClock) *sharedClock = WallClock::UniversalMs();
});

/// The seconds for which the game stays closed; nothing for any other line.
std::optional<int> ParseRestart(std::string_view line) {
  constexpr std::string_view kWord = "restart";
  line = Trim(line);
  if (!line.starts_with(kWord)) return std::nullopt;
  return line == kWord ? 1 : Parse<int>(Trim(line.substr(kWord.size())));
}

int RunLines(const std::string& lines, const std::string& scriptName) {
  std::istringstream text(lines);
  return RunScript(text, scriptName);
}

int RunInChild(const std::string& lines, const std::string& scriptName) {
  void* memory = mmap(nullptr, sizeof *sharedClock, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) throw Unusable("there is no memory to share with a run");
  auto* clock = new (memory) std::int64_t(WallClock::UniversalMs());
  const pid_t child = fork();
  if (child == 0) {
    sharedClock = clock;
    std::_Exit(RunLines(lines, scriptName));
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) < 0) throw Unusable("a run could not be started");
  if (!WIFEXITED(status)) throw Failure("expected a run to end, found that it crashed");

  WallClock::Set(*clock, WallClock::ZoneOffset());
  munmap(memory, sizeof *clock);
  return WEXITSTATUS(status);
}

}  // namespace

int RunScriptWithRestarts(std::istream& text, const std::string& scriptName) {
  std::string run;
  std::size_t lineNumber = 0;
  for (std::string line; std::getline(text, line);) {
    ++lineNumber;
    const bool changesDevice = Trim(line) == "new-device";
    const std::optional<int> closedSeconds = changesDevice ? 1 : ParseRestart(line);
    if (!closedSeconds) {
      run += line + '\n';
      continue;
    }
    if (const int status = RunInChild(run, scriptName); status != kPassed) return status;
    WallClock::Move(*closedSeconds * std::int64_t{1000});
    if (changesDevice) MoveToNewDevice();
    run.assign(lineNumber, '\n');  // Keeps the line numbers of messages true.
  }
  return RunLines(run, scriptName);
}

bool IsLastRun() { return !sharedClock; }

}  // namespace playtest

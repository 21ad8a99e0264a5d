/*
 * Reads a script into commands, starts the game and runs the commands in order, turning whatever
 * is thrown into an exit status. Static objects elsewhere fill one registry with the words, names,
 * checks, frame hooks and the starter that are looked up here. The whole text is read and fitted
 * to the words' usages first, so a mistyped line is reported before the game starts. Words then
 * move the game on through RunFrames, which calls the hooks before each frame.
 */
#include "playtest/script.h"

#include <algorithm>
#include <iomanip>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/scene/loop.h"

namespace playtest {
namespace {

using namespace engine;

struct Definition {
  std::string Usage;
  std::function<void(const Arguments&)> Run;
};

struct Registry {
  std::map<std::string, Definition> Words;
  std::map<std::string, std::function<std::string(const std::string&)>> Names;
  std::map<std::string, std::function<void()>> Checks;
  std::vector<std::function<void()>> FrameHooks;
  std::function<std::shared_ptr<void>(const Options&)> Start;
};

// Built on first use, since static objects in other files register here in no fixed order.
Registry& Known() {
  static Registry registry;
  return registry;
}

bool scriptHasEnded = false;

struct Command {
  int Line = 0;
  std::string Word;
  Arguments Given;
};

// Quotes hold a token with spaces together, and '#' starts a remark only where a token would
// begin: `tap a#b # note` gives `tap` and `a#b`.
std::vector<std::string> Tokenise(const std::string& line) {
  std::vector<std::string> tokens;
  std::istringstream rest(line);
  for (std::string token; (rest >> std::ws).peek() != '#' && rest >> std::quoted(token);) tokens.push_back(token);
  return tokens;
}

/// Takes a closing `within SECONDS` off the arguments and checks the number of the others.
void FitToUsage(Command& command, const std::string& usage) {
  constexpr std::string_view kWithin = "[within SECONDS]";
  std::vector<std::string>& words = command.Given.Words;
  // `follow-finger 3 within 10` arrives as 3, within, 10 and leaves the one word 3, with Within at
  // 10.
  if (usage.ends_with(kWithin) && words.size() >= 2 && words[words.size() - 2] == "within") {
    command.Given.Within = command.Given.Number(words.size() - 1);
    words.resize(words.size() - 2);
  }
  // Without the closing part, or `[within` and `SECONDS]` would count as slots. `[STEPS]` gives
  // one optional slot, so none or one word fits; `CLASS.FIELD VALUE...` needs two or more.
  const std::vector<std::string> slots = Tokenise(ReplaceAll(usage, kWithin, ""));
  const auto optional = std::ranges::count_if(slots, [](const std::string& slot) { return slot.starts_with('['); });
  const bool takesTheRest = !slots.empty() && slots.back().ends_with("...");
  if (words.size() + optional < slots.size() || (words.size() > slots.size() && !takesTheRest)) {
    throw Unusable(Format("usage: {0} {1}", command.Word, usage));
  }
}

/// `line` follows the work, for the message about whatever is thrown.
std::vector<Command> ReadCommands(std::istream& text, int& line) {
  std::vector<Command> commands;
  for (std::string source; std::getline(text, source);) {
    ++line;
    const std::vector<std::string> tokens = Tokenise(source);
    if (tokens.empty()) continue;
    Command& command = commands.emplace_back(Command{line, tokens.front(), {{tokens.begin() + 1, tokens.end()}, {}}});
    // Checked first, because operator[] on the next line would add an empty definition for an
    // unknown word.
    if (!Known().Words.contains(command.Word)) throw Unusable(Format("there is no command '{0}'", command.Word));
    FitToUsage(command, Known().Words[command.Word].Usage);
  }
  return commands;
}

void RunCommands(const std::vector<Command>& commands, int& line) {
  // Words that may still run once the game has quit; any other throws a Failure then.
  static const std::set<std::string> kNeedNoGame = {"expect", "print", "quit", "kill"};
  for (const Command& command : commands) {
    if (scriptHasEnded) return;
    line = command.Line;
    if (Loop::IsQuitRequested() && !kNeedNoGame.contains(command.Word)) {
      throw Failure("expected the game to be running, found that it has quit");
    }
    Known().Words[command.Word].Run(command.Given);
  }
}

template <class T>
T ParseArgument(const std::string& text, std::string_view kind) {
  const std::optional<T> value = Parse<T>(text);
  if (!value) throw Unusable(Format("'{0}' is no {1}", text, kind));
  return *value;
}

// Rounds to the nearest frame: with a delta of 0.02, a quotient of 19.9999 for 0.4 seconds still
// gives 20 frames, where a plain cast would give 19.
int FramesIn(float seconds) { return static_cast<int>(std::lround(seconds / Time::kFixedDelta)); }

}  // namespace

float Arguments::Number(std::size_t index) const { return ParseArgument<float>(Words.at(index), "number"); }

int Arguments::Integer(std::size_t index) const { return ParseArgument<int>(Words.at(index), "whole number"); }

std::string Arguments::From(std::size_t index) const { return Join({Words.begin() + index, Words.end()}, " "); }

Word::Word(std::string name, std::string usage, std::function<void(const Arguments&)> run) {
  Known().Words[std::move(name)] = {std::move(usage), std::move(run)};
}

Name::Name(std::string name, std::function<std::string()> read)
    : Name(std::move(name), [read = std::move(read)](const std::string&) { return read(); }) {}

Name::Name(std::string prefix, std::function<std::string(const std::string&)> read) {
  Known().Names[std::move(prefix)] = std::move(read);
}

Boot::Boot(std::function<std::shared_ptr<void>(const Options&)> start) { Known().Start = std::move(start); }

BeforeEachFrame::BeforeEachFrame(std::function<void()> run) { Known().FrameHooks.push_back(std::move(run)); }

ContentCheck::ContentCheck(std::string name, std::function<void()> run) {
  Known().Checks[std::move(name)] = std::move(run);
}

void RunFrames(int count) {
  for (int frame = 0; frame < count && !Loop::IsQuitRequested(); ++frame) {
    for (const auto& hook : Known().FrameHooks) hook();
    Loop::RunFrames(1);
  }
}

void RunSeconds(float seconds) { RunFrames(FramesIn(seconds)); }

// Looks before the first frame and again after the last: time for two frames gives up to three
// looks, and zero seconds still gives one.
bool RunUntil(const std::function<bool()>& condition, float seconds) {
  for (int framesLeft = FramesIn(seconds); !condition(); --framesLeft) {
    if (framesLeft <= 0 || Loop::IsQuitRequested()) return false;
    RunFrames(1);
  }
  return true;
}

// `since-mark:heap-mb` is split after the first colon into the key `since-mark:` and the argument
// `heap-mb`; `tab` is all key.
std::string ReadName(const std::string& name) {
  const std::size_t colon = name.find(':');
  const std::size_t keyLength = colon == std::string::npos ? name.size() : colon + 1;
  const auto reader = Known().Names.find(name.substr(0, keyLength));
  if (reader == Known().Names.end()) throw Unusable(Format("there is no name '{0}'", name));
  return reader->second(name.substr(keyLength));
}

void Print(std::string_view name, std::string_view value) { std::cout << name << '=' << value << std::endl; }

void EndScript() { scriptHasEnded = true; }

int RunScript(std::istream& text, const std::string& scriptName) {
  int line = 0;
  std::shared_ptr<void> game;
  try {
    const std::vector<Command> commands = ReadCommands(text, line);
    // Zero means that no command is to blame, so a game that fails to start counts as unusable.
    line = 0;
    const bool onlyShows = !commands.empty() && commands.front().Word == "show";
    if (Known().Start && !onlyShows) game = Known().Start(GetOptions());
    RunCommands(commands, line);
    Loop::Quit();
    return kPassed;
  } catch (const std::exception& error) {
    std::cerr << scriptName << ':' << line << ": " << error.what() << std::endl;
    return dynamic_cast<const Unusable*>(&error) || line == 0 ? kUnusable : kFailed;
  }
}

// Goes by the log's error count, so checks report with Log::Error, and errors logged before this
// call count too.
int CheckContent() {
  for (const auto& [name, check] : Known().Checks) Guarded(check, name);
  if (Log::ErrorCount() == 0) return kPassed;
  std::cerr << "faults in the content: " << Log::ErrorCount() << std::endl;
  return kFailed;
}

}  // namespace playtest

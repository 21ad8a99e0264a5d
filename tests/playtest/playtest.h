/// The script driver's vocabulary. Any .cpp file of this folder adds to it with constants in an anonymous namespace:
///
///     const Word kGoto("goto", "LEVEL", [](const Arguments& arguments) { ... });
///     const Name kCoins("coins", [] { return ...; });
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/text.h"

namespace playtest {

struct Options {
  std::filesystem::path Data;  ///< An existing folder.
  std::filesystem::path Assets;
  std::string Server;    ///< Empty for the local one.
  std::string Language;  ///< Empty when none was asked for.
};

const Options& GetOptions();

/// The game did not do what the script expects: "what was expected, what was found". The exit status is 1.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The script or an option makes no sense. The exit status is 2.
struct Unusable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// What follows the word on its line. Double quotes keep blanks and "#" within one argument.
struct Arguments {
  std::vector<std::string> Words;
  /// From a closing `within SECONDS`, for a word whose usage has one.
  std::optional<float> Within;

  const std::string& operator[](std::size_t index) const { return Words.at(index); }
  /// These two throw Unusable on anything else.
  float Number(std::size_t index) const;
  int Integer(std::size_t index) const;
  /// The arguments from there on, joined by blanks.
  std::string From(std::size_t index) const;
};

/// The usage gives the number of arguments, which is checked before the script starts: "NAME OP VALUE...",
/// "LEVEL [within SECONDS]", "CLASS [SID]". "..." takes the rest of the line.
struct Word {
  Word(std::string name, std::string usage, std::function<void(const Arguments&)> run);
};

/// What `expect`, `until` and `print` read. While a reader throws Failure, `until` goes on waiting.
struct Name {
  Name(std::string name, std::function<std::string()> read);
  /// For a family such as "text:"; the reader gets what follows the colon.
  Name(std::string prefix, std::function<std::string(const std::string&)> read);
};

/// Starts the game before the first command, unless that is `show`. The assets are mounted, the clock is virtual and the
/// display has its size. What it returns lives until the game has quit.
struct Boot {
  explicit Boot(std::function<std::shared_ptr<void>(const Options&)> start);
};

struct BeforeEachFrame {
  explicit BeforeEachFrame(std::function<void()> run);
};

/// A part of `--check-content`. It logs an error for each fault, or throws.
struct ContentCheck {
  ContentCheck(std::string name, std::function<void()> run);
};

/// No frame runs once the game has asked to quit.
void RunFrames(int count);
void RunSeconds(float seconds);
/// Runs frames until the condition holds; false when the time ran out first.
bool RunUntil(const std::function<bool()>& condition, float seconds);

std::string ReadName(const std::string& name);
void Print(std::string_view name, std::string_view value);

}  // namespace playtest

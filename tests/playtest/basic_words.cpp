/// Waiting, checking and leaving, and the names that the engine alone can answer.
#include <charconv>
#include <compare>

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene_object.h"
#include "playtest/script.h"

namespace playtest {
namespace {

using namespace engine;

constexpr float kDefaultPatience = 60;

/// Extended precision, for 64-bit ids and for coin counts beyond a double's range.
std::optional<long double> ToNumber(const std::string& text) {
  long double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be a number: "12" is one, while "12s", "12 " and an empty text are not.
  return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

// Compares as numbers when both sides are numbers, and as text otherwise, so "1.0" == "1" holds. A
// found value that is no number, such as "none", is unordered: it differs from 5, and all four
// order relations are false for it.
bool Holds(const std::string& found, const std::string& relation, const std::string& wanted) {
  const std::optional<long double> left = ToNumber(found), right = ToNumber(wanted);
  const std::partial_ordering order = left && right ? *left <=> *right : std::partial_ordering::unordered;
  const bool equal = found == wanted || order == 0;
  if (relation == "==") return equal;
  if (relation == "!=") return !equal;
  // A wanted value that is no number is a mistake in the script, not a state of the game, so it is
  // not reported as a Failure.
  if (!right) throw Unusable(Format("'{0}' needs a number, and '{1}' is none", relation, wanted));
  if (relation == "<") return order < 0;
  if (relation == "<=") return order <= 0;
  if (relation == ">") return order > 0;
  if (relation == ">=") return order >= 0;
  throw Unusable(Format("there is no comparison '{0}'", relation));
}

void Expect(const Arguments& arguments) {
  const std::string found = ReadName(arguments[0]);
  if (!Holds(found, arguments[1], arguments.From(2))) {
    throw Failure(Format("expected {0}, found {1}", arguments.From(0), found.empty() ? "nothing" : found));
  }
}

void Until(const Arguments& arguments) {
  const auto holds = [&] {
    try {
      return Holds(ReadName(arguments[0]), arguments[1], arguments.From(2));
    } catch (const Failure&) {
      // A name that cannot be read yet, such as the text of a widget still to appear, counts as
      // not holding, and the wait goes on.
      return false;
    }
  };
  // When patience runs out, Expect reads the name once more. It throws with the value found last,
  // or lets through the Failure that was swallowed while waiting; if the condition holds by then,
  // the script goes on.
  if (!RunUntil(holds, arguments.Within.value_or(kDefaultPatience))) Expect(arguments);
}

void Away(const Arguments& arguments) {
  const std::optional<double> seconds = Parse<double>(arguments[0]);
  if (!seconds) throw Unusable(Format("'{0}' is no number", arguments[0]));
  // The clock jumps while the loop is paused, so the game meets the lost time on resuming. The
  // frame at the end lets it respond before the next word runs.
  Loop::SetPaused(true);
  // The clock moves in milliseconds: 1.5 seconds become 1500.
  WallClock::Move(std::llround(*seconds * 1000));
  Loop::SetPaused(false);
  RunFrames(1);
}

const Word kWords[] = {
    {"wait", "SECONDS", [](const Arguments& arguments) { RunSeconds(arguments.Number(0)); }},
    {"until", "NAME OP VALUE... [within SECONDS]", &Until},
    {"expect", "NAME OP VALUE...", &Expect},
    {"print", "NAME", [](const Arguments& arguments) { Print(arguments[0], ReadName(arguments[0])); }},
    {"away", "SECONDS", &Away},
    {"quit", "", [](const Arguments&) { EndScript(); }},
};

const Name kNames[] = {
    {"time", [] { return ToText(Time::RealNow(), "0.###"); }},
    {"errors", [] { return ToText(Log::ErrorCount()); }},
    {"objects", [] { return ToText(SceneObject::LivingCount()); }},
};

}  // namespace
}  // namespace playtest

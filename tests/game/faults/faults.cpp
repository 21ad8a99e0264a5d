/*
 * Damages JSON documents at random and runs test code in forked child processes, so that a crash
 * or a hang costs one child and not the whole test program. Mutate parses a document, lets a
 * Mutator change it one or more times, sometimes garbles the resulting text, and returns it with a
 * record of the changes. The random choices come from the caller's stream, so adding or reordering
 * a draw alters what later draws produce. RunsInChild starts a child through StartChild, waits for
 * it and turns its end into a test result.
 */
#include "game/faults/faults.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "engine/base/data.h"
#include "engine/base/text.h"

namespace faults {
namespace {

using namespace engine;

// Kept as JSON text, since Replacement parses its choice. Several lie at or just beyond limits,
// such as both ends of int and of a 64-bit integer.
constexpr const char* kNumbers[] = {"0",
                                    "1",
                                    "-1",
                                    "2",
                                    "3",
                                    "7",
                                    "99",
                                    "101",
                                    "2001",
                                    "99999",
                                    "1000000",
                                    "2147483647",
                                    "-2147483648",
                                    "0.5",
                                    "1e38",
                                    "-1e308",
                                    "9223372036854775807",
                                    "-9223372036854775808"};
// Each entry is valid JSON by itself, so a replacement never breaks the document. The strings
// carry the trouble inside: format placeholders, markup, separators and lists with extreme
// numbers.
constexpr const char* kOddValues[] = {"null",
                                      "true",
                                      "false",
                                      "[]",
                                      "{}",
                                      "[null]",
                                      "[{}]",
                                      R"("")",
                                      R"("true")",
                                      R"("false")",
                                      R"("{0}{9:Z")",
                                      R"("<color=#f><size=-9>\u0000\n")",
                                      R"(",;,;:")",
                                      R"("20002,-2147483648;0,0")",
                                      R"("20001,2147483647;3001,2147483647;7001,-1")"};
/// Keys that make a reply's handler take another branch.
constexpr const char* kTellingKeys[] = {"Result", "Notice", "Code", "Player", "Status", "Diamond", "Items", "TaskList"};

// Never alters its input: each level of the walk builds a new container around the one changed
// child.
class Mutator {
 public:
  // Only a reference is kept, so the stream must outlive the mutator. Garble goes on drawing from
  // the same one.
  explicit Mutator(RandomStream& chance) : m_Chance(chance) {}

  // Collects a path and an action for each change, such as "/Items/2 = null;", so that a failing
  // document can be explained.
  std::string Changes;

  bool OneIn(int cases) { return m_Chance.Range(0, cases) == 0; }

  /// Walks down at random, so that a long list gets no more of the changes than a single field.
  Data Changed(const Data& value) {
    // A text may itself hold a JSON object. Three times in four the change is made inside it and
    // the result written back as text, otherwise the text is treated like any other value.
    const bool holdsJson = value.GetKind() == Data::Kind::Text && value.AsText().starts_with("{\"");
    if (holdsJson && !OneIn(4)) return Changed(Data::ParseJson(value.AsText())).ToJson();
    if (!value.IsList() && !value.IsMap()) return Replacement(value);
    const std::vector<Data>& items = value.IsList() ? value.Items() : value.Entries();
    // An empty container has no child to pick. One in sixteen of the others is also replaced as a
    // whole.
    if (items.empty() || OneIn(16)) return Replacement(value);

    const Data& chosen = Pick(items);
    // List items have no key to name, so the index is worked out from the address of the chosen
    // one. This relies on Pick returning a reference into items.
    Changes += "/" + (value.IsMap() ? chosen.Key() : ToText(static_cast<int>(&chosen - items.data())));
    Data copy = value.IsList() ? Data::List() : Data::Map();
    for (const Data& item : items) {
      // Compared by address and not by value, so that an equal item elsewhere in the list stays
      // untouched.
      if (&item == &chosen) {
        AppendChanged(copy, item, Pick(items));
      } else {
        copy.Append(item.Key(), item);
      }
    }
    return copy;
  }

 private:
  // Works for fixed arrays and vectors alike. The declared return type keeps the reference, where
  // a plain auto would return a copy and break the address comparison.
  template <class List>
  auto Pick(const List& list) -> decltype(list[0]) {
    return list[m_Chance.Range(0, static_cast<int>(std::size(list)))];
  }

  void AppendChanged(Data& parent, const Data& item, const Data& sibling) {
    // Each case is tried only if the ones before it failed, so the later odds apply to what is
    // left. Nearly all items reach the last branch, which walks further down.
    if (OneIn(10)) {
      Changes += " dropped;";
    } else if (OneIn(parent.IsList() ? 6 : 20)) {
      Changes += " repeated;";
      parent.Append(item.Key(), item);
      // A list simply gets the item twice. In a map the second copy goes under one of the telling
      // keys, which may already be present and then occurs twice.
      parent.Append(parent.IsMap() ? Pick(kTellingKeys) : "", item);
    } else if (OneIn(12)) {
      Changes += " like " + sibling.Key() + ";";
      // The item keeps its key but takes the value of a random sibling, which may be the item
      // itself. The type can be wrong while the value is still plausible.
      parent.Append(item.Key(), sibling);
    } else {
      parent.Append(item.Key(), Changed(item));
    }
  }

  /// Most keep their kind, or they would get no further than the reader.
  Data Replacement(const Data& value) {
    const std::string text = value.IsScalar() ? value.AsText() : "";
    const std::optional<int> number = Parse<int>(text);
    // Drawn in any case and kept unless one of the branches below chooses something closer to the
    // old value.
    std::string json = Pick(kOddValues);
    if (text == "true" || text == "false") {
      // Four times in five a truth value is simply turned round. This holds for the text "true" as
      // well as for the bare word.
      if (!OneIn(5)) json = text == "true" ? "false" : "true";
    } else if ((number || value.GetKind() == Data::Kind::Number) && !OneIn(6)) {
      // One number in three moves by at most 3, possibly by 0. The sum is made in 64 bits, so
      // 2147483647 + 3 does not overflow.
      json = number && OneIn(3) ? ToText(std::int64_t{*number} + m_Chance.Range(-3, 4)) : Pick(kNumbers);
    }
    Changes += " = " + json + ";";
    return Data::ParseJson(json);
  }

  RandomStream& m_Chance;
};

}  // namespace

int ShardedTest::Rounds(int ofFullRun) {
  constexpr int kUsualPercent = 2;
  const char* setting = std::getenv("IRONSPIRE_FAULT_PERCENT");
  // A setting that is absent or not a whole number falls back to the usual 2 percent.
  const int percent = Parse<int>(setting ? setting : "").value_or(kUsualPercent);
  // Multiplied before dividing, so that small percentages are not lost at once. Where the result
  // still rounds down to 0, one round is run.
  return std::max(1, ofFullRun * percent / 100 / kShards);
}

pid_t StartChild(const std::function<void()>& run) {
  constexpr unsigned kPatienceSeconds = 120;
  // Output still in the buffers would be copied by the fork and written by both processes.
  std::fflush(nullptr);
  // The parent leaves here with the child's id, or with -1 if the fork failed. Everything below
  // runs in the child.
  if (const pid_t child = fork(); child != 0) return child;
  // Set after the fork because a child does not inherit its parent's alarm. If the run hangs, the
  // signal ends the child and the parent sees that as its cause of death.
  alarm(kPatienceSeconds);
  const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
  // The child starts with a copy of the parent's results, so only what is added from here on
  // counts against this run.
  const int earlierFailures = result.total_part_count();
  EXPECT_NO_THROW(run());
  std::fflush(nullptr);
  // Leaves at once, without returning into the test program or running its exit handlers. Buffers
  // are not written by _exit, which is why they are flushed just before.
  _exit(result.total_part_count() != earlierFailures);
}

testing::AssertionResult RunsInChild(const std::function<void()>& run) {
  const pid_t child = StartChild(run);
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) < 0) return testing::AssertionFailure() << "no process could be started";
  // A crash or the alarm arrives as a signal and is reported by name, apart from a run that ended
  // normally with failures.
  if (WIFSIGNALED(status)) return testing::AssertionFailure() << "the run ended by: " << strsignal(WTERMSIG(status));
  return status == 0 ? testing::AssertionSuccess() : testing::AssertionFailure() << "the run failed";
}

// Changes the text in place and returns just the description for the record.
std::string Garble(std::string& text, RandomStream& chance) {
  // Without this there would be no valid place to draw.
  if (text.empty()) return "";
  const int place = chance.Range(0, static_cast<int>(text.size()));
  if (chance.Range(0, 3) == 0) {
    // Every third time characters are removed: half of these cuts run to the end of the text, the
    // others take 1 to 39 characters.
    text.erase(place, chance.Range(0, 2) == 0 ? text.npos : chance.Range(1, 40));
    return Format(" cut at {0};", place);
  }
  // The shift binds tighter than the ^, so exactly one of the eight bits is flipped and the
  // character is certain to differ. The result may no longer be valid UTF-8.
  text[place] = static_cast<char>(text[place] ^ 1 << chance.Range(0, 8));
  return Format(" garbled at {0};", place);
}

Mutant Mutate(const std::string& json, RandomStream& chance) {
  Mutator mutator(chance);
  Data document = Data::ParseJson(json);
  // Makes at least one change and goes on with even odds, two on average. Each walk starts from
  // the result of the last, so a later change can undo or remove an earlier one.
  do document = mutator.Changed(document);
  while (mutator.OneIn(2));
  std::string text = document.ToJson();
  // Comes last because it works on the finished text: from here on the text may not be JSON at
  // all, while the changes before it leave it readable.
  if (mutator.OneIn(8)) mutator.Changes += Garble(text, chance);
  return {text, mutator.Changes};
}

}  // namespace faults

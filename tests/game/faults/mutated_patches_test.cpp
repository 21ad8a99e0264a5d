/// No patch set of the server's, however damaged, crashes or hangs the update, or leaves the files in use half changed.
#include <unistd.h>

#include <regex>

#include "game/app/patch_server.h"
#include "game/faults/faults.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// These texts take the place of an element's content. They include an empty text, a negative
// number, both limits of a 32-bit int and a number beyond them, version numbers, names and paths
// that climb out of a folder. "<x/>" puts an element where text belongs.
constexpr const char* kOddTexts[] = {"",      "-1",          "0",          "2147483647", "-2147483648", "99999999999",
                                     "1.1.70", "1.1.71",     "maps",       "music",      "catalog.patch", "maps.patch",
                                     "..",     "../prefs.sqlite", "a/b",   "%2e%2e",     "&amp;",         "<x/>"};
constexpr const char* kBlocks[] = {"SingleBundleInfo", "UpdateBundleInfo", "SingleBundleUpdateInfo"};

// The result is a reference into the list, so the list must outlive it. The list may not be empty,
// as there would be no index to draw.
template <class List>
auto Pick(const List& list, engine::RandomStream& chance) -> decltype(list[0]) {
  return list[chance.Range(0, static_cast<int>(std::size(list)))];
}

/// Mostly still a bundle list: a value replaced, or a record dropped or repeated; now and then damaged byte by byte.
faults::Mutant MutateList(std::string xml, engine::RandomStream& chance) {
  std::string changes;
  const bool changesRecord = chance.Range(0, 3) == 0;
  // A record runs lazily to its first closing tag, and as the dot matches no line break it must
  // lie on one line. Otherwise the pattern finds only innermost elements, since their text may
  // hold no "<".
  const std::regex element(changesRecord ? Format("<({0})>.*?</\\1>", Pick(kBlocks, chance)) : "<(\\w+)>([^<]*)</\\1>");
  std::vector<std::smatch> found;
  for (auto match = std::sregex_iterator(xml.begin(), xml.end(), element); match != std::sregex_iterator(); ++match) {
    found.push_back(*match);
  }
  if (!found.empty()) {
    const std::smatch& chosen = Pick(found, chance);
    const auto at = chosen.position(0), length = chosen.length(0);
    std::string replacement;
    if (!changesRecord) {
      replacement = Format("<{0}>{1}</{0}>", chosen.str(1), Pick(kOddTexts, chance));
    } else if (chance.Range(0, 2) == 0) {
      // One half of the record changes repeat the record. In the other half the replacement stays
      // empty, which drops it.
      replacement = chosen.str(0) + chosen.str(0);
    }
    // The matches hold iterators into xml, so the message has to read them before the replacement
    // below invalidates them.
    changes = Format(" {0} became {1};", chosen.str(0), replacement);
    xml.replace(at, length, replacement);
  }
  // This also runs when the pattern found nothing, and is then the only damage.
  if (chance.Range(0, 8) == 0) changes += faults::Garble(xml, chance);
  return {xml, changes};
}

/// Damaged byte by byte, cut off, or another file's.
faults::Mutant MutatePatch(const std::string& name, PatchServer::Files& served, engine::RandomStream& chance) {
  std::string patch = served.at(name);
  // The name stands before the first colon because the test reads it back from there to know which
  // file to replace.
  std::string changes = name + ":";
  if (chance.Range(0, 6) == 0) {
    patch = served.at(name == "maps.patch" ? "catalog.patch" : "maps.patch");
    changes += " swapped;";
  } else {
    for (int damages = chance.Range(1, 4); damages > 0; --damages) changes += faults::Garble(patch, chance);
  }
  return {patch, changes};
}

// The shard gives the rounds and the chance, and PatchServer the served files that each round
// damages.
class MutatedPatches : public faults::ShardedTest, protected PatchServer {};

// Each round starts from the old files, and the update may end only with the old set or the new
// one, complete.
TEST_P(MutatedPatches, AreAppliedWholeOrNotAtAll) {
  constexpr unsigned kPatienceSeconds = 60;
  constexpr int kLongestUpdate = 2000;  // Frames.
  const Files sound = served;
  int updated = 0;
  for (int round = 0; round < Rounds(10'000); ++round) {
    // Without this copy the damage of earlier rounds would add up.
    served = sound;
    std::string changes;
    // 0 damages the list alone, 1 a patch alone, 2 and 3 both.
    const int target = m_Chance.Range(0, 4);  // The list, a patch, or both.
    if (target != 1) {
      faults::Mutant list = MutateList(served["bundleInfo.txt"], m_Chance);
      served["bundleInfo.txt"] = std::move(list.Text);
      changes += list.Changes;
    }
    if (target != 0) {
      faults::Mutant patch = MutatePatch(m_Chance.Range(0, 2) == 0 ? "maps.patch" : "catalog.patch", served, m_Chance);
      served[patch.Changes.substr(0, patch.Changes.find(':'))] = std::move(patch.Text);
      changes += " " + patch.Changes;
    }

    const Log::Capture log;
    // Each call replaces the alarm before it, so the 60 seconds count for one round and not for
    // the whole run.
    alarm(kPatienceSeconds);
    ASSERT_TRUE(RunFlow(boot->CheckUpdate(false), kLongestUpdate)) << "round " << round << ":" << changes;
    const std::string inUse = InUse();
    ASSERT_TRUE(inUse == kOld || inUse == kNew) << "round " << round << ":" << changes << "\n" << inUse;
    ASSERT_FALSE(fs::exists(data / "oldBundles")) << "round " << round << ":" << changes;
    if (inUse == kNew) {
      ++updated;
      // An update that went through is undone, so that the next round again has something to
      // update.
      Install();
      ASSERT_EQ(InUse(), kOld);
    }
  }
  alarm(0);
  served = sound;
  // A last update with sound files must succeed. Otherwise a game that had come to refuse every
  // update would pass all the rounds.
  RunFlow(boot->CheckUpdate(false));
  EXPECT_EQ(InUse(), kNew) << "the update no longer goes through after " << updated << " that did";
}

INSTANTIATE_TEST_SUITE_P(Faults, MutatedPatches, MutatedPatches::Shards());

}  // namespace
}  // namespace game

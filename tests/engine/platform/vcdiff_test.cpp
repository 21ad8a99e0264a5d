/*
 * Makes deltas with the support encoder and checks that ApplyDelta rebuilds the target from them,
 * or throws DeltaError when the input is cut, changed or too large. The texts come from seeded
 * streams, so a failure can be repeated.
 */
#include "engine/platform/vcdiff.h"

#include <gtest/gtest.h>

#include "engine/base/random.h"
#include "support/delta.h"

namespace engine {
namespace {

/// Words from a small stock, so that the encoder finds matches of every length and distance.
std::string Prose(RandomStream& random, int words) {
  std::string text;
  while (words-- > 0) {
    // The drawn number seeds the word's own stream, so the same number gives the same letters
    // again.
    RandomStream word(random.Range(0, 300));
    for (int letters = word.Range(2, 12); letters > 0; --letters) text += static_cast<char>(word.Range(0, 256));
  }
  return text;
}

std::string Edited(RandomStream& random, std::string text, int edits) {
  while (edits-- > 0) {
    // Every ninth edit puts in a run of 200 equal bytes; the others insert up to a few words or
    // just delete.
    const std::string fresh = edits % 9 == 0 ? std::string(200, 'x') : Prose(random, random.Range(0, 6));
    text.replace(random.Range(0, static_cast<int>(text.size())), random.Range(0, 30), fresh);
  }
  return text;
}

TEST(Delta, ReproducesTheTarget) {
  RandomStream random(1);
  const std::string text = Prose(random, 20000);
  const std::pair<std::string, std::string> kCases[] = {
      {text, text}, {text, Edited(random, text, 1500)}, {"", text}, {text, ""}, {"a", std::string(50000, 'b')}};
  for (const auto& [source, target] : kCases)
    EXPECT_TRUE(ApplyDelta(source, support::MakeDelta(source, target)) == target);
}

TEST(Delta, ACutOffOrCorruptOneStaysWithinItsInputAndItsLimit) {
  RandomStream random(2);
  const std::string source = Prose(random, 300);
  const std::string target = Edited(random, source, 30);
  const std::string delta = support::MakeDelta(source, target);
  // One byte less than the target needs.
  EXPECT_THROW(ApplyDelta(source, delta, target.size() - 1), DeltaError);
  EXPECT_THROW(ApplyDelta(source.substr(0, 100), delta), DeltaError);
  for (std::size_t length = 0; length < delta.size(); ++length) {
    EXPECT_THROW(ApplyDelta(source, delta.substr(0, length)), DeltaError) << length;
  }

  constexpr std::size_t kLimit = 1 << 16;
  // A changed delta may still be valid, so a result within the limit passes as well as a
  // DeltaError; any other exception fails the test.
  for (int i = 0; i < 10000; ++i) {
    std::string mutated = delta;
    for (int changes = random.Range(1, 4); changes > 0; --changes) {
      mutated[random.Range(0, static_cast<int>(delta.size()))] = static_cast<char>(random.Range(0, 256));
    }
    try {
      EXPECT_LE(ApplyDelta(source, mutated, kLimit).size(), kLimit);
    } catch (const DeltaError&) {
    }
  }
}

}  // namespace
}  // namespace engine

/// What the tests of hard faults share: how long they run, runs in a process of their own, and damaged JSON.
#pragma once

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/types.h>

#include <functional>
#include <string>

#include "engine/base/random.h"

namespace faults {

/// A test in shards, each with chance of its own, so that a long run spreads over the cores.
class ShardedTest : public testing::TestWithParam<int> {
 public:
  static auto Shards() { return testing::Range(0, kShards); }
  /// This shard's part of a full run's rounds, of which IRONSPIRE_FAULT_PERCENT are played (2 unless it is set).
  static int Rounds(int ofFullRun);

 protected:
  engine::RandomStream m_Chance{static_cast<std::uint64_t>(GetParam())};

 private:
  static constexpr int kShards = 8;
};

/// The game starts once in a process. The child ends without quitting, or by an alarm when it hangs.
pid_t StartChild(const std::function<void()>& run);
/// Whether the run ended by itself and failed no expectation.
testing::AssertionResult RunsInChild(const std::function<void()>& run);

/// A value that a process has in common with the children that it starts afterwards.
template <class T>
T& SharedWithChildren() {
  return *new (mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) T();
}

struct Mutant {
  std::string Text;
  std::string Changes;  ///< For the message of a failure.
};

/// Damages text byte by byte: flips a bit, or cuts some or all of the rest. Answers what it did.
std::string Garble(std::string& text, engine::RandomStream& chance);

/// Mostly still JSON, with a few values dropped, repeated or replaced; now and then damaged byte by byte.
Mutant Mutate(const std::string& json, engine::RandomStream& chance);

}  // namespace faults

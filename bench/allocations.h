/// Counts the program's heap allocations, so that a benchmark can show that its loop makes none.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace bench {

/// Allocations since the program began; always 0 under the sanitizers, which keep allocation to themselves.
std::uint64_t Allocations();

/// Measures the allocations of a benchmark's loop: reports them per iteration as "allocs", and fails the benchmark
/// when `allowed` is false and there were any.
class AllocationCount {
 public:
  explicit AllocationCount(benchmark::State& state, bool allowed = false)
      : m_State(state), m_Allowed(allowed), m_Before(Allocations()) {}
  AllocationCount(const AllocationCount&) = delete;
  ~AllocationCount();

 private:
  benchmark::State& m_State;
  bool m_Allowed;
  std::uint64_t m_Before;
};

}  // namespace bench

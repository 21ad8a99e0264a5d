/// The big number's sums, as the battle does them for every hit.
#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <functional>

#include "allocations.h"
#include "game/core/zv_int.h"

namespace game {
namespace {

/// Mixed mantissas and exponents, so that carries and vanishing terms are both measured.
template <class Operation>
void MeasurePairs(benchmark::State& state, Operation operation) {
  std::array<ZVInt, 256> numbers;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    numbers[i] = ZVInt(1 + static_cast<double>(i * 37 % 90) / 10, static_cast<int>(i * 13 % 31));
  }
  benchmark::DoNotOptimize(numbers);

  const bench::AllocationCount allocations(state);
  std::size_t i = 0;
  for (auto _ : state) {
    ZVInt result = operation(numbers[i % numbers.size()], numbers[i * 7 % numbers.size()]);
    benchmark::DoNotOptimize(result);
    ++i;
  }
}

void ZVIntAdd(benchmark::State& state) { MeasurePairs(state, std::plus{}); }
BENCHMARK(ZVIntAdd);

void ZVIntMultiply(benchmark::State& state) { MeasurePairs(state, std::multiplies{}); }
BENCHMARK(ZVIntMultiply);

}  // namespace
}  // namespace game

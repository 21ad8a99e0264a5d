/// A counting replacement of the global allocation functions.
#include "allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define COUNTS_ALLOCATIONS 0
#else
#define COUNTS_ALLOCATIONS 1
#endif

namespace bench {
namespace {

// Constant-initialized, so it is ready for allocations made by the constructors of globals in
// other files. Relaxed order suffices, as the number guards no other data.
std::atomic<std::uint64_t> allocations{0};

}  // namespace

std::uint64_t Allocations() { return allocations.load(std::memory_order_relaxed); }

// Subtracts two readings of the process-wide count, so whatever is allocated between construction
// and destruction is included, on other threads too. Declare it after the set-up, just before the
// loop.
AllocationCount::~AllocationCount() {
  if (!COUNTS_ALLOCATIONS || m_State.iterations() == 0) return;
  const std::uint64_t made = Allocations() - m_Before;
  m_State.counters["allocs"] = benchmark::Counter(static_cast<double>(made), benchmark::Counter::kAvgIterations);
  // The total decides, not the average: one allocation in 1000 iterations is reported as 0.001 and
  // still fails.
  if (made > 0 && !m_Allowed) m_State.SkipWithError("The loop allocates");
}

}  // namespace bench

#if COUNTS_ALLOCATIONS

namespace {

void* Allocate(std::size_t size) {
  bench::allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc may answer null for 0 bytes, which would be taken for a failure here, so one byte is
  // asked for.
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
  bench::allocations.fetch_add(1, std::memory_order_relaxed);
  // Rounds up by whole division: 40 bytes aligned to 32 give 71 / 32 = 2, hence 64.
  const auto align = static_cast<std::size_t>(alignment);
  // aligned_alloc wants a size that is a multiple of the alignment.
  if (void* memory = std::aligned_alloc(align, (size + align - 1) / align * align)) return memory;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
// Memory from malloc and from aligned_alloc alike goes back through free, so no form of delete
// needs the size or alignment.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }

#endif
